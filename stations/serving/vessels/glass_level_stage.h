/*
 * Fills in the hooks of the shared vessel stage for a glass that the stage already references.
 * That one reference serves both as the Glass accessor and as the Vessel handed to the base.
 */
#pragma once

#include <memory>

#include "core/recipes/stages/glass_recipe_stage.h"
#include "core/tableware/glass.h"
#include "stations/serving/vessels/vessel_level_stage.h"

namespace kitchen {

// The drink's glass: part of the stage itself, shown from the stage's view.
class GlassLevelStage : public VesselLevelStage {
public:
    engine::Ref<kitchen::Glass> glass;
    // A pose authored on this marker is replaced in Awake by the glass's own, provided both
    // references are set.
    engine::Ref<engine::Transform> glassTransform;

    LevelStageType StageType() const override { return LevelStageType::Glass; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedGlassRecipeStage; }
    kitchen::Glass* Glass() const { return glass.Get(); }
    ServingVessel* Vessel() const override { return glass.Get(); }
    engine::Transform* HomeTransform() const override { return glassTransform.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    // The home pose is where the glass was authored.
    void Awake() override;
    LevelStageType KeepInPlaceStageType() const override { return LevelStageType::DrinkDecoration; }
    bool MovesCameraAtStart() const override { return true; }
    void PrepareVessel(ServingVessel& vessel) override;

private:
    // Null when the recipe stage given to Initialize is of another type.
    std::shared_ptr<GlassRecipeStage> _cachedGlassRecipeStage;
};

}  // namespace kitchen
