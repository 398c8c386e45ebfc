/*
 * Plays a panel's show or hide animation and reports its end through a callback. Show and Hide
 * each stop the opposite animation, then hand their own to Play, which either jumps to the end or
 * waits for the end-state event. A missing animation counts as already finished, so the callback
 * still runs.
 */
#include "foundation/ui/panels/base_panel.h"

#include <memory>

#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

using MTweens::MTweenAnimation;
using MTweens::MTweenState;

void BasePanel::Show(bool immediately, bool fromStart, std::function<void()> onShow) {
    // Stopped first so that the two animations do not both drive the panel.
    if (auto* hide = hideAnimation.Get()) hide->Stop();
    Play(showAnimation.Get(), immediately, fromStart, std::move(onShow));
}

void BasePanel::Hide(bool immediately, bool fromStart, std::function<void()> callback) {
    if (auto* show = showAnimation.Get()) show->Stop();
    Play(hideAnimation.Get(), immediately, fromStart, std::move(callback));
}

void BasePanel::Play(MTweenAnimation* animation, bool immediately, bool fromStart,
                     std::function<void()> onEnd) {
    // A panel without the animation has nothing to wait for.
    if (!animation) {
        if (onEnd) onEnd();
        return;
    }
    if (immediately) {
        animation->SetEndState();
        if (onEnd) onEnd();
        return;
    }
    // One-shot: removes only itself, other listeners stay.
    auto id = std::make_shared<engine::ListenerId>();
    *id = animation->onSetEndState.AddListener(
        [animation, id, onEnd = std::move(onEnd)]() {
            // The listener needs its own id, which AddListener returns only after the lambda is
            // built; the shared pointer lets the id be filled in afterwards.
            animation->onSetEndState.RemoveListener(*id);
            if (onEnd) onEnd();
        },
        animation);
    if (fromStart)
        animation->PlayForwardFromStart();
    else
        animation->PlayForward();
}

bool BasePanel::IsShown() const {
    const auto* show = showAnimation.Get();
    const auto* hide = hideAnimation.Get();
    // Either sign is enough: a panel with only a hide animation counts as shown while that stands
    // at its begin. With neither animation the result is false.
    return (show && show->CurrentState() == MTweenState::EndState) ||
           (hide && hide->CurrentState() == MTweenState::BeginState);
}

}  // namespace kitchen
