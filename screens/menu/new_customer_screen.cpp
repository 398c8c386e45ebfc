/*
 * Builds the order screen's buttons by cloning templates picked by type from the settings.
 * Initialize makes the additional button, then the main ones, and may play the show tween; Hide
 * plays that tween backward and hides the additional button if it is shown. With the layout
 * switched off, nothing is built and IsActive stays false.
 */
#include "screens/menu/new_customer_screen.h"

#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

CustomerScreenButton* NewCustomerScreen::FindTemplate(const std::vector<engine::Ref<CustomerScreenButton>>& templates,
                                                      CustomerScreenButtonType type) {
    // Empty references in the list are skipped. A null result makes Initialize leave that button
    // out.
    for (const auto& t : templates)
        if (t && t->GetCustomerScreenButtonType() == type) return t.Get();
    return nullptr;
}

void NewCustomerScreen::Initialize() {
    const CustomerScreenSettings* settings = CustomerScreenSettings::Instance();
    if (!settings->useNewCustomerScreen) return;
    const CustomerScreenSettings::NewCustomerScreenInfo& info = settings->newCustomerScreenInfo;
    _isActive = true;
    if (CustomerScreenButton* source = FindTemplate(additionalButtonTemplates, info.additionalButtonType)) {
        engine::GameObject* object = engine::Instantiate(source->GetGameObject(), additionalButtonParent.Get());
        object->SetActive(true);
        _additionalButton = object->GetComponent<CustomerScreenButton>();
    }
    for (CustomerScreenButtonType type : info.mainButtonTypes) {
        CustomerScreenButton* source = FindTemplate(mainButtonTemplates, type);
        if (!source) continue;
        engine::GameObject* object = engine::Instantiate(source->GetGameObject(), mainButtonParent.Get());
        TransfromExtension::ResetTransform(object->GetTransform());
        object->SetActive(true);
        // A type without a template leaves no gap: if the second of three types has none, the
        // third type's button lands at index 1, so an index here need not match one in
        // mainButtonTypes.
        _mainButtons.emplace_back(object->GetComponent<CustomerScreenButton>());
    }
    if (info.ShowMainButtons(StatisticsManager::Instance()->CurrentLevelNumber().Value()))
        if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->PlayForwardFromStart();
}

void NewCustomerScreen::Hide() {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->PlayBackward();
    if (CustomerScreenButton* extra = _additionalButton.Get())
        if (extra->IsShown()) extra->Hide(false, true, nullptr);
}

}  // namespace kitchen
