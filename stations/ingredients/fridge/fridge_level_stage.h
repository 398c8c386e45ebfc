#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/level/fridge_level_stage_rating.h"
#include "core/level/level_stage.h"
#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/recipe_book.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "stations/ingredients/fridge/fridge_new.h"
#include "stations/ingredients/fridge/ingredients_spawn_controller.h"
#include "stations/ingredients/fridge/kinds/fridge_opening_type.h"
#include "stations/ingredients/fridge/skewer_ingredients_spawn_controller.h"
#include "stations/ingredients/fridge/special_fridge_controller.h"

namespace kitchen {

// The first station of most levels: the player taps the ordered ingredients
// in the fridge's pages, they fly onto the next stage's scales (or skewer),
// and the choice is scored: missed and wrong ingredients, incompatible
// pairs and a coin tier by the share sent. A special compartment bought
// with coins may stand beside the fridge.
class FridgeLevelStage : public LevelStage {
public:
    struct OpeningCamera {
        FridgeOpeningType fridgeOpeningType = FridgeOpeningType::None;
        engine::Ref<engine::Transform> cameraTransform;
    };

    // Authored.
    engine::Ref<IngredientsSpawnController> ingredientsSpawnController;
    engine::Ref<SkewerIngredientsSpawnController> skewerIngredientsSpawnController;
    engine::Ref<SpecialFridgeController> specialFridgeController;
    engine::Ref<FridgeNew> fridgeNew;
    float ingredientsContainerTranslateDelay = 0.5f;
    std::vector<OpeningCamera> fridgeOpeningTypeToCameraTransform;
    engine::Ref<engine::Transform> cameraTransformForSpecialContainer;
    engine::Ref<engine::Transform> fridgeParent;
    engine::Vector3 fridgeParentPositionForSpecialContainer{0.0f};
    // The landing area given to a next container that carries no scales of
    // its own (a plate or a bowl), relative to it; its scales go at finish.
    engine::Bounds defaultScalesArea{engine::Vector3(0.0f, 0.8f, 0.0f), engine::Vector3(0.7f, 0.3f, 0.7f)};

    LevelStageType StageType() const override { return LevelStageType::Fridge; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return fridgeRecipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_fridge_stage_completed"; }
    KitchenScalesContainer* GetKitchenScalesContainer() const { return _ingredientsContainer.Get(); }
    BaseIngredientsSpawnController* SpawnController() const { return _spawner.Get(); }
    // The scales spawner, also when the skewer one is in use.
    kitchen::IngredientsSpawnController* ScalesSpawnController() const { return ingredientsSpawnController.Get(); }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const;
    FridgeNew* GetFridgeNew() const { return fridgeNew.Get(); }
    engine::ReactiveProperty<bool>& IsMinProgressReached() { return *_run.isMinProgressReached; }
    FridgeLevelStageRating* FridgeRating() const { return _rating.get(); }
    // Whether a special compartment stands beside the fridge this stage; decided once, at initialisation.
    bool HasSpecialContainer() const { return _hasSpecialContainer; }

    // The share of the full amount a tier of count asks for: count over the
    // largest count plus the free ingredients, the share the mass bar shows.
    static float TierShare(int count, int maxCount, int freeCount);
    // The largest and the smallest count of the tiers; false for no tier or a largest count of 0 or less.
    static bool TryGetCountRange(const std::vector<IngredientCountInfo>& tiers, int& maxCount, int& minCount);
    // The coins of the last tier in list order whose share the factor reaches; 0 for none.
    static int TierCoins(const std::vector<IngredientCountInfo>& tiers, float massFactor, int freeCount);
    // The warning logged for the pairs among the used ingredients.
    static std::string IncompatiblePairsText(const std::vector<RecipeBook::IngredientPair>& pairs);

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void SetPlayerController(PlayerController* playerController) override;
    void SetInitialCameraTransform() override;
    // Finds the next container's scales first: a vessel made when the level
    // is customised exists only after this stage was initialised.
    void StartStage(ILevelStage* prevStage, ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void CheckIngredientsCompatibility(const std::vector<IngredientType>& types);

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override;

private:
    void IngredientsSpawnController_OnTargetMassReached();
    // The scales of the next stage's container, given to it when it has none (but a skewer stage).
    void FindScales(ILevelStage* next, bool warn);
    int FreeCount() const;
    bool CanPurchaseSpecialContainer() const;

    std::shared_ptr<FridgeRecipeStageNew> fridgeRecipeStage;
    engine::Ref<KitchenScalesContainer> _ingredientsContainer;
    std::shared_ptr<IRecipe> cachedRecipe;
    engine::Ref<BaseIngredientsSpawnController> _spawner;
    std::shared_ptr<FridgeLevelStageRating> _rating;
    bool _hasSpecialContainer = false;
    engine::DisposableSlot massFactorDisposable;
    engine::ListenerId _targetMassListener{};
    bool _listeningTargetMass = false;
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<bool>> isMinProgressReached =
            std::make_shared<engine::ReactiveProperty<bool>>(false);
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
