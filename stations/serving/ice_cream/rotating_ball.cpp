/*
 * Turns pointer drags into the ball's rolling and makes touched toppings stick to it. Pointer
 * calls only record positions; FixedUpdate consumes the pending drag, picks the Move or Stop
 * damping and sets the velocity. The trigger handler attaches a topping, freezes it and raises the
 * event that the stage counts.
 */
#include "stations/serving/ice_cream/rotating_ball.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"

namespace kitchen {

void RotatingBallParticle::DisablePhysics() {
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    // With its colliders off, a stuck topping no longer pushes the ball or the loose toppings.
    if (engine::GameObject* colliders = colliderRoot.Get()) colliders->SetActive(false);
}

void RotatingBall::PointerDown(const engine::Vector3& position) {
    // Both points start at the press, so the first drag is measured from there and not from an old
    // position.
    run_.previous = position;
    run_.current = position;
}

void RotatingBall::Drag(const engine::Vector3& position) {
    run_.previous = run_.current;
    run_.current = position;
    run_.dragPending = true;
}

void RotatingBall::PointerUp(const engine::Vector3& /*position*/) {
    // Equal points make a drag still pending at release yield zero velocity.
    run_.previous = engine::Vector3(0.0f);
    run_.current = engine::Vector3(0.0f);
}

void RotatingBall::SwitchPhysics(bool enable) {
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetIsKinematic(!enable);
        body->SetUseGravity(enable);
    }
    if (engine::GameObject* colliders = collidersRoot.Get()) colliders->SetActive(enable);
}

engine::Vector3 RotatingBall::StepVelocity(const engine::Vector3& current, const engine::Vector3& previous) const {
    const engine::Vector3 d = current - previous;
    const float length = engine::math::Magnitude(d);
    // Guards the division by length below; the negated test also catches NaN.
    if (!(length > 0.00001f)) return engine::Vector3(0.0f);
    // A swipe length of 0 or less counts every step as a full one.
    const float share = swipeLengthForMaxForce > 0.0f ? std::clamp(length / swipeLengthForMaxForce, 0.0f, 1.0f) : 1.0f;
    // For a step of (30, 40), length 50, with a full swipe of 100 and maxForce 200, the share is
    // 0.5 and the result (60, 80).
    return d / length * maxForce * share;
}

void RotatingBall::FixedUpdate() {
    // No drag since the last step means Stop: only the damping changes, and the ball coasts under
    // it.
    if (!run_.dragPending) {
        SwitchState(State::Stop);
        return;
    }
    SwitchState(State::Move);
    const engine::Vector3 v = StepVelocity(run_.current, run_.previous);
    const float dt = engine::Time::FixedDeltaTime();
    // Screen y becomes world z. With a 0.02 s step, (60, 80) gives 1.2 along x and 1.6 along z. A
    // kinematic ball, as in flight, is left alone.
    if (engine::Rigidbody* body = rigidBody.Get(); body && !body->IsKinematic())
        body->SetVelocity(engine::Vector3(v.x * dt, 0.0f, v.y * dt));
    run_.dragPending = false;
}

void RotatingBall::SwitchState(State state) {
    // Damping is written only on a change of state; a state without an info keeps the previous
    // damping.
    if (run_.state == state) return;
    run_.state = state;
    for (const StateInfo& info : stateInfos) {
        if (info.state != state) continue;
        if (engine::Rigidbody* body = rigidBody.Get()) {
            body->SetDrag(info.drag);
            body->SetAngularDrag(info.angularDrag);
        }
        break;
    }
}

void RotatingBall::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* particle = other->GetGameObject()->GetComponentInParent<RotatingBallParticle>();
    if (!particle) return;
    // The world pose is kept, so the topping sticks where it was touched.
    if (engine::Transform* parent = particlesParent.Get()) particle->GetTransform()->SetParent(parent, true);
    particle->DisablePhysics();
    TryPlayFeedback();
    run_.onParticleSelected.Invoke();
}

void RotatingBall::TryPlayFeedback() {
    const double now = engine::Time::TimeSinceStart();
    // Toppings that stick within the delay stay silent and do not restart it. The small tolerance
    // keeps rounding from rejecting one exactly on time.
    if (now + 1e-6 < run_.lastFeedbackTime + delayBetweenFeedbacks) return;
    // The first topping after the ball was made only starts the clock.
    if (run_.lastFeedbackTime > 0.0) particleAttachFeedback.Play();
    run_.lastFeedbackTime = now;
}

}  // namespace kitchen
