/*
 * Turns gestures into touch changes injected under one finger id, with frames awaited between them
 * so that the input layer sees each one. The timed gestures build on Press, MoveTo and Release,
 * and the button routines wait for readiness and end in TapUI, which converts an element's centre
 * to a screen point. A flag remembers whether the finger is down, so moves and releases without a
 * press are ignored.
 */
#include "core/level/autoplay/autoplay_finger.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

void AutoplayFinger::Press(engine::Vector2 screen) {
    engine::Input::TouchDown(id_, screen);
    down_ = true;
}

void AutoplayFinger::MoveTo(engine::Vector2 screen) {
    if (down_) engine::Input::TouchMove(id_, screen);
}

void AutoplayFinger::Release() {
    if (!down_) return;
    engine::Input::TouchUp(id_);
    down_ = false;
}

engine::Routine AutoplayFinger::Tap(engine::Vector2 screen) {
    Press(screen);
    // Without this frame the press and the release would fall into the same frame, and the gesture
    // would not span two input steps.
    co_await engine::NextFrame{};
    Release();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine AutoplayFinger::Hold(engine::Vector2 screen, float seconds) {
    Press(screen);
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{seconds};
    Release();
    // One frame for the release to be seen and one more for its effects, before the caller goes
    // on.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine AutoplayFinger::Drag(engine::Vector2 from, engine::Vector2 to, float seconds) {
    Press(from);
    co_await engine::NextFrame{};
    const double start = engine::Time::TimeSinceStart();
    for (;;) {
        const double elapsed = engine::Time::TimeSinceStart() - start;
        // Progress follows the clock, not the frame count: with 2 seconds and 0.5 elapsed, t is
        // 0.25, a quarter of the way. A duration of zero or less gives 1, which avoids the
        // division and jumps straight to the end.
        const float t = seconds > 0.0f ? std::clamp(static_cast<float>(elapsed / seconds), 0.0f, 1.0f) : 1.0f;
        MoveTo(from + (to - from) * t);
        co_await engine::NextFrame{};
        // Checked after the frame wait, so the end position is seen before the finger lifts.
        if (t >= 1.0f) break;
    }
    Release();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine AutoplayFinger::TapUI(const engine::RectTransform& rect) {
    // The point is read now: the element may be gone by the next frame.
    const engine::Vector2 point = ScreenPointOfUI(rect);
    co_await Tap(point);
}

bool AutoplayFinger::Ready(const engine::Button* button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->IsInteractable();
}

engine::Routine AutoplayFinger::TapButton(const engine::Ref<engine::Button>& button, float seconds) {
    // The timeout is measured in unscaled time, so slowing the game's time scale does not stretch
    // it.
    const double since = engine::Time::UnscaledTime();
    const engine::WaitUntil ready{[&] {
        return !button || Ready(button.Get()) || engine::Time::UnscaledTime() - since > seconds;
    }};
    co_await ready;
    // The wait also ends when the button is gone or time runs out; neither leads to a tap.
    if (!Ready(button.Get())) co_return;
    if (auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>()) co_await TapUI(*rect);
}

engine::Routine AutoplayFinger::TapUntil(const engine::Ref<engine::Button>& button, const std::function<bool()>& done,
                                         int taps) {
    // A turn is used up even when TapButton gave up, and the condition is not read during its
    // wait. With the defaults, a button that stays present but not ready takes up to 20 waits of
    // 30 seconds, 600 in all.
    for (int tap = 0; tap < taps && button && !done(); ++tap) {
        co_await TapButton(button);
        // The click is seen at the next frame start.
        co_await engine::NextFrame{};
    }
}

// A wrapper without a show animation counts as played in; otherwise the animation must be in its
// end state, even if the button already takes clicks.
bool AutoplayFinger::Ready(const UIAnimatedButtonWrapper* button) {
    const MTweens::MTweenAnimation* show = button ? button->ShowAnimation() : nullptr;
    return button && Ready(button->Button()) && (!show || show->CurrentState() == MTweens::MTweenState::EndState);
}

engine::Routine AutoplayFinger::TapShownUntil(const engine::Ref<UIAnimatedButtonWrapper>& button,
                                              const std::function<bool()>& done, int taps) {
    for (int tap = 0; tap < taps && button && !done(); ++tap) {
        const double since = engine::Time::UnscaledTime();
        // Unlike TapUntil, the condition is watched during the wait too, so a goal reached
        // meanwhile ends the routine without another tap.
        const engine::WaitUntil ready{[&] {
            return !button || done() || Ready(button.Get()) || engine::Time::UnscaledTime() - since > 30.0;
        }};
        co_await ready;
        // A timeout ends the whole routine here instead of using up one turn.
        if (!button || done() || !Ready(button.Get())) co_return;
        if (auto* rect = button->Button()->GetGameObject()->GetComponent<engine::RectTransform>()) co_await TapUI(*rect);
        co_await engine::NextFrame{};
    }
}

engine::Vector2 AutoplayFinger::ScreenPointOfWorld(const engine::Vector3& world) {
    return engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::GetMain(), world);
}

engine::Vector2 AutoplayFinger::ScreenPointOfUI(const engine::RectTransform& rect) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 must be diagonal opposites for their mean to be the centre: (0, 0) and (100,
    // 40) give (50, 20).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->GetEventCamera() : nullptr, centre);
}

}  // namespace kitchen
