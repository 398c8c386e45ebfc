#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/baker_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/oven/baker.h"
#include "stations/cooking/oven/baker_controller.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/qte_judgement.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The baking stage: the pie pan the stage before shut in the oven bakes
// while the dial turns once; a tap stops it (or it runs out), which scores
// the stop; the pie browns up to the end of the perfect window and chars
// after it. At the end the door opens and the pie is lifted into the next
// stage's vessel. A stage without its oven, presets or recipe data logs it
// and moves on unscored; one with no pan to take out or no vessel to fill
// reports its finish at once.
class BakerLevelStage : public LevelStage {
public:
    engine::Ref<IngameRoundProgressBar> ingameProgressBar;
    engine::Ref<kitchen::Baker> baker;
    engine::Ref<engine::Transform> bakerTransform;
    TranslateSettings translateSettings;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;
    engine::Ref<HandPlace> handPlace;
    // The overlay that holds the dial: shown only while the stage plays.
    engine::Ref<engine::GameObject> barsRoot;

    LevelStageType StageType() const override { return LevelStageType::Baker; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedBakerRecipeStage; }
    const std::shared_ptr<BakerRecipeStage>& CachedBakerRecipeStage() const {
        return _cachedBakerRecipeStage;
    }
    const char* InterstitialPlace() const override { return "ad_interstitial_baker_stage_completed"; }
    BakerController* Controller() const;
    BakerControllerStrategy* Strategy() const;
    bool IsPlayable() const { return _isPlayable; }
    // The vessel the stage before handed over, while the stage keeps it.
    ITablewareContainer* PrevTablewareContainer() const { return _prevTablewareContainer.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;
    void HideStageComponents() override;

protected:
    void Awake() override;
    void Start() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void OnProgress(float progress, float perfectEnd);
    void OnCompleted();
    void HandOver(ILevelStage* nextStage, std::function<void()> onFinishCallback);

    std::shared_ptr<BakerRecipeStage> _cachedBakerRecipeStage;
    engine::DisposableSlot _updateProgressDisposable;
    engine::Ref<ITablewareContainer> _prevTablewareContainer;
    bool _isPlayable = false;
};

// Where the dial stood when it stopped: its curved progress against the
// plain window bounds the dial draws (closed, perfect first).
QteJudgement JudgeBake(ReleaseInTimeEvent& event);
// The pie's doneness and over-fry at a curved progress, with the perfect
// window ending at perfectEnd: the doneness reaches 1 there and the over-fry
// rises to 1 at the end; each 0..1, whatever the window.
struct BakeLook {
    std::optional<float> doneness;
    std::optional<float> overfried;
};
BakeLook BakeProgress(float progress, float perfectEnd);

}  // namespace kitchen
