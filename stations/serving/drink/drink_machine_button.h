#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A tap's press button: its press animation, whose end raises onPress, and
// the collider a pointer ray must hit to press it.
class DrinkMachineButton : public engine::Component {
public:
    engine::Event<> onPress;
    engine::Event<> onWringOut;
    engine::Ref<MTweens::MTweenAnimation> clickAnimation;
    engine::Ref<engine::Collider> buttonCollider;

    engine::Event<>& OnPressEvent() { return onPress; }
    engine::Event<>& OnWringOutEvent() { return onWringOut; }
    engine::Collider* ButtonCollider() const { return buttonCollider.Get(); }

    // Plays the press animation forward.
    void Press();
    // Raises onWringOut when the press had gone all the way down; in any
    // case plays the press animation back.
    void WringOut();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListenerId _endListener{};
};

}  // namespace kitchen
