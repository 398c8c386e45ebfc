/*
 * Runs the bead-sort puzzle from level build to the request for the next stage. Initialize draws
 * the board and its bead templates; StartStateInternal switches to the stage's physics settings
 * and moves the camera; OnCameraArrived wires the listeners, activates the board and, once the
 * beads are spawned and the bottle is in place, gives the bottle to the player. The board's finish
 * report leads to OnCompleted, which closes the box on a timer. Three flags carry state between
 * these steps: _playable from Prepare, _completed from the board's report, and _physicsSaved while
 * the engine runs on the stage's settings.
 */
#include "stations/serving/bead_sort/bead_sort_level_stage.h"

#include <span>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

void BeadSortLevelStage::Awake() {
    LevelStage::Awake();
    _currentState.SetValue(State::None);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::BeadSort));
}

// A stage destroyed in the middle of the puzzle would otherwise leave its own physics settings on
// the engine.
void BeadSortLevelStage::OnDestroy() {
    RestorePhysics();
}

void BeadSortLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                    std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _playable = Prepare(recipeStage);
    // When Prepare fails the current board is null, so no board matches and the whole set is
    // deactivated.
    for (const auto& board : containerSet)
        if (BeadSortContainersSet* b = board.Get()) b->GetGameObject()->SetActive(b == _currentBeadSortContainersSet.Get());
}

// Draws at random in turn: a board kind, an info of its record, an ingredient set if the record
// has any, then the templates. A failure returns before a board is initialised, and
// StartStateInternal later turns the false into a skipped stage.
bool BeadSortLevelStage::Prepare(const std::shared_ptr<IRecipeStage>& recipeStage) {
    _cachedBeadSortRecipeStage = std::dynamic_pointer_cast<BeadSortRecipeStage>(recipeStage);
    _currentBeadSortContainersSet = nullptr;
    if (!_cachedBeadSortRecipeStage) {
        engine::Log::Error("BeadSortLevelStage: the recipe stage is not a bead sort's; the stage is skipped");
        return false;
    }
    const std::vector<BeadSortTypes::Info>& types = RecipeManager::Instance()->RandomData().beadSortTypes.types;
    if (types.empty()) {
        engine::Log::Error("BeadSortLevelStage: the recipe data lists no bead-sort board kinds; the stage is skipped");
        return false;
    }
    const BeadSortTypes::Info drawn = ArrayExtention::RandomObject(types);
    const std::vector<BeadSortRecipeSettings>& records = _cachedBeadSortRecipeStage->settings;
    // Type and key must both match, so two records for the same board type are told apart by their
    // key.
    auto record = std::find_if(records.begin(), records.end(), [&drawn](const BeadSortRecipeSettings& s) {
        return s.type == drawn.beadSortContainersSetType && s.key == drawn.key;
    });
    if (record == records.end()) {
        engine::Log::Error("BeadSortLevelStage: no bead-sort record for " + EnumToString(drawn.beadSortContainersSetType) +
                           " \"" + drawn.key + "\"; the stage is skipped");
        return false;
    }
    _currentBeadSortRecipeSettings = *record;
    _cachedBeadSortRecipeInfo = ArrayExtention::RandomObject(record->infos);
    for (const auto& board : containerSet)
        if (board && board->ContainersSetType() == record->type) {
            _currentBeadSortContainersSet = board;
            break;
        }
    BeadSortContainersSet* board = _currentBeadSortContainersSet.Get();
    if (!board) {
        engine::Log::Error("BeadSortLevelStage: the stage has no board of the kind " + EnumToString(record->type) +
                           "; the stage is skipped");
        return false;
    }
    // Held by value, because the draw below erases from it and must not shrink the recipe's own
    // lists.
    std::vector<RecipeObjectLink> source = record->objectsSets.empty()
                                               ? _cachedBeadSortRecipeStage->ingredients
                                               : ArrayExtention::RandomObject(record->objectsSets).ingredients;
    std::vector<engine::GameObject*> templates;
    // Draws without putting back, so one entry is not picked twice: a count of 3 over 5 links
    // takes three of them, over 2 links it stops after two. A link whose template does not load
    // still uses up a turn, so the board may get fewer templates than the count.
    for (int k = 0; k < _cachedBeadSortRecipeInfo.ingredientsTypesCount && !source.empty(); ++k) {
        const int index = engine::Random::Range(0, static_cast<int>(source.size()));
        RecipeObjectLink link = source[static_cast<size_t>(index)];
        source.erase(source.begin() + index);
        if (engine::GameObject* t = link.LoadTemplate()) templates.push_back(t);
    }
    board->HideProgressBars(true);
    board->Initialize(_currentBeadSortRecipeSettings, templates);
    return true;
}

void BeadSortLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    // A stage that cannot be played still reports its start as finished and then asks for the next
    // one, so the level does not stall here. Prepare has logged its own errors already; a missing
    // bottle is first noticed at this point.
    if (!_playable || !ContainersSet() || !Bottle()) {
        if (_playable) engine::Log::Error("BeadSortLevelStage: the stage has no bottle; the stage is skipped");
        onFinishCallback();
        StartNextStageAfter(finishDelay);
        return;
    }
    // The engine's current settings have to be stored before ApplySettings replaces them. The flag
    // then tells RestorePhysics that there is something to put back.
    physicsHandler.SetDefaultSettings(engine::Physics::GetSettings());
    _physicsSaved = true;
    physicsHandler.ApplySettings();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    _currentState.SetValue(State::Prepare);
    // The camera move ends later, so the callback holds a Ref and checks it instead of capturing a
    // bare pointer to the stage.
    engine::Ref<BeadSortLevelStage> self(this);
    TranslateCamera(!prevStage, [self, done = std::move(onFinishCallback)] {
        if (BeadSortLevelStage* stage = self.Get()) stage->OnCameraArrived(done);
    });
}

