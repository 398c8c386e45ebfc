/*
 * Fills a row with reaction icons and reveals them in sequence. Initialize must run before Show:
 * it rebuilds icons and rewinds the panel, while Show plays the panel and sets one timer per entry
 * in icons. Icons come from a pool where there is one, so they are handed back rather than simply
 * destroyed.
 */
#include "screens/menu/day_result_panel.h"

#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/pools/pool_extension.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

void DayResultPanel::DestroyIcons() {
    for (const auto& icon : icons)
        if (icon) OstrelPoolManager::PoolExtension::ReturnToPoolOrDestroy(icon->GetGameObject());
    icons.clear();
}

CustomerReactionIcon* DayResultPanel::CreateIcon() {
    CustomerReactionIcon* source = iconTemplate.Get();
    if (!source) return nullptr;
    engine::GameObject* templateObject = source->GetGameObject();
    // Without an icons root the icons go directly under the panel.
    engine::Transform* parent = iconsRoot ? iconsRoot->GetTransform() : GetTransform();
    auto* manager = OstrelPoolManager::PoolManager::Instance();
    // The pool is looked up by the template's object name; without a manager or pool the template
    // is cloned instead.
    auto* pool = manager ? manager->GetTemplatePool(templateObject->GetName(), {templateObject}) : nullptr;
    engine::GameObject* object = pool ? pool->Pop(parent) : engine::Instantiate(templateObject, parent);
    if (!object) return nullptr;
    object->SetActive(true);
    TransfromExtension::ResetTransform(object->GetTransform());
    return object->GetComponent<CustomerReactionIcon>();
}

void DayResultPanel::Initialize(const std::vector<CustomerReactionType>& reactions) {
    DestroyIcons();
    for (CustomerReactionType reaction : reactions) {
        CustomerReactionIcon* icon = CreateIcon();
        // A skipped icon gets no entry, so it leaves no gap in Show's timing.
        if (!icon) continue;
        icon->Initialize(reaction);
        icons.emplace_back(icon);
    }
    if (MTweens::MTweenAnimation* animation = showAnimation.Get()) animation->SetBeginState();
}

void DayResultPanel::Show() {
    if (MTweens::MTweenAnimation* animation = showAnimation.Get()) animation->PlayForwardFromStart();
    // Delays all count from this call: a start of 0.5 and a step of 0.2 give 0.5, 0.7 and 0.9
    // seconds.
    double delay = iconsShowStartDelay;
    for (const auto& icon : icons) {
        engine::Ref<CustomerReactionIcon> shown = icon;
        engine::Rx::Timer(delay)
            .Subscribe([shown] {
                if (CustomerReactionIcon* i = shown.Get()) i->Show();
            })
            .AddTo(this);
        delay += delayBetweenIconsShow;
    }
}

}  // namespace kitchen
