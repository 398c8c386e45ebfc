/*
 * Supplies the shaker for the container-based decoration and binds it to an anchor on the dish.
 */
#include "stations/serving/decorations/food_decoration_with_particles.h"

#include "engine/core/game_object.h"

namespace kitchen {

BaseFoodDecorationContainer* FoodDecorationWithParticles::CreateContainer() {
    const ParticlesShaker* original = shakerTemplate.Get();
    // Without a template the result is null, and the preparation below then skips the shaker but
    // still returns the anchor's position.
    shaker_ = original ? engine::Instantiate(original, GetTransform(), false) : nullptr;
    return shaker_.Get();
}

engine::Vector3 FoodDecorationWithParticles::PrepareForDecorationStart(TablewareContainer& dish) {
    engine::Transform* anchor = CreateDecorationAnchor(dish);
    if (ParticlesShaker* shaker = shaker_.Get()) shaker->Initialize(GetTransform(), anchor);
    return anchor->GetPosition();
}

}  // namespace kitchen
