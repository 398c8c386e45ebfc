/*
 * Records the glass's starting pose as its home and readies the glass for use, on top of the
 * shared vessel stage.
 */
#include "stations/serving/vessels/glass_level_stage.h"

namespace kitchen {

void GlassLevelStage::Awake() {
    VesselLevelStage::Awake();
    engine::Transform* home = glassTransform.Get();
    kitchen::Glass* g = glass.Get();
    // Taken once on Awake, so HomeTransform reports the starting pose rather than wherever the
    // glass is now.
    if (home && g) home->SetPositionAndRotation(g->Position(), g->Rotation());
}

void GlassLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    VesselLevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedGlassRecipeStage = std::dynamic_pointer_cast<GlassRecipeStage>(recipeStage);
}

void GlassLevelStage::PrepareVessel(ServingVessel& vessel) {
    vessel.SetObjectsDrag();
    vessel.SetState(TablewareContainerState::Default);
}

}  // namespace kitchen
