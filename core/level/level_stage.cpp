/*
 * Takes a stage through Starting and Started, then Finishing and Finished, with the station's own
 * step running between each pair; ClearStage brings the state back to None. A step may call back
 * frames later, so each completion holds a Ref and looks the stage up again. The flags _isStarted
 * and _isFinished, not the reactive state, decide which calls are accepted. Camera moves, the
 * penalty and the timed advance rely on the level cached by Initialize, and the state needs Awake
 * to have run.
 */
#include "core/level/level_stage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/level/level.h"
#include "core/level/level_stage_kinds.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_book.h"
#include "core/sdk/plovix_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"

namespace kitchen {

void LevelStage::Awake() {
    // Copying a Run copies nothing, so a cloned stage has null pointers here until it makes its
    // own properties. CurrentState and StageProgress dereference them unchecked.
    run_.currentState = std::make_shared<engine::ReactiveProperty<LevelBehaviourState>>(LevelBehaviourState::None);
    run_.stageProgress = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
}

Level* LevelStage::CachedLevel() const {
    // Only Initialize writes this field, and it stores a Level, so the downcast holds.
    return static_cast<Level*>(_cachedLevel.Get());
}

PlayerController* LevelStage::CachedPlayerController() const {
    return static_cast<PlayerController*>(_cachedPlayerController.Get());
}

void LevelStage::SetTablewareContainer(ITablewareContainer* container) {
    tablewareContainer = dynamic_cast<kitchen::TablewareContainer*>(container);
}

void LevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                            ILevelStage* /*prev*/, ILevelStage* /*next*/) {
    _cachedLevel = level;
    _cachedRecipe = std::move(recipe);
    _cachedBaseRecipeStage = std::move(recipeStage);
    _cachedRatingController = level ? level->RatingController() : nullptr;
}

void LevelStage::SetPlayerController(PlayerController* playerController) {
    _cachedPlayerController = playerController;
}

const char* LevelStage::InterstitialPlace() const {
    const LevelStageKind* kind = FindLevelStageKind(StageType());
    return kind ? kind->interstitialPlace : nullptr;
}

void LevelStage::StartStage(ILevelStage* prevStage, ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    // A completed finish clears _isStarted but does not touch _isFinished, so testing both also
    // turns away a stage that has already been played.
    if (_isStarted || _isFinished) return;
    // Set before any event or step runs, so a listener that calls StartStage again is turned away.
    _isStarted = true;
    _prevLevelStage = prevStage;
    _nextLevelStage = nextStage;
    CurrentState().SetValue(LevelBehaviourState::Starting);
    if (prevStage && prevStage->TablewareContainer()) prevStage->TablewareContainer()->RemoveTriggerEventsListeners();
    if (ITablewareContainer* own = TablewareContainer()) {
        own->RemoveTriggerEventsListeners();
        own->IgnoreCollisionForAllCookedObjects(false);
    }
    onStageEnter.Invoke();
    // The completion below releases input with this same stage, so a start step has to call back
    // or that release is not reached.
    GUIManager::InputDisable(this);
    engine::Ref<LevelStage> self(this);
    StartStateInternal(prevStage, [self, onFinishCallback = std::move(onFinishCallback)] {
        LevelStage* stage = self.Get();
        // A stage destroyed while starting ends here, and the caller's callback is not run.
        if (!stage) return;
        // A finish accepted while the stage was starting owns the state and
        // the lock from then on; the late start only reports to its caller.
        if (stage->_isFinished) {
            if (onFinishCallback) onFinishCallback();
            return;
        }
        // Listeners of onStageEntered run before the state reads Started; the caller's callback
        // runs after it does.
        stage->onStageEntered.Invoke();
        stage->CurrentState().SetValue(LevelBehaviourState::Started);
        if (onFinishCallback) onFinishCallback();
        stage->_isFinished = false;
        GUIManager::InputEnable(stage);
    });
}

void LevelStage::FinishStage(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    // _isStarted is set at the top of StartStage, so a finish is accepted even while the start
    // step is still running.
    if (!_isStarted || _isFinished) return;
    _isFinished = true;
    // The penalty comes before the state change and the exit event, so whoever reacts to those
    // reads the lowered result.
    CheckUnsuitableIngredientsExistence();
    CurrentState().SetValue(LevelBehaviourState::Finishing);
    onStageExit.Invoke();
    const char* place = InterstitialPlace();
    // Null and empty places both skip the ad: the ice-cream kind has an empty one, the plate kind
    // a null one.
    if (place && *place) {
        const std::string adPlace = place;
        // The timer runs beside the finish step and nothing waits for it. With the default delay
        // of 0.5, a step lasting two seconds is still running when the ad is asked for. AddTo ties
        // the request to the stage's lifetime.
        engine::Rx::Timer(interstitialDelay)
            .Subscribe([adPlace] { PlovixManager::Instance()->ShowInterstitial(adPlace); })
            .AddTo(this);
    }
    GUIManager::InputDisable(this);
    engine::Ref<LevelStage> self(this);
    FinishStateInternal(nextStage, [self, onFinishCallback = std::move(onFinishCallback)] {
        LevelStage* stage = self.Get();
        if (!stage) return;
        stage->onStageExited.Invoke();
        stage->CurrentState().SetValue(LevelBehaviourState::Finished);
        if (onFinishCallback) onFinishCallback();
        // Cleared after the callback, so the callback still sees IsStarted return true.
        stage->_isStarted = false;
        GUIManager::InputEnable(stage);
    });
}

