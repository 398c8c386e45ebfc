#pragma once

#include <vector>

#include "foundation/values/min_max.h"
#include "stations/serving/decorations/base_food_decoration_container.h"

namespace kitchen {

// A shaker: while pressed, each put-out step drops a random portion of
// particles from an area under its mouth, wherever it is.
class ParticlesShaker : public BaseFoodDecorationContainer {
public:
    struct SpawnArea {
        engine::Ref<engine::Transform> transform;
        bool isRound = false;
        float width = 0.0f;
        float depth = 0.0f;
        float radius = 0.0f;

        // A random point of the area, in world space.
        engine::Vector3 RandomPoint() const;
    };

    // Authored.
    std::vector<engine::Ref<engine::GameObject>> particleTemplates;
    SpawnArea particlesSpawnArea;
    MinMaxInt particlesPortionSize{1, 4};
    MinMaxInt particlesCount{30, 100};

    int CurrentParticlesCount() const { return currentParticlesCount_; }
    void Initialize(engine::Transform* particlesParent, engine::Transform* moverTransform);

protected:
    void TrySpawnComponents() override;
    void CheckMoverPosition() override {}

private:
    engine::Ref<engine::Transform> particlesParent_;
    int currentParticlesCount_ = 0;
};

}  // namespace kitchen
