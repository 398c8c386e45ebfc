/*
 * Recolours a particle effect to match a liquid, writing to the material of each particle renderer
 * under it.
 */
#include "stations/cooking/liquid_controller.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"

namespace kitchen {

void LiquidController::SetParticleColor(engine::ParticleSystem* particles, const engine::Color& color,
                                        float transparency) {
    if (!particles) return;
    // The true also takes in inactive children, so parts switched on later already have the
    // colour.
    for (auto* renderer : particles->GetGameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        engine::Material* material = renderer->GetMaterial();
        if (!material) continue;
        material->SetColor(engine::Color(color.r, color.g, color.b, 1.0f));
        material->SetFloat("_Transparency", transparency);
    }
}

}  // namespace kitchen
