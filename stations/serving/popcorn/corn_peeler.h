#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_event_receiver.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/ingredients/hands/hand_place.h"
#include "stations/serving/kinds/corn_peeler_control_type.h"

namespace kitchen {

class Corn;

// The tool run round the cob: each kernel it touches comes loose. With the
// New control only a downward stroke loosens, and the press pose follows
// the stroke's direction.
class CornPeeler : public engine::Component, public engine::PhysicsEventReceiver {
public:
    engine::Ref<MTweens::MTweenAnimation> tapAnimation;
    engine::Ref<kitchen::HandPlace> handPlace;

    void SetIsActive(bool active) { GetGameObject()->SetActive(active); }
    kitchen::HandPlace* HandPlace() const { return handPlace.Get(); }
    CornPeelerControlType ControlType() const;

    void Initialize(Corn* corn) { _corn = corn; }
    void Play();
    void Stop();
    void ProcessVerticalMovement(float movement);

    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Ref<Corn> _corn;
    float _verticalMovement = 0.0f;
};

}  // namespace kitchen
