/*
 * Plays the content unlock screen through the same buttons a player uses. Play goes through two
 * steps in order, gift then collect. Each step waits until its button is ready, the room is
 * already past it, the screen is gone or time runs out, and then taps. Progress is read from the
 * room's state and not kept in the driver.
 */
#include "world/content/content_unlock_driver.h"

#include <memory>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "world/content/content_room.h"
#include "world/content/content_unlock_screen.h"

namespace kitchen {

namespace {

engine::Button* ReadyGift(ContentUnlockScreen* screen) {
    engine::Button* gift = screen ? screen->openGiftButton.Get() : nullptr;
    return gift && gift->GetGameObject()->ActiveInHierarchy() && gift->IsInteractable() ? gift : nullptr;
}

// Ready once the show animation has reached its end state, or when there is none, and only while
// the room is in ContentBoxOpened. In another state the button is left alone even if it is
// interactable.
engine::Button* ReadyCollect(ContentUnlockScreen* screen) {
    UIAnimatedButtonWrapper* collect = screen ? screen->collectRewardButton.Get() : nullptr;
    const MTweens::MTweenAnimation* show = collect ? collect->ShowAnimation() : nullptr;
    engine::Button* button = collect ? collect->Button() : nullptr;
    const bool up = !show || show->CurrentState() == MTweens::MTweenState::EndState;
    return button && up && button->IsInteractable() && screen->Room() &&
                   screen->Room()->CurrentState().Value() == ContentRoom::State::ContentBoxOpened
               ? button
               : nullptr;
}

// Game seconds each step of the delivery may take.
constexpr double kStepSeconds = 30.0;

}  // namespace

engine::Routine ContentUnlockDriver::Play(engine::Component& shown, AutoplayContext& context) {
    // Any other kind of component leaves the reference empty: both waits then end at once and
    // nothing is tapped.
    engine::Ref<ContentUnlockScreen> screen(dynamic_cast<ContentUnlockScreen*>(&shown));
    // Started again on the same screen it goes on from the room's state:
    // each step only taps what is there to tap.
    for (auto* ready : {&ReadyGift, &ReadyCollect}) {
        // Taken anew for each step, so a slow gift step does not shorten the time left for
        // collect.
        const double since = engine::Time::UnscaledTime();
        auto expired = [since] { return engine::Time::UnscaledTime() - since > kStepSeconds; };
        // Depends on the order of the State values: ContentBoxOpening or later ends the gift step,
        // ContentItemCollecting or later ends the collect step.
        auto passed = [&screen, ready] {
            ContentRoom* room = screen ? screen->Room() : nullptr;
            const ContentRoom::State state = room ? room->CurrentState().Value() : ContentRoom::State::None;
            return ready == &ReadyGift ? state >= ContentRoom::State::ContentBoxOpening
                                       : state >= ContentRoom::State::ContentItemCollecting;
        };
        const engine::WaitUntil up{[&] { return !screen || ready(screen.Get()) || passed() || expired(); }};
        co_await up;
        // The tap is repeated while the button stays ready, at most 20 times. Screen and button
        // are looked up again after each co_await, since either may have gone during the tap.
        for (int attempt = 0; attempt < 20 && screen && ready(screen.Get()) && !expired(); ++attempt) {
            engine::RectTransform* rect = ready(screen.Get())->GetGameObject()->GetComponent<engine::RectTransform>();
            if (!rect) break;
            co_await context.Finger().TapUI(*rect);
        }
    }
}

void RegisterContentUnlockScreenDriver() {
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::ContentUnlockScreen,
                                  [] { return std::make_unique<ContentUnlockDriver>(); });
}

}  // namespace kitchen
