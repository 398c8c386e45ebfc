/*
 * Runs a dish from its recipe to its end: InitializeLevel has LevelBuilder make the row of stages,
 * StartLevel starts the first, and StartNextStage hands over from the running stage to the next.
 * Awake must run before these, since it creates the reactive properties they use. The recipe stage
 * index names the stage to start next and moves on only after that stage calls back from its
 * start. One subscription follows the current stage, and its state changes raise the static events
 * and bring the level to LastStageFinishing and Finish.
 */
#include "core/level/level.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/level/level_builder.h"
#include "core/level/level_links.h"
#include "core/recipes/last_ingredients.h"
#include "core/recipes/recipe_new.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

ILevelLinks* Links() {
    return LevelLinks::Current();
}

// std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 0.5 goes
// from "0.500000" to "0.5", and 1 from "1.000000" to "1".
std::string FloatText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void Level::Awake() {
    run_.currentState = std::make_shared<engine::ReactiveProperty<State>>(State::None);
    run_.currentLevelStage = std::make_shared<engine::ReactiveProperty<LevelStage*>>(nullptr);
    ILevelLinks* links = Links();
    if (links) links->ClearLiveIngredients();
    // The seed is the level number, so a level draws from the same random sequence on each run;
    // without links it is 0.
    engine::Random::InitState(links ? links->CurrentLevelNumber() : 0);
}

void Level::OnDestroy() {
    _levelStageCompositeDisposable.Dispose();
    if (ILevelLinks* links = Links()) links->ClearLiveIngredients();
}

void Level::InitializeLevel(std::shared_ptr<IRecipe> recipe, CameraController* newCameraController,
                            PlayerController* newPlayerController) {
    _cameraController = newCameraController;
    _playerController = newPlayerController;
    // Must come before the build, which adds the new stages' ratings to this same controller.
    if (LevelStageRatingController* ratings = RatingController()) ratings->Clear();
    _currentRecipe = std::move(recipe);
    _currentRecipeStageIndex = 0;

    const std::vector<engine::Object*> customization = CollectCustomization();
    KitchenTables tables;
    ILevelLinks* links = Links();
    if (!links || !links->TryGetKitchenTables(customization, tables)) {
        engine::Log::Error("Failed to find KitchenShopItem in customization");
        return;
    }

    LevelBuilder builder(levelStageInfos, tables.common, tables.customer);
    run_.stages.clear();
    for (LevelStage* stage : builder.Build(_currentRecipe, this, GetTransform())) run_.stages.emplace_back(stage);
    for (LevelStage* stage : CurrentLevelStages()) {
        if (!stage) continue;
        stage->SetPlayerController(newPlayerController);
        stage->Customize(customization);
    }
    CurrentState().SetValue(State::Initialized);
}

std::vector<engine::Object*> Level::CollectCustomization() {
    ILevelLinks* links = Links();
    return links ? links->CollectCustomization() : std::vector<engine::Object*>{};
}

void Level::StartLevel() {
    // Starting the stage before announcing GamePlay lets listeners of that state find the current
    // stage already set. If it is still null afterwards, nothing could be started.
    StartNextStage();
    CurrentState().SetValue(State::GamePlay);
    if (!CurrentLevelStage().Value()) FinishEmptyLevel();
}

void Level::FinishEmptyLevel() {
    engine::Log::Error("Level has no stage to play; it finishes at once");
    CurrentState().SetValue(State::Finish);
}

void Level::StartNextStage() {
    if (!_currentRecipe) return;
    LevelStage* stage = nullptr;
    if (TyrGetLevelStage(_currentRecipeStageIndex, stage)) {
        engine::Ref<Level> self(this);
        // The index moves in the callback, so a refused start leaves it unchanged. The Ref covers
        // a level destroyed before the stage answers.
        TryStartStage(stage, [self](bool started) {
            if (started && self) ++self->_currentRecipeStageIndex;
        });
        return;
    }
    // An index still inside the row means that its stage was destroyed, and the request does
    // nothing. Past the end, the running stage is finished with null for its successor.
    if (_currentRecipeStageIndex < static_cast<int>(run_.stages.size())) return;
    if (LevelStage* current = CurrentLevelStage().Value()) current->FinishStage(nullptr, [] {});
}

