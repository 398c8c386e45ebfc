#pragma once

#include "engine/animation/animation_event.h"
#include "engine/core/component.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::content {

// What an animator's clip moves, since the engine's clips carry only
// events: the animation event "PlayTween" plays the tween from its start.
class AnimationTweenPlayer : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kHandlerName = "PlayTween";

    engine::Ref<MTweens::MTween> tween;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName != kHandlerName) return false;
        if (MTweens::MTween* t = tween.Get()) t->PlayForwardFromStart();
        return true;
    }
};

}  // namespace kitchen::content