void LevelStage::ClearStage() {
    engine::Ref<LevelStage> self(this);
    // Only the state goes back to None; the started and finished flags keep their values.
    ClearStateInternal([self] {
        if (LevelStage* stage = self.Get()) stage->CurrentState().SetValue(LevelBehaviourState::None);
    });
}

void LevelStage::CheckUnsuitableIngredientsExistence() {
    RecipeBook::UnsuitableIngredientInfo rule;
    if (!RecipeBook::Instance()->TryGetUnsuitableIngredientInfo(StageType(), rule)) return;
    std::vector<IngredientType> found;
    // The list covers the whole level so far, not this stage alone. If B, A and C were used and
    // the rule forbids A and B, found becomes B, A: order of use, without repeats.
    if (LevelStageRatingController* ratings = _cachedRatingController.Get())
        for (IngredientType used : ratings->UsedIngredients())
            if (std::find(rule.ingredients.begin(), rule.ingredients.end(), used) != rule.ingredients.end() &&
                std::find(found.begin(), found.end(), used) == found.end())
                found.push_back(used);
    if (found.empty()) return;
    if (LevelStageRating* rating = Rating()) {
        auto& unsuitable = rating->UnsuitableIngredients();
        unsuitable.insert(unsuitable.end(), found.begin(), found.end());
        rating->NegativeRatingTypes().push_back(rule.ratingType);
    }
    // Taken off once however many were found, and even when the stage has no rating: a result of
    // 100 with a penalty of 10 becomes 90 for one ingredient or for three.
    if (Level* level = CachedLevel()) level->SetLevelResult(level->LevelResult() - rule.penalty);
}

void LevelStage::MoveCamera(engine::Transform* to, bool immediately, std::function<void()> onFinishCallback) {
    Level* level = CachedLevel();
    CameraController* camera = level ? level->GetCameraController() : nullptr;
    if (!camera) {
        // No camera to move: the move is over, so a stage waiting on it goes on.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    camera->TranslateTo(to, &cameraTranslateSettings, immediately, std::move(onFinishCallback));
}

void LevelStage::TranslateCameraToLoad(bool immediately, std::function<void()> onFinishCallback) {
    MoveCamera(loadingCameraTransform.Get(), immediately, std::move(onFinishCallback));
}

void LevelStage::TranslateCamera(bool immediately, std::function<void()> onFinishCallback) {
    MoveCamera(defaultCameraTransform.Get(), immediately, std::move(onFinishCallback));
}

void LevelStage::TranslateCamera(const engine::Vector3& position, const engine::Quaternion& rotation,
                                 const CameraTranslateSettings& settings, bool immediately,
                                 std::function<void()> onFinishCallback) {
    Level* level = CachedLevel();
    if (CameraController* camera = level ? level->GetCameraController() : nullptr)
        camera->TranslateTo(position, rotation, &settings, immediately, std::move(onFinishCallback));
}

void LevelStage::StartNextStageAfter(float seconds) {
    engine::Ref<LevelStage> self(this);
    engine::Rx::Timer(seconds)
        .Subscribe([self] {
            LevelStage* stage = self.Get();
            Level* level = stage ? stage->CachedLevel() : nullptr;
            // The level may have moved on during the wait, for instance by the next button.
            // Without this comparison the late timer would skip the stage that is now current.
            if (level && level->CurrentLevelStage().Value() == stage) level->StartNextStage();
        })
        .AddTo(this);
}

void LevelStage::SetInitialCameraTransform() {
    MoveCamera(defaultCameraTransform.Get(), true, nullptr);
}

void LevelStage::TryCreateTable(const Table* tableTemplate) {
    engine::Transform* parent = tableParent.Get();
    if (!parent || !tableTemplate) return;
    Table* table = engine::Instantiate<Table>(tableTemplate, parent, false);
    if (!table) return;
    engine::Transform* t = table->GetTransform();
    // Replaces any placement the template carried, so the table lines up with tableParent.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace kitchen
