/*
 * Opens and closes a popup through its animations and tells subclasses, callers and global
 * listeners in a fixed order. Show runs ShowStart, the animation, then FinishShow; Hide runs
 * HideStart, an animation, then FinishHide. Callers that ask to hide during a running hide share
 * its completion through the _hideCallbacks list.
 */
#include "foundation/ui/popups/popup.h"

#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

void Popup::Awake() {
    // A clone of an open popup starts closed too.
    _hiding = false;
    _onHideCallback = nullptr;
    if (auto* hide = hideAnimation.Get()) hide->SetBeginState();
    if (auto* show = showAnimation.Get()) show->SetBeginState();
}

void Popup::Show(std::function<void()> onShowComplete, std::function<void()> onHideCallback) {
    // Stored before anything plays, and kept after the hide, so it stays in place until another
    // Show or Awake replaces it.
    _onHideCallback = std::move(onHideCallback);
    ShowStart();
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (!show) {
        FinishShow(std::move(onShowComplete));
        return;
    }
    // The popup can be destroyed while its animation plays; the listener then finds an empty Ref
    // and skips FinishShow.
    engine::Ref<Popup> self(this);
    show->onSetEndState.AddListener(
        [self, show, onShowComplete = std::move(onShowComplete)]() {
            show->onSetEndState.RemoveAllListeners();
            if (Popup* popup = self.Get()) popup->FinishShow(onShowComplete);
        },
        show);
    show->PlayForwardFromStart();
}

void Popup::FinishShow(std::function<void()> onShowComplete) {
    ShowFinish();
    if (onShowComplete) onShowComplete();
    OnShow.Invoke(this);
}

void Popup::Hide(std::function<void()> onHideComplete) {
    // Queued before the _hiding check, so a caller arriving during a running hide is still called
    // back when it ends.
    _hideCallbacks.list.push_back(std::move(onHideComplete));
    // Restarting a running hide would drop the first caller's completion.
    if (_hiding) return;
    _hiding = true;
    HideStart();
    engine::Ref<Popup> self(this);
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) {
        hide->onSetEndState.AddListener(
            [self, hide]() {
                hide->onSetEndState.RemoveAllListeners();
                if (Popup* popup = self.Get()) popup->FinishHide();
            },
            hide);
        hide->PlayForwardFromStart();
    } else if (MTweens::MTweenAnimation* show = showAnimation.Get()) {
        show->onSetBeginState.AddListener(
            [self, show]() {
                show->onSetBeginState.RemoveAllListeners();
                if (Popup* popup = self.Get()) popup->FinishHide();
            },
            show);
        show->PlayBackwardFromEnd();
    } else {
        FinishHide();
    }
}

void Popup::FinishHide() {
    _hiding = false;
    std::vector<std::function<void()>> callbacks;
    // Taking the list and clearing _hiding first lets a callback call Hide again: its entry goes
    // into the fresh list and starts a new hide instead of changing the vector being looped over.
    callbacks.swap(_hideCallbacks.list);
    HideFinish();
    for (auto& callback : callbacks)
        if (callback) callback();
    OnHide.Invoke(this);
    if (_onHideCallback) {
        // Runs a copy, because the callback may call Show, which replaces _onHideCallback while it
        // is still executing.
        auto onHide = _onHideCallback;
        onHide();
    }
}

}  // namespace kitchen