void BeadSortLevelStage::OnCameraArrived(std::function<void()> onFinishCallback) {
    BeadSortContainersSet* board = ContainersSet();
    BeadSortBottle* tool = Bottle();
    // Listening before the board starts counting: a board solved as it
    // stands reports as soon as it is activated.
    board->OnFinishCallback().AddListener([this] { OnCompleted(); }, this);
    for (BeadSortContainer* container : board->ActiveContainers())
        container->FillingProgress().Subscribe([this](const float&) { UpdateProgress(); }).AddTo(this);
    // May call OnCompleted before it returns, which is why _completed is tested next: a board
    // solved at once needs no beads, bottle or input.
    board->Activate();
    engine::Ref<BeadSortLevelStage> self(this);
    if (!_completed) {
        board->ShowProgressBar(false);
        tool->Initialize(board->GetTransform());
        // The bottle starts on the colour of a randomly chosen active container, so it has a valid
        // id before the player picks one.
        if (BeadSortContainer* first = ArrayExtention::RandomObject(board->ActiveContainers()))
            tool->SetActiveObjectsID(first->ObjectsId(), &first->CurrentColor());
        // Spawning, the bottle's move and the handover to the player are chained callbacks. The
        // stage may be gone or completed by the time one runs, so both check again before touching
        // the bottle. Input is connected last, once the bottle stands in its working pose.
        board->SpawnAllObjects([self](const std::vector<engine::Ref<engine::GameObject>>&) {
            BeadSortLevelStage* stage = self.Get();
            if (!stage || stage->_completed || !stage->Bottle()) return;
            stage->Bottle()->MoveTo(stage->finishBottleTransform.Get(), [self] {
                BeadSortLevelStage* s = self.Get();
                if (!s || s->_completed || !s->Bottle()) return;
                s->_currentState.SetValue(State::Prepared);
                if (PlayerController* player = s->CachedPlayerController()) {
                    IInteractable* pointer[] = {s->Bottle()};
                    player->AddListeners(std::span<IInteractable* const>(pointer));
                }
                s->Bottle()->StartInteract();
            });
        });
    }
    // Reports the start as finished one frame later, without waiting for the beads or the bottle,
    // and also when the board was solved on activation.
    engine::Rx::NextFrame()
        .Subscribe([done = std::move(onFinishCallback)] {
            if (done) done();
        })
        .AddTo(this);
}

// The stage's progress is the mean over the active containers: fillings of 1, 0.5 and 0 give 0.5.
// With no active container it is 0, which also avoids a division by zero.
void BeadSortLevelStage::UpdateProgress() {
    BeadSortContainersSet* board = ContainersSet();
    const std::vector<BeadSortContainer*> active = board ? board->ActiveContainers() : std::vector<BeadSortContainer*>{};
    float sum = 0.0f;
    for (BeadSortContainer* c : active) sum += c->FillingProgress().Value();
    StageProgress().SetValue(active.empty() ? 0.0f : sum / static_cast<float>(active.size()));
}

void BeadSortLevelStage::OnCompleted() {
    // A repeated report would start the timers again and ask for the next stage twice.
    if (_completed) return;
    _completed = true;
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    BeadSortContainersSet* board = ContainersSet();
    if (board) {
        board->Deactivate();
        board->HideProgressBars(false);
    }
    BeadSortBottle* tool = Bottle();
    if (tool) {
        tool->StopInteract();
        tool->Deactivate();
    }
    // The exit point is fixed now, 300 units back along z from where the bottle stands, and used
    // when the timer fires.
    const engine::Vector3 exit =
        tool ? tool->GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.0f, -300.0f) : engine::Vector3(0.0f);
    engine::Ref<BeadSortLevelStage> self(this);
    engine::Rx::Timer(removeBottleDelay)
        .Subscribe([self, exit] {
            if (BeadSortLevelStage* stage = self.Get(); stage && stage->Bottle()) stage->Bottle()->MoveTo(exit, nullptr);
        })
        .AddTo(this);
    // Runs beside the bottle's timer, not after it; both delays count from the moment of
    // completion.
    engine::Rx::Timer(closeBoxDelay)
        .Subscribe([self] {
            BeadSortLevelStage* stage = self.Get();
            BeadSortContainersSet* box = stage ? stage->ContainersSet() : nullptr;
            if (!box) return;
            box->CloseBox([self] {
                BeadSortLevelStage* s = self.Get();
                if (!s) return;
                s->RestorePhysics();
                Level* level = s->CachedLevel();
                // The level may have moved on while the box was closing; asking again then would
                // skip a stage.
                if (level && level->CurrentLevelStage().Value() == s) s->StartNextStageAfter(s->finishDelay);
            });
        })
        .AddTo(this);
}

// Clearing the flag first makes repeated calls harmless: completion, finish and destruction can
// each come here, and just the first one after a save has an effect.
void BeadSortLevelStage::RestorePhysics() {
    if (!_physicsSaved) return;
    _physicsSaved = false;
    physicsHandler.ReturnDefaultSettings();
}

void BeadSortLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // The general next button may end the puzzle unsolved.
    RestorePhysics();
    onFinishCallback();
}

}  // namespace kitchen
