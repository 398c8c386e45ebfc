#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The animations of an item's 3D preview that reward screens play.
class ShopItemPreview : public engine::Component {
public:
    // Each plays its animation from the start and calls back, when given, at
    // its end; the end listeners of that animation are removed first.
    void PlayUnlockAnimation(std::function<void()> onFinish = nullptr);
    void PlayDefaultAnimation(std::function<void()> onFinish = nullptr);
    void PlayIdleAnimation(std::function<void()> onFinish = nullptr);

    engine::Ref<MTweens::MTweenAnimation> unlockAnimation;
    engine::Ref<MTweens::MTweenAnimation> defaultAnimation;
    engine::Ref<MTweens::MTweenAnimation> idleAnimationAnimation;

protected:
    // Puts all three animations at their begin state.
    void Awake() override;
};

}  // namespace kitchen
