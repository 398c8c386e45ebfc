#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "stations/serving/decorations/shaker_particle.h"

namespace kitchen {

// A blob that splashes: on its first contact it slows, spreads once in a
// short animation and, after a delay, freezes where it is.
class ShakerBlob : public ShakerParticle {
public:
    struct Animation {
        MinMaxVector3 scale;
        MinMaxFloat delay;
        MinMaxFloat duration;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    // Authored.
    engine::Ref<engine::GameObject> colliderRoot;
    bool disableColliderAfterCollision = true;
    float dragAfterCollision = 0.0f;
    float freezeAfterCollisioDelay = 0.0f;
    std::vector<Animation> spillAnimations;

    bool IsSpilled() const { return isSpilled_; }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine FreezeLater();
    engine::Routine Splash(Animation animation);

    bool isSpilled_ = false;
};

}  // namespace kitchen
