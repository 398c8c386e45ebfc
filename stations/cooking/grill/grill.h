#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/cooking/grill/grillable.h"

namespace kitchen {

// A heat zone: while it is on, every grillable that enters its trigger
// browns toward doneness 1 and stops browning when it leaves. It lists every
// grillable that ever entered or was added (weakly: one destroyed since is
// skipped), for the over-fry and for stations that drive the doneness
// themselves.
class Grill : public engine::Component {
public:
    engine::Ref<TriggerHandler> grillTrigger;
    float grillDuration = 5.0f;
    engine::AnimationCurve grillCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::ParticleSystem> grillEffect;

    // Switch the zone on and off; running grills on pieces are not touched.
    void StartGrill();
    void StopGrill();
    bool IsOn() const;
    void AddGrillable(Grillable* grillable);
    void SetGrillProgress(float progress);
    void SetOverfriedProgress(float progress);
    void PlayOverfried();
    // The live listed grillables, in the order they came.
    std::vector<Grillable*> CurrentGrillables() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::Collider* other);
    void OnExit(engine::Collider* other);

    std::vector<engine::Ref<Grillable>> _currentGrillables;
    engine::ListenerId _enter, _exit;
};

}  // namespace kitchen
