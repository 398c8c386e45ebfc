#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The bubble over a prize or ingredient customer: it pops in and out by its
// two animations and calls back once each has reached its end (at once
// without one).
class RewardCustomerEmoji : public engine::Component {
public:
    virtual void Show(std::function<void()> callback);
    virtual void Hide(std::function<void()> callback);

    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
};

}  // namespace kitchen
