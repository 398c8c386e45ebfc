#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/ui/screens/screen_type.h"

namespace kitchen::CustomUI {

// Base of every full-screen screen. Shows and hides through its animations
// (finishing at once without them); the screen manager destroys it once it
// has been replaced.
class Screen : public engine::Component {
public:
    using Callback = std::function<void(Screen*)>;

    ScreenType CurrentScreenType() const { return currentScreenType; }
    // Each does nothing while the screen has no canvas or raycaster.
    void SetIsCanvasEnabled(bool enabled);
    void SetIsRaycasterEnabled(bool enabled);

    // onShowStart runs first, before the ShowStart hook; onShowComplete once
    // the show animation has ended. Either may be none.
    void Show(Callback onShowStart, Callback onShowComplete);
    // The same with the hide animation; the screen stays where it is.
    virtual void Hide(Callback onHideStart, Callback onHideComplete);

    // Authored.
    ScreenType currentScreenType = ScreenType::None;
    engine::Ref<Quenth::MBTweenAnimation> showAnimation;
    engine::Ref<Quenth::MBTweenAnimation> hideAnimation;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;

protected:
    virtual void ShowStart() {}
    virtual void ShowFinish() {}
    virtual void HideStart() {}
    virtual void HideFinish() {}

private:
    // Runs start, then the animation to its end (if any), then complete.
    void Run(Quenth::MBTweenAnimation* animation, Callback onStart, void (Screen::*startHook)(),
             void (Screen::*finishHook)(), Callback onComplete);
};

}  // namespace kitchen::CustomUI
