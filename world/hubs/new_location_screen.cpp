/*
 * Announces the location of the level after the current one and, on continue, moves the game
 * there. Awake looks up the location and builds its view, ShowStart times the announcer and the
 * button in, and OnContinueClick times them out and opens the level behind a fade. The delays of
 * each phase run side by side from the same moment, so their authored values alone decide the
 * order in which things move.
 */
#include "world/hubs/new_location_screen.h"

#include <memory>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/recipes/recipe_manager.h"
#include "engine/core/find_objects.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_screens_common.h"

namespace kitchen {

namespace {

CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

// Behind the fade: the counter's camera, no customer, no level, and the
// next level's order. This screen is gone by then; nothing of it is read.
void OpenNextLevel() {
    // The old customer and level go before the next level is created, and the fade lifts last so
    // that none of it is seen. Each object is looked up on its own, so a missing one skips only
    // its step.
    CustomerController* customers = showdown::Customers();
    if (auto* camera = showdown::Camera(); camera && customers)
        camera->TranslateTo(customers->DefaultCameraTransform(), nullptr, true);
    if (customers) customers->HideCustomer(true, nullptr);
    if (IRestaurant* restaurant = showdown::Restaurant()) restaurant->DestroyLevel();
    if (GameManager* game = GameManager::InstanceIfExist()) game->CreateNextLevel();
    if (CustomUI::ScreenManager* screens = Screens()) screens->PlayFadeOut(nullptr);
}

}  // namespace

void NewLocationScreen::Awake() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    // At current index 4 this asks for index 5, as the game still stands on the finished level
    // here. When no day set comes back, the type falls to None.
    RecipeManager::Instance()->CalculateRecipeData(RecipeManager::CurrentRecipeIndex() + 1, day, set, recipe, true);
    _hubType = set ? set->HubType() : HubType::None;
    CreateLocationView(_hubType);
    if (UIAnimatedButtonWrapper* button = continueButton.Get(); button && button->Button())
        button->OnClick().AddListener([this] { OnContinueClick(); }, this);
}

void NewLocationScreen::OnDestroy() {
    if (UIAnimatedButtonWrapper* button = continueButton.Get(); button && button->Button())
        button->OnClick().RemoveAllListeners();
}

void NewLocationScreen::CreateLocationView(HubType type) {
    for (const LocationInfo& info : locationInfos) {
        // The first matching info wins and later ones of the same type are ignored. Without a
        // match the parent gets no view and the label keeps its authored text.
        if (info.hubType != type) continue;
        if (const engine::GameObject* source = info.locationViewTemplate.Get()) {
            engine::GameObject* view = engine::Instantiate(source, locationViewParent.Get());
            // Puts the view at the parent's origin, unrotated and unscaled, whatever transform the
            // template was authored with.
            engine::Transform* t = view->GetTransform();
            t->SetLocalPosition(engine::Vector3(0.0f));
            t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            t->SetLocalScale(engine::Vector3(1.0f));
        }
        // The name is set even when the info has no view template.
        if (engine::Text* label = locationNameLabel.Get())
            label->SetText(engine::sdk::Plovix::getLocalizedString(info.locationNameKey));
        return;
    }
}

void NewLocationScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    // The delayed steps hold this reference and test it, as the screen may be gone by the time
    // they run.
    engine::Ref<NewLocationScreen> self(this);
    showdown::After(*this, announcerShowDelay, [self] {
        if (MTweens::MTweenAnimation* a = self ? self->announcerShowAnimation.Get() : nullptr) a->PlayForward();
    }, nullptr);
    if (MTweens::MTweenAnimation* location = locationShowAnimation.Get()) location->PlayForwardFromStart();
    showdown::After(*this, continueButtonShowDelay, [self] {
        if (UIAnimatedButtonWrapper* button = self ? self->continueButton.Get() : nullptr) button->Show(false);
    }, nullptr);
}

void NewLocationScreen::OnContinueClick() {
    if (UIAnimatedButtonWrapper* button = continueButton.Get(); button && button->Button())
        button->OnClick().RemoveAllListeners();
    // The method is public and can be called without a click, so removing the listener is not
    // enough to make it run once.
    if (_continued) return;
    _continued = true;
    engine::Ref<NewLocationScreen> self(this);
    showdown::After(*this, announcerHideDelay, [self] {
        // The announcer leaves by playing its show animation backward, while the location has a
        // hide animation of its own.
        if (MTweens::MTweenAnimation* a = self ? self->announcerShowAnimation.Get() : nullptr) a->PlayBackward();
    }, nullptr);
    if (MTweens::MTweenAnimation* location = locationHideAnimation.Get()) location->PlayForwardFromStart();
    showdown::After(*this, continueButtonHideDelay, [self] {
        if (UIAnimatedButtonWrapper* button = self ? self->continueButton.Get() : nullptr) button->Hide(false);
    }, nullptr);
    // Counts from the click, not from the end of the hiding: with 0.5 here and a button hide delay
    // of 0.3, the button starts to leave 0.2 before the fade; with 0.8 it would start 0.3 after
    // it. The step captures nothing of the screen.
    showdown::After(*this, nextLevelCreateDelay, [] {
        // Without a screen manager there is no fade, but the level must still open.
        if (CustomUI::ScreenManager* screens = Screens())
            screens->PlayFadeIn(OpenNextLevel);
        else
            OpenNextLevel();
    }, nullptr);
}

}  // namespace kitchen
