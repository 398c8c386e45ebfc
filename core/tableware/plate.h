#pragma once

#include "core/tableware/serving_vessel.h"
#include "engine/particles/particle_system.h"
#include "foundation/scene/trigger_handler.h"

namespace kitchen {

// The dish vessel (also bowl, pie, waffle and skewer plate): receives the
// finished food, rests in Default once awake, and can show that the dish is
// complete.
class Plate : public ServingVessel {
public:
    engine::Ref<TriggerHandler> triggerHandler;
    engine::Ref<engine::ParticleSystem> completeParticleSystem;

    void PlayCompleteParticleSystem();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace kitchen
