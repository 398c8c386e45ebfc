#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A part of a screen or popup with a show and a hide animation that can be
// played, jumped to their ends and awaited through a callback.
class BasePanel : public engine::Component {
public:
    // Stops the hide animation where it stands; immediately jumps the show
    // animation to its end, otherwise plays it (from its start with
    // fromStart) and calls onShow when it has ended.
    virtual void Show(bool immediately, bool fromStart, std::function<void()> onShow);
    // The mirror with the hide animation; immediately calls back at once.
    virtual void Hide(bool immediately, bool fromStart, std::function<void()> callback);

    bool IsShown() const;
    bool IsShowAnimationExist() const { return static_cast<bool>(showAnimation); }
    bool IsHideAnimationExist() const { return static_cast<bool>(hideAnimation); }

    // Authored: end state = shown, and end state = hidden.
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

private:
    static void Play(MTweens::MTweenAnimation* animation, bool immediately, bool fromStart,
                     std::function<void()> onEnd);
};

}  // namespace kitchen
