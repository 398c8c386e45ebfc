/*
 * Runs the boss introduction on delayed steps: the announcer enters, then the banner and the start
 * button appear, each after its own delay. One click reverses this, opens the boss order screen
 * and sends the cook and camera to the level's start. The entrance steps are collected in a shared
 * disposable, so that a click or the screen's destruction can cancel those still waiting.
 */
#include "world/showdown/showdown_start_screen.h"

#include <utility>

#include "core/camera/camera_controller.h"
#include "core/sdk/plovix_manager.h"
#include "core/game/i_restaurant.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "world/customers/cook_controller.h"
#include "world/showdown/boss_screens_common.h"

namespace kitchen {

void ShowdownStartScreen::Start() {
    _cameraController = showdown::Camera();
    IRestaurant* restaurant = showdown::Restaurant();
    // Without a restaurant the cook stays null, and the click handler then skips both the walk and
    // the camera move.
    _cookController = restaurant ? restaurant->PlayerCookController() : nullptr;
    if (BossCustomer* boss = showdown::CurrentBoss()) showdown::WriteBoss(*boss, bossNameLabel.Get(), bossIconImage.Get());
    if (UIAnimatedButtonWrapper* button = startButton.Get()) button->OnClick().AddListener([this] { OnStartClick(); }, this);
}

void ShowdownStartScreen::OnDestroy() { _timers.Dispose(); }

void ShowdownStartScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    PlovixManager::Instance()->TrackScreen("showdown_start");
    if (MTweens::MTweenAnimation* announcer = announcerShowAnimation.Get()) announcer->PlayForwardFromStart();
    // The delayed steps hold a reference they test before use, since the screen may be gone when
    // they fire.
    engine::Ref<ShowdownStartScreen> self(this);
    showdown::After(*this, versusShowDelay,
        [self] {
            if (MTweens::MTweenAnimation* versus = self ? self->versusShowAnimation.Get() : nullptr) versus->PlayForward();
        }, &_timers);
    showdown::After(*this, startButtonShowDelay,
        [self] {
            if (UIAnimatedButtonWrapper* button = self ? self->startButton.Get() : nullptr) button->Show(false);
        }, &_timers);
}

void ShowdownStartScreen::OnStartClick() {
    if (UIAnimatedButtonWrapper* button = startButton.Get()) button->OnClick().RemoveAllListeners();
    // Removing the listeners stops further clicks; the flag also covers direct calls, as this
    // method is public.
    if (_started) return;
    _started = true;
    // Drops entrance steps that have not fired yet. Otherwise a quick click could be followed by
    // the banner or button appearing after it was told to hide.
    _timers.Dispose();
    if (MTweens::MTweenAnimation* announcer = announcerShowAnimation.Get()) announcer->Stop();
    if (MTweens::MTweenAnimation* announcer = announcerHideAnimation.Get()) announcer->PlayForwardFromStart();
    engine::Ref<ShowdownStartScreen> self(this);
    // The exit steps are kept out of the disposable that was just emptied, so disposing it on
    // destruction does not reach them.
    showdown::After(*this, versusHideDelay,
        [self] {
            if (MTweens::MTweenAnimation* versus = self ? self->versusShowAnimation.Get() : nullptr) versus->PlayBackward();
        }, nullptr);
    showdown::After(*this, startButtonHideDelay,
        [self] {
            if (UIAnimatedButtonWrapper* button = self ? self->startButton.Get() : nullptr) button->Hide(false);
        }, nullptr);
    // Captures nothing from this screen, so opening the next one does not depend on this one's
    // references.
    showdown::After(*this, bossCustomerScreenShowDelay,
        [] { GUIManager::ShowScreen(CustomUI::ScreenType::BossCustomer, nullptr, nullptr); }, nullptr);
    CookController* cook = _cookController.Get();
    if (cook) cook->TranslateCookToStartLevelPosition(nullptr);
    // The camera needs the cook as well, because both its target and its move settings come from
    // there.
    if (CameraController* camera = _cameraController.Get(); camera && cook)
        camera->TranslateTo(cook->startLevelCameraTransform.Get(), &cook->CameraTranslateSettings(), false);
}

}  // namespace kitchen
