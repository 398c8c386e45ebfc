#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/level/i_level.h"
#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_stage.h"
#include "core/level/level_stage_rating_controller.h"
#include "core/player/player_controller.h"
#include "core/recipes/i_recipe.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/assets/asset_link.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The scene object of one dish: the stages of its recipe on a row of
// tables, run one after another, with the dish's result (0..1) and the coins
// earned on the way. The restaurant reacts to Finish, the game screen to GamePlay.
class Level : public engine::Component, public ILevel {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (Initialized, 1),
        (GamePlay, 2),
        (Fail, 3),
        (Finish, 4),
        (LastStageFinishing, 5),
    );

    // The stage template of one stage kind.
    struct LevelStageInfo {
        LevelStageType levelStageType = LevelStageType::None;
        AssetLink assetLink;
    };

    // Raised with each stage as it reports Started and Finished.
    static inline engine::Action<LevelStage*> OnLevelStageStarted;
    static inline engine::Action<LevelStage*> OnLevelStageFinished;

    // Authored.
    std::vector<LevelStageInfo> levelStageInfos;
    engine::Ref<LevelStageRatingController> ratingController;
    // The template of the per-level batcher of ingredient meshes.
    engine::Ref<engine::GameObject> ingredientsOptimizerTemplate;

    // Builds the recipe's stages on the equipped kitchen's tables. Without a
    // kitchen it logs "Failed to find KitchenShopItem in customization" and
    // stays in None with no stages.
    void InitializeLevel(std::shared_ptr<IRecipe> recipe, CameraController* newCameraController,
                         PlayerController* newPlayerController);
    // Starts the first stage and enters GamePlay. A level with no stage to
    // play logs an error and goes straight to Finish.
    void StartLevel();
    // The only way the level advances: finishes the running stage, which
    // hands over to the next, and starts the next one; past the last stage
    // it finishes the last one. A request during a hand-over does nothing.
    void StartNextStage();
    void TryStartStage(LevelStage* stage, std::function<void(bool)> callback);
    void StartStage(LevelStage* stage, std::function<void(bool)> callback);
    bool TyrGetLevelStage(int index, LevelStage*& stage) const;
    void SubscribeStage(LevelStage* stage);

    float LevelResult() const { return _levelResult; }
    // Clamps to 0..1 and logs the warning "LevelResult = {0}".
    void SetLevelResult(float value);
    float TotalLevelResult() const;
    int CoinsReward() const { return _coinsReward; }
    // Logs the warning "CoinsReward = {0}".
    void SetCoinsReward(int value);

    void HideStageComponents();
    // A batcher under the level from the template, when there is none yet.
    void CreateIngredientsOptimizer();
    void DestroyIngredientsOptimizer() override;
    engine::GameObject* IngredientsOptimizer() const { return _ingredientsOptimizer.Get(); }
    // The equipped shop items of the player.
    std::vector<engine::Object*> CollectCustomization();

    engine::ReactiveProperty<LevelStage*>& CurrentLevelStage() { return *run_.currentLevelStage; }
    engine::ReactiveProperty<State>& CurrentState() { return *run_.currentState; }
    PlayerController* GetPlayerController() const { return _playerController.Get(); }
    CameraController* GetCameraController() const { return _cameraController.Get(); }
    const std::shared_ptr<IRecipe>& CurrentRecipe() const { return _currentRecipe; }
    // The built stages in row order (none for a destroyed one).
    std::vector<LevelStage*> CurrentLevelStages() const;
    int CurrentRecipeStageIndex() const { return _currentRecipeStageIndex; }
    LevelStageRatingController* RatingController() const { return ratingController.Get(); }
    engine::Transform* LevelTransform() const override { return GetTransform(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageState(LevelStage* stage, LevelBehaviourState state);
    void OnStageFinished(LevelStage* stage);
    // A level with nothing to play ends at once instead of waiting for a stage.
    void FinishEmptyLevel();

    // Run-time state: a clone starts afresh.
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<LevelStage*>> currentLevelStage;
        std::shared_ptr<engine::ReactiveProperty<State>> currentState;
        std::vector<engine::Ref<LevelStage>> stages;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
    engine::DisposableSlot _levelStageCompositeDisposable;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::GameObject> _ingredientsOptimizer;
    float _levelResult = 1.0f;
    int _coinsReward = 0;
    std::shared_ptr<IRecipe> _currentRecipe;
    int _currentRecipeStageIndex = 0;
};

}  // namespace kitchen
