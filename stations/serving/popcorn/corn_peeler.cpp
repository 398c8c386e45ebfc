/*
 * Passes the peeler's touches on to the cob and keeps its press pose in step with the stroke.
 * ProcessVerticalMovement stores the latest movement, which OnTriggerEnter reads to decide whether
 * a touch counts.
 */
#include "stations/serving/popcorn/corn_peeler.h"

#include "core/settings/game_settings.h"
#include "engine/core/game_object.h"
#include "stations/serving/popcorn/corn.h"

namespace kitchen {

CornPeelerControlType CornPeeler::ControlType() const {
    return GameSettings::Instance()->cornPeelerControlType;
}

void CornPeeler::Play() {
    if (MTweens::MTweenAnimation* a = tapAnimation.Get()) a->PlayForward();
}

void CornPeeler::Stop() {
    if (MTweens::MTweenAnimation* a = tapAnimation.Get()) a->PlayBackward();
}

void CornPeeler::ProcessVerticalMovement(float movement) {
    _verticalMovement = movement;
    if (ControlType() != CornPeelerControlType::New) return;
    MTweens::MTweenAnimation* a = tapAnimation.Get();
    if (!a) return;
    // The state checks keep a continuing stroke from restarting its animation on every call. Zero
    // movement leaves the pose as it is.
    if (movement > 0.0f && a->CurrentState() != MTweens::MTweenState::PlayedBackward) a->PlayBackward();
    if (movement < 0.0f && a->CurrentState() != MTweens::MTweenState::PlayedForward) a->PlayForward();
}

void CornPeeler::OnTriggerEnter(engine::Collider* other) {
    // A peeler at rest, with movement 0, loosens nothing under this control, just like an upward
    // stroke.
    if (ControlType() == CornPeelerControlType::New && _verticalMovement >= 0.0f) return;
    CornGrain* grain = other ? other->GetComponentInParent<CornGrain>() : nullptr;
    if (Corn* corn = _corn.Get(); corn && grain) corn->PillGrain(grain);
}

}  // namespace kitchen
