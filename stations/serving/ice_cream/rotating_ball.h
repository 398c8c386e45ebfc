#pragma once

#include <cstdint>
#include <vector>

#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/physics/rigidbody.h"
#include "foundation/feedback/feedback.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The ice cream's ball while it is rolled over the toppings: every physics
// step turns the last drag step into a horizontal velocity, and a topping
// that enters its trigger sticks to it. Drags arrive at the frame start,
// before the frame's fixed steps, so a step reads the last drag of the frame.
class RotatingBall : public engine::Component, public engine::PhysicsEventReceiver, public IInteractable {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (Move, 1),
        (Stop, 2),
    );
    // The body's damping in one state.
    struct StateInfo {
        State state = State::None;
        float drag = 0.0f;
        float angularDrag = 0.0f;
    };

    // Authored.
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::GameObject> collidersRoot;
    engine::Ref<engine::Transform> particlesParent;
    Feedback particleAttachFeedback;
    float delayBetweenFeedbacks = 0.3f;
    // Speed of a full-length swipe step, reached at swipeLengthForMaxForce
    // pixels of pointer travel per step.
    float maxForce = 0.0f;
    float swipeLengthForMaxForce = 0.0f;
    std::vector<StateInfo> stateInfos;

    // Raised for every topping that sticks.
    engine::Event<>& OnParticleSelected() { return run_.onParticleSelected; }
    State CurrentState() const { return run_.state; }

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // On: a dynamic body under gravity with its colliders; off: kinematic,
    // no gravity, colliders off.
    void SwitchPhysics(bool enable);
    // The velocity of one drag step: along the step, maxForce times its
    // length over swipeLengthForMaxForce (at most 1); zero for no step.
    engine::Vector3 StepVelocity(const engine::Vector3& current, const engine::Vector3& previous) const;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void SwitchState(State state);
    void TryPlayFeedback();

    // Run-time state: a clone starts afresh.
    struct Run {
        engine::Vector3 previous{0.0f};
        engine::Vector3 current{0.0f};
        bool dragPending = false;
        State state = State::None;
        double lastFeedbackTime = 0.0;
        engine::Event<> onParticleSelected;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
