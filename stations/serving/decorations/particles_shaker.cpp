/*
 * Puts particles out in random portions until an upper count is reached. Initialize sets the
 * parent for new particles and the transform that bounds the mover. TrySpawnComponents then draws
 * a portion, places each particle at a point from RandomPoint and adds the portion to a running
 * count. That count decides when use, the minimum and the maximum are reported.
 */
#include "stations/serving/decorations/particles_shaker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/util/random.h"

namespace kitchen {

engine::Vector3 ParticlesShaker::SpawnArea::RandomPoint() const {
    engine::Vector3 local(0.0f);
    if (isRound) {
        const engine::Vector2 p = engine::Random::InsideUnitCircle() * radius;
        local = engine::Vector3(p.x, 0.0f, p.y);
    } else {
        // Subtracting half the width centres the area on its transform: a width of 2 gives x from
        // -1 to 1.
        local.x = engine::Random::Range(0.0f, width) - width / 2.0f;
        local.z = engine::Random::Range(0.0f, depth) - depth / 2.0f;
    }
    const engine::Transform* t = transform.Get();
    return t ? t->TransformPoint(local) : local;
}

void ParticlesShaker::Initialize(engine::Transform* particlesParent, engine::Transform* moverTransform) {
    particlesParent_ = particlesParent;
    if (kitchen::Mover* m = mover.Get()) m->restrictiveArea.areaTransform = moverTransform;
}

void ParticlesShaker::TrySpawnComponents() {
    if (currentParticlesCount_ >= particlesCount.max) return;
    // The portion is cut to what is left: with 98 out and a maximum of 100, a draw of 4 becomes 2.
    const int n = std::min(particlesPortionSize.Random(), particlesCount.max - currentParticlesCount_);
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 at = particlesSpawnArea.RandomPoint();
        if (particleTemplates.empty()) break;
        const engine::GameObject* original =
            particleTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(particleTemplates.size())))]
                .Get();
        if (!original) continue;
        engine::GameObject* particle = engine::Instantiate(original, particlesParent_.Get(), false);
        particle->SetActive(true);
        particle->GetTransform()->SetPosition(at);
    }
    currentParticlesCount_ += std::max(0, n);
    if (n > 0) ReportUsed();
    if (currentParticlesCount_ >= particlesCount.min) ReportMin();
    if (currentParticlesCount_ >= particlesCount.max) ReportMax();
}

}  // namespace kitchen
