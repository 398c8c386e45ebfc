#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "core/level/i_level_stage.h"
#include "core/level/level_stage_rating_controller.h"
#include "core/level/table.h"
#include "core/tableware/tableware_container.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"

namespace kitchen {

// The base of every station stage of a level. It owns the protocol all
// stages share: the start and finish sequences with their state changes,
// the UI input lock around them, the interstitial at the stage's place, the
// unsuitable-ingredient penalty and the camera moves. A station supplies its
// kind, its recipe stage and the three internal steps; each step reports
// completion through its callback, on this frame or a later one.
class LevelStage : public engine::Component, public ILevelStage {
public:
    // Authored.
    float width = 10.0f;
    engine::Ref<engine::Transform> tableParent;
    engine::Event<> onStageEnter;
    engine::Event<> onStageExit;
    engine::Event<> onStageEntered;
    engine::Event<> onStageExited;
    engine::Ref<engine::Transform> defaultCameraTransform;
    engine::Ref<engine::Transform> loadingCameraTransform;
    CameraTranslateSettings cameraTranslateSettings;
    engine::Ref<kitchen::TablewareContainer> tablewareContainer;
    float interstitialDelay = 0.5f;

    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    engine::Transform* DefaultCameraTransform() const { return defaultCameraTransform.Get(); }
    engine::Transform* LoadingCameraTransform() const { return loadingCameraTransform.Get(); }
    float Width() const { return width; }
    Level* CachedLevel() const;
    PlayerController* CachedPlayerController() const;

    ITablewareContainer* TablewareContainer() const override { return tablewareContainer.Get(); }
    // Keeps the container only when it is a TablewareContainer; none otherwise.
    void SetTablewareContainer(ITablewareContainer* container);
    ILevelStage* PrevStage() const override { return _prevLevelStage.Get(); }
    ILevelStage* NextStage() const override { return _nextLevelStage.Get(); }
    std::shared_ptr<IRecipe> Recipe() const override { return _cachedRecipe; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedBaseRecipeStage; }
    engine::ReactiveProperty<LevelBehaviourState>& CurrentState() override { return *run_.currentState; }
    engine::ReactiveProperty<float>& StageProgress() override { return *run_.stageProgress; }
    LevelStageRating* Rating() const override { return run_.rating.get(); }
    // Shared with the level's rating controller.
    const std::shared_ptr<LevelStageRating>& SharedRating() const { return run_.rating; }

    // Caches the level, the recipe, the recipe stage and the level's rating
    // controller; the neighbours are for subclasses' own set-up.
    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void SetPlayerController(PlayerController* playerController) override;
    void Customize(const std::vector<engine::Object*>& /*contentItems*/) override {}
    // Stages hide their props while the customer's order is shown.
    virtual void HideStageComponents() {}

    // Ignored once started or finished. Locks UI input, runs the start step
    // and, when it completes, reports Started, calls back and releases the lock.
    void StartStage(ILevelStage* prevStage, ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    // Ignored unless started and not finishing. Applies the unsuitable-
    // ingredient penalty, reports Finishing, asks for the interstitial after
    // interstitialDelay, locks UI input and runs the finish step; its
    // completion reports Finished, calls back and releases the lock.
    void FinishStage(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    // Runs the clear step; its completion returns the state to None.
    void ClearStage();

    void TranslateCameraToLoad(bool immediately, std::function<void()> onFinishCallback) override;
    void TranslateCamera(bool immediately, std::function<void()> onFinishCallback) override;
    void TranslateCamera(const engine::Vector3& position, const engine::Quaternion& rotation,
                         const CameraTranslateSettings& settings, bool immediately,
                         std::function<void()> onFinishCallback);
    void SetInitialCameraTransform() override;

    // A table from the template under tableParent, at its origin; nothing without a tableParent.
    void TryCreateTable(const Table* tableTemplate);
    // Lists the used ingredients that this kind of stage must not get on its
    // rating and lowers the level's result by the rule's penalty once.
    void CheckUnsuitableIngredientsExistence();

    // After the seconds (scaled, ending with the stage), asks the level for
    // the next stage while this one is still the level's current stage.
    void StartNextStageAfter(float seconds);

    // The interstitial place of the kind; none or empty asks for no ad.
    virtual const char* InterstitialPlace() const;

    // The game screen's next button was pressed while this is the level's
    // current stage: true when the stage answered it itself (the cutting
    // board first ends its cut and hands its pieces over), false to have the
    // level advance.
    virtual bool TakeNextButton() { return false; }

protected:
    // Subclasses call this first, then make their rating.
    void Awake() override;
    void SetRating(std::shared_ptr<LevelStageRating> rating) { run_.rating = std::move(rating); }

    virtual void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) = 0;
    virtual void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) = 0;
    virtual void ClearStateInternal(std::function<void()> onFinishCallback) = 0;

private:
    void MoveCamera(engine::Transform* to, bool immediately, std::function<void()> onFinishCallback);

    // Run-time state: a clone starts afresh.
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<LevelBehaviourState>> currentState;
        std::shared_ptr<engine::ReactiveProperty<float>> stageProgress;
        std::shared_ptr<LevelStageRating> rating;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
    bool _isStarted = false;
    bool _isFinished = false;
    engine::Ref<ILevelStage> _prevLevelStage;
    engine::Ref<ILevelStage> _nextLevelStage;
    engine::Ref<engine::Component> _cachedPlayerController;
    engine::Ref<engine::Component> _cachedLevel;
    std::shared_ptr<IRecipe> _cachedRecipe;
    std::shared_ptr<IRecipeStage> _cachedBaseRecipeStage;
    engine::Ref<LevelStageRatingController> _cachedRatingController;
};

}  // namespace kitchen
