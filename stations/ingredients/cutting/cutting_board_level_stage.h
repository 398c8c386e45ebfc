#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/utilities/enum_names.h"
#include "stations/ingredients/cutting/cutting_board.h"
#include "stations/ingredients/cutting/objects_spawner.h"

namespace kitchen {

class Cuttable;
class SpecialKnifeController;

// The chopping stage: the recipe's whole ingredients lie on the board
// (spawned there or handed over), a held finger lowers the knife that chops
// by itself, and every stroke raises the cut progress. Full progress (with
// the matching switch) or the next button after the minimum pays a coin
// tier; then the board is carried to the next stage's container and emptied
// into it by scraping or tipping.
class CuttingBoardLevelStage : public LevelStage {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(CuttingBoardLevelStageState, int32_t,
        (None, 0),
        (SpawnObjects, 1),
        (Cut, 2),
        (CleanBoard, 3),
    );

    struct UniqueIngredientInfo {
        float cutCoeff = 1.0f;
    };

    using CuttingProgressInfo = CuttingBoardRecipeStage::CuttingProgressInfo;

    static constexpr const char* kStageCompleteInterstitial = "ad_interstitial_stage_complete";

    // Authored.
    engine::Event<> onCuttingComplete;
    engine::Ref<ObjectsSpawner> objectsSpawner;
    engine::Ref<kitchen::CuttingBoard> cuttingBoard;
    engine::Ref<engine::Transform> cuttingBoardTransformOnCut;
    TranslateSettings translateSettings;
    float finishStageDelay = 0.5f;
    float stopCleanDelay = 5.5f;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;
    float knifeMoveDelay = 0.0f;
    engine::Ref<engine::Transform> finishKnifeTransform;
    engine::Ref<engine::Transform> cleanBoardKnifeTransform;
    engine::Ref<kitchen::SpecialKnifeController> specialKnifeController;

    LevelStageType StageType() const override { return LevelStageType::CuttingBoardStage; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return run_.recipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_cutting_board_stage_completed"; }

    engine::Event<>& OnCuttingComplete() { return onCuttingComplete; }
    engine::ReactiveProperty<CuttingBoardLevelStageState>& CurrentStageState() { return *run_.currentStageState; }
    kitchen::CuttingBoard* CuttingBoard() const { return cuttingBoard.Get(); }
    std::vector<CuttingProgressInfo>& CuttingProgressInfos() { return run_.cuttingProgressInfos; }
    engine::ReactiveProperty<bool>& IsMinCuttingProgressReached() { return *run_.isMinCuttingProgressReached; }
    kitchen::SpecialKnifeController* SpecialKnifeController() const { return specialKnifeController.Get(); }
    float NeedCutCount() const { return run_.needCutCount; }
    float CutObjectsCounter() const { return run_.cutObjectsCounter; }
    float MinRequiredCuttingProgress() const { return run_.minRequiredCuttingProgress; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    // Swaps in the equipped knife item's knife and hand.
    void Customize(const std::vector<engine::Object*>& contentItems) override;
    void HideStageComponents() override;

    // The handler of the knife's cut event: the pieces of one stroke.
    void Knife_OnCutObjectEvent(std::vector<Cuttable*> pieces);
    // Ends the cutting with its coin tier; only while cutting.
    void FinishCutState();
    // Ends the cutting without scoring and starts the cleaning; only while cutting.
    void StartClearStage();
    // While cutting, the game screen's skip ends the cut unscored and hands
    // the pieces over; while cleaning it lets the level advance.
    bool TakeNextButton() override;
    void UpdatedRequiredCutCount(float multiplier);
    void DisableCurrentKnife();
    void EnableCurrentKnife();

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void StartCutState(std::function<void()> onFinishCallback);
    void OnKnifeArrived(std::function<void()> onFinishCallback);
    void Spawn(std::function<void()> continuation);
    void AfterSecondPhysicsStep(std::function<void()> then);
    void HandOver(ITablewareContainer* next);
    void AdvanceIfCurrent();
    bool IsCurrentStage();
    void SubscribeKnife(Knife* knife);
    void ComputeNeedCutCount();

    struct Run {
        std::map<int, UniqueIngredientInfo> uniqueIngredientsInfoMap;
        std::shared_ptr<CuttingBoardRecipeStage> recipeStage;
        float cutObjectsCounter = 0.0f;
        std::shared_ptr<engine::ReactiveProperty<CuttingBoardLevelStageState>> currentStageState;
        std::vector<CuttingProgressInfo> cuttingProgressInfos;
        std::shared_ptr<engine::ReactiveProperty<bool>> isMinCuttingProgressReached;
        std::vector<int> compareList;
        bool isFirstCuttingOccurred = false;
        float minRequiredCuttingProgress = 0.0f;
        float needCutCount = 0.0f;
        bool handOverDone = false;
        // Waits for the vessel to catch what left the board.
        engine::DisposableSlot caught;
        bool nothingToCut = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
