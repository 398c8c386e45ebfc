#pragma once

#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "engine/reactive/reactive_property.h"
#include "stations/serving/bead_sort/bead_sort_bottle.h"
#include "stations/serving/bead_sort/bead_sort_containers_set.h"
#include "stations/serving/bead_sort/physics_handler.h"

namespace kitchen {

// The bead-sort stage: at level build it draws a board kind and generates
// that board; when it starts it runs on its own physics, spawns the beads,
// brings the suction bottle into its working pose and hands it to the
// player; when every destination is full it takes the bottle away, closes
// the box, puts the physics back and asks for the next stage. The closed
// box is the dish the customer gets.
class BeadSortLevelStage : public LevelStage {
public:
    enum class State { None = 0, Prepare = 1, Prepared = 2 };

    std::vector<engine::Ref<BeadSortContainersSet>> containerSet;
    engine::Ref<BeadSortBottle> bottle;
    engine::Ref<engine::Transform> finishBottleTransform;
    PhysicsHandler physicsHandler;
    float closeBoxDelay = 0.5f;
    float removeBottleDelay = 0.5f;
    float finishDelay = 0.5f;

    LevelStageType StageType() const override { return LevelStageType::BeadSort; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedBeadSortRecipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_baker_stage_completed"; }
    BeadSortBottle* Bottle() const { return bottle.Get(); }
    BeadSortContainersSet* ContainersSet() const { return _currentBeadSortContainersSet.Get(); }
    const BeadSortRecipeInfo& CachedRecipeInfo() const { return _cachedBeadSortRecipeInfo; }
    const std::shared_ptr<BeadSortRecipeStage>& CachedBeadSortRecipeStage() const { return _cachedBeadSortRecipeStage; }
    engine::ReactiveProperty<State>& CurrentStageState() { return _currentState; }
    // Whether the board reported and the stage is closing the box.
    bool IsCompleted() const { return _completed; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& /*contentItems*/) override {}

protected:
    void Awake() override;
    void OnDestroy() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    // Finds the record, the info, the board and the templates; false, with
    // an error, when something is missing.
    bool Prepare(const std::shared_ptr<IRecipeStage>& recipeStage);
    void OnCameraArrived(std::function<void()> onFinishCallback);
    void OnCompleted();
    void UpdateProgress();
    // Puts the engine's physics back, once.
    void RestorePhysics();

    BeadSortRecipeInfo _cachedBeadSortRecipeInfo;
    std::shared_ptr<BeadSortRecipeStage> _cachedBeadSortRecipeStage;
    engine::Ref<BeadSortContainersSet> _currentBeadSortContainersSet;
    BeadSortRecipeSettings _currentBeadSortRecipeSettings;
    engine::ReactiveProperty<State> _currentState{State::None};
    bool _playable = false;
    bool _completed = false;
    bool _physicsSaved = false;
};

}  // namespace kitchen