void Level::TryStartStage(LevelStage* stage, std::function<void(bool)> callback) {
    if (!stage) return;
    LevelStage* current = CurrentLevelStage().Value();
    if (!current) {
        StartStage(stage, std::move(callback));
        return;
    }
    if (!current->IsFinished()) {
        engine::Ref<Level> self(this);
        engine::Ref<LevelStage> next(stage);
        // The next stage starts only from this callback, once the running one has finished, and
        // only if both the level and the next stage still exist.
        current->FinishStage(stage, [self, next, callback = std::move(callback)]() mutable {
            if (self && next) self->StartStage(next.Get(), std::move(callback));
        });
        return;
    }
    if (callback) callback(false);
}

void Level::StartStage(LevelStage* stage, std::function<void(bool)> callback) {
    if (stage->IsStarted()) {
        if (callback) callback(false);
        return;
    }
    LevelStage* next = nullptr;
    // The index has not moved yet, so the neighbour is at index + 1. In a row of three, starting
    // stage 0 passes stage 1, while starting stage 2 finds nothing and passes null.
    TyrGetLevelStage(_currentRecipeStageIndex + 1, next);
    LevelStage* previous = CurrentLevelStage().Value();
    stage->StartStage(previous, next, [callback = std::move(callback)] {
        if (callback) callback(true);
    });
    CurrentLevelStage().SetValue(stage);
    SubscribeStage(stage);
}

bool Level::TyrGetLevelStage(int index, LevelStage*& stage) const {
    stage = nullptr;
    if (index < 0 || index >= static_cast<int>(run_.stages.size())) return false;
    stage = run_.stages[static_cast<size_t>(index)].Get();
    return stage != nullptr;
}

void Level::SubscribeStage(LevelStage* stage) {
    _levelStageCompositeDisposable.Dispose();
    engine::Ref<Level> self(this);
    engine::Ref<LevelStage> watched(stage);
    _levelStageCompositeDisposable.Set(stage->CurrentState().Subscribe([self, watched](const LevelBehaviourState& s) {
        if (self && watched) self->OnStageState(watched.Get(), s);
    }));
}

void Level::OnStageState(LevelStage* stage, LevelBehaviourState state) {
    switch (state) {
        case LevelBehaviourState::Started:
            OnLevelStageStarted.Invoke(stage);
            break;
        case LevelBehaviourState::Finishing:
            // A stage without a successor is the last one: the level enters LastStageFinishing
            // here and Finish only when the stage reports Finished.
            if (!stage->NextStage()) CurrentState().SetValue(State::LastStageFinishing);
            break;
        case LevelBehaviourState::Finished:
            OnStageFinished(stage);
            break;
        case LevelBehaviourState::None:
        case LevelBehaviourState::Starting:
            break;
    }
}

void Level::OnStageFinished(LevelStage* stage) {
    OnLevelStageFinished.Invoke(stage);
    // Cleared after the event above, so that its listeners run before the last ingredients are
    // dropped.
    LastIngredients::Clear();
    if (const auto* generated = dynamic_cast<const RecipeNew*>(_currentRecipe.get()))
        if (ILevelLinks* links = Links()) links->OpenIngredient(generated->UnlockIngredient());
    if (!stage->NextStage()) CurrentState().SetValue(State::Finish);
}

void Level::SetLevelResult(float value) {
    _levelResult = std::clamp(value, 0.0f, 1.0f);
    engine::Log::Warning("LevelResult = " + FloatText(_levelResult));
}

float Level::TotalLevelResult() const {
    return std::clamp(_levelResult, 0.0f, 1.0f);
}

void Level::SetCoinsReward(int value) {
    _coinsReward = value;
    engine::Log::Warning("CoinsReward = " + std::to_string(value));
}

void Level::HideStageComponents() {
    for (LevelStage* stage : CurrentLevelStages())
        if (stage) stage->HideStageComponents();
}

void Level::CreateIngredientsOptimizer() {
    if (_ingredientsOptimizer || !ingredientsOptimizerTemplate) return;
    _ingredientsOptimizer = engine::Instantiate(ingredientsOptimizerTemplate.Get(), GetTransform(), false);
}

void Level::DestroyIngredientsOptimizer() {
    if (engine::GameObject* optimizer = _ingredientsOptimizer.Get()) engine::Destroy(optimizer);
    // Resetting the reference lets CreateIngredientsOptimizer make a new batcher later.
    _ingredientsOptimizer = nullptr;
}

// Destroyed stages stay in the list as null, which keeps positions equal to stage indices; callers
// must check each entry.
std::vector<LevelStage*> Level::CurrentLevelStages() const {
    std::vector<LevelStage*> stages;
    for (const auto& stage : run_.stages) stages.push_back(stage.Get());
    return stages;
}

}  // namespace kitchen
