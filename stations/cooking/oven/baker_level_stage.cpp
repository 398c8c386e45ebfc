/*
 * Runs one bake from setup to hand-over. Initialize draws the timing preset and sets _isPlayable
 * only when oven, dial and preset are all there; the later steps lean on that flag. Once the
 * camera arrives, StartStateInternal subscribes to the strategy's event, whose curved progress
 * browns the pie through OnProgress and whose completion reaches OnCompleted for scoring.
 * FinishStateInternal then opens the door, takes the pan out and leaves the rest to HandOver, each
 * step started by the callback of the one before. Those callbacks hold engine::Ref handles and
 * look them up again, because the scene can go away while they wait.
 */
#include "stations/cooking/oven/baker_level_stage.h"

#include <algorithm>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "core/tableware/hand_over_path.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "stations/cooking/timing/timed_device_stage.h"
#include "stations/cooking/dough/dough_container.h"

namespace kitchen {

QteJudgement JudgeBake(ReleaseInTimeEvent& event) {
    if (!event.Desc() || event.Desc()->generalDuration <= 0.0f) return QteJudgement::Miss;
    const float v = event.RelativeCurvedProgress().Value();
    if (event.RelativePerfectTimeDelay() <= v && v <= event.RelativePerfectTimeDuration())
        return QteJudgement::Perfect;
    if (event.RelativeCorrectTimeDelay() <= v && v <= event.RelativeCorrectTimeDuration())
        return QteJudgement::Correct;
    return QteJudgement::Miss;
}

// An empty field tells OnProgress to leave that value of the grill as it is. With perfectEnd at
// 0.8, progress 0.4 gives doneness 0.5 and no over-fry, while progress 0.9 gives over-fry 0.5 and
// no doneness.
BakeLook BakeProgress(float progress, float perfectEnd) {
    BakeLook look;
    auto overfried = [&] {
        // A perfect window that lasts to the end leaves no room to char, and the division would be
        // by zero.
        return perfectEnd >= 1.0f ? 0.0f
                                  : std::clamp((progress - perfectEnd) / (1.0f - perfectEnd), 0.0f, 1.0f);
    };
    // Without this case doneness would stay empty for the whole bake, since a progress of 0 or
    // more is never below such a bound.
    if (perfectEnd <= 0.0f) {
        look.doneness = 1.0f;
        look.overfried = overfried();
    } else if (progress < perfectEnd) {
        look.doneness = std::clamp(progress / perfectEnd, 0.0f, 1.0f);
    } else {
        look.overfried = overfried();
    }
    return look;
}

BakerController* BakerLevelStage::Controller() const {
    kitchen::Baker* oven = baker.Get();
    return oven ? oven->GetComponent<BakerController>() : nullptr;
}

BakerControllerStrategy* BakerLevelStage::Strategy() const {
    BakerController* controller = Controller();
    return controller ? controller->Strategy() : nullptr;
}

void BakerLevelStage::Awake() {
    LevelStage::Awake();
    timed_device_stage::RememberHome(baker.Get(), bakerTransform.Get());
    if (IngameRoundProgressBar* bar = ingameProgressBar.Get()) bar->Hide(true, true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Baker));
}

void BakerLevelStage::Start() {
    // A stage that has already left None may have had its overlay switched on by
    // StartStateInternal, so only an untouched one hides it here.
    if (CurrentState().Value() != LevelBehaviourState::None) return;
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
}

void BakerLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                 ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedBakerRecipeStage = std::dynamic_pointer_cast<BakerRecipeStage>(recipeStage);
    // Cleared up front so that each early return below leaves the stage unplayable, even after an
    // earlier successful Initialize.
    _isPlayable = false;
    // Only a pie pan goes into the oven; any other vessel keeps its content.
    if (!dynamic_cast<DoughContainer*>(prev ? prev->TablewareContainer() : nullptr)) {
        engine::Log::Warning(
            "BakerLevelStage: the stage before the oven hands over no pie pan; the oven bakes empty");
        SetTablewareContainer(nullptr);
    }
    if (!_cachedBakerRecipeStage) {
        engine::Log::Error(
            "BakerLevelStage: the recipe stage is not an oven's; the stage completes unscored");
        // An empty recipe keeps the pointer valid: the unscored path in StartStateInternal still
        // reads finishDelay through it.
        _cachedBakerRecipeStage = std::make_shared<BakerRecipeStage>();
        return;
    }
    const std::optional<ReleaseInTimeEventDesc> desc = timed_device_stage::DrawPreset(
        _cachedBakerRecipeStage->releaseInTimeEvents.LoadTemplate(), "BakerLevelStage", "oven");
    if (!desc) return;
    BakerControllerStrategy* strategy = Strategy();
    if (!strategy || !ingameProgressBar) {
        engine::Log::Error(
            "BakerLevelStage: no oven with its controller and dial; the stage completes unscored");
        return;
    }
    // The dial first, so the bake can also complete by running out.
    strategy->_ingameProgressBar = ingameProgressBar;
    strategy->SetReleaseInTimeEvent(*desc);
    // Set last, because StartStateInternal dereferences the strategy's event on the strength of
    // this flag.
    _isPlayable = true;
}

void BakerLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    if (HandPlace* place = handPlace.Get()) place->CreateEquippedKnifeHand(contentItems);
}

void BakerLevelStage::HideStageComponents() {
    LevelStage::HideStageComponents();
    if (IngameRoundProgressBar* bar = ingameProgressBar.Get()) bar->GetGameObject()->SetActive(false);
}

// Resets at once but leaves the bake itself to the camera's callback, so the oven and dial are not
// started while the view is still travelling. An unplayable stage reports its start first and then
// schedules the next stage after finishDelay.
void BakerLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    StageProgress().SetValue(0.0f);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    ITablewareContainer* prev = prevStage ? prevStage->TablewareContainer() : nullptr;
    // Any other vessel is forgotten here, which later makes FinishStateInternal finish at once
    // instead of opening the oven.
    _prevTablewareContainer = dynamic_cast<DoughContainer*>(prev) ? prev : nullptr;
    engine::Ref<BakerLevelStage> self(this);
    TranslateCamera(!prevStage, [self, done = std::move(onFinishCallback)] {
        BakerLevelStage* stage = self.Get();
        if (!stage) return;
        BakerController* controller = stage->Controller();
        BakerControllerStrategy* strategy = stage->Strategy();
        if (!stage->_isPlayable || !controller || !strategy) {
            done();
            stage->StartNextStageAfter(stage->_cachedBakerRecipeStage->finishDelay);
            return;
        }
        if (engine::GameObject* bars = stage->barsRoot.Get()) bars->SetActive(true);
        if (IngameRoundProgressBar* bar = stage->ingameProgressBar.Get())
            bar->GetGameObject()->SetActive(true);
        if (PlayerController* player = stage->CachedPlayerController()) {
            IInteractable* pointer[] = {controller};
            player->AddListeners(std::span<IInteractable* const>(pointer));
        }
        controller->StartInteract();
        ReleaseInTimeEvent& event = *strategy->GetReleaseInTimeEvent();
        if (auto* pan = dynamic_cast<DoughContainer*>(stage->_prevTablewareContainer.Get())) {
            // The grill gets the pie before progress is subscribed, as OnProgress writes the
            // browning to the grill and not to the pan.
            if (Grill* grill = controller->Grill()) grill->AddGrillable(pan->PieGrillable());
            pan->BakePie(event.Desc()->generalDuration);
        }
        const float perfectEnd = event.RelativeCurvedPerfectTimeDuration();
        if (kitchen::Baker* oven = stage->baker.Get()) oven->StartWork();
        // Kept in a slot so that OnCompleted can end the browning at the stop while the stage
        // itself lives on.
        stage->_updateProgressDisposable.Set(event.RelativeCurvedProgress()
                                                 .Subscribe([self, perfectEnd](float p) {
                                                     if (BakerLevelStage* s = self.Get())
                                                         s->OnProgress(p, perfectEnd);
                                                 })
                                                 .AddTo(stage));
        strategy->OnQuickTimeEventsCompleted().AddListener(
            [self] {
                if (BakerLevelStage* s = self.Get()) s->OnCompleted();
            },
            stage);
        done();
    });
}

void BakerLevelStage::OnProgress(float progress, float perfectEnd) {
    StageProgress().SetValue(progress);
    BakerController* controller = Controller();
    Grill* grill = controller ? controller->Grill() : nullptr;
    if (!grill) return;
    const BakeLook look = BakeProgress(progress, perfectEnd);
    if (look.doneness) grill->SetGrillProgress(*look.doneness);
    if (look.overfried) grill->SetOverfriedProgress(*look.overfried);
}

// Reached by a tap and by the window running out alike. The subscription, the player's input and
// the oven are shut down before the level check, so they stop even when nothing is scored.
void BakerLevelStage::OnCompleted() {
    _updateProgressDisposable.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (kitchen::Baker* oven = baker.Get()) oven->StopWork();
    Level* level = CachedLevel();
    BakerControllerStrategy* strategy = Strategy();
    // A stop that comes once the level's result is settled scores nothing.
    if (!level || !strategy || level->CurrentState().Value() != Level::State::GamePlay) return;
    const BakerRecipeStage& recipe = *_cachedBakerRecipeStage;
    timed_device_stage::ScoreStop(*level, JudgeBake(*strategy->GetReleaseInTimeEvent()), recipe, Rating(),
                                  LevelStageNegativeRatingType::OvenQte);
    // Looked at again after scoring: if the level now stands on another stage, scheduling a next
    // one from here would move it on once too often.
    if (level->CurrentLevelStage().Value() != this) return;
    if (BakerController* controller = Controller()) controller->StopInteract();
    StartNextStageAfter(recipe.finishDelay);
}

// Each exit calls the callback, also when the pan, the oven or the stage has gone, since the level
// waits for it before going on.
void BakerLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
    auto* pan = dynamic_cast<DoughContainer*>(_prevTablewareContainer.Get());
    kitchen::Baker* oven = baker.Get();
    // Nothing baked inside to take out: the level must not wait on the oven.
    if (!pan || !oven) {
        onFinishCallback();
        return;
    }
    pan->PreparePie();
    pan->RemoveDough(this);
    engine::Ref<BakerLevelStage> self(this);
    engine::Ref<ILevelStage> next(nextStage);
    oven->Open([self, next, done = std::move(onFinishCallback)] {
        BakerLevelStage* stage = self.Get();
        kitchen::Baker* o = stage ? stage->baker.Get() : nullptr;
        if (!stage || !o) {
            done();
            return;
        }
        o->TakeTablewareContainerOut(stage->_prevTablewareContainer.Get(), [self, next, done] {
            BakerLevelStage* s = self.Get();
            if (!s) {
                done();
                return;
            }
            s->SetTablewareContainer(s->_prevTablewareContainer.Get());
            s->HandOver(next.Get(), done);
        });
    });
}

// Sends the camera and the pan towards the receiver, moves the content over on arrival and then
// lets the pan leave. The finish is reported after the transfer but before the pan's departure, so
// the level does not wait for that last move.
void BakerLevelStage::HandOver(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    ITablewareContainer* pan = _prevTablewareContainer.Get();
    ITablewareContainer* receiver = nextStage ? nextStage->TablewareContainer() : nullptr;
    // With no vessel to fill the pan stays out of the oven.
    if (!pan || !receiver) {
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    engine::Ref<ITablewareContainer> carried(pan);
    // A receiver that is not a TablewareContainer leaves this empty; the pan still travels, and
    // arrive then finishes without moving any content.
    engine::Ref<kitchen::TablewareContainer> target(dynamic_cast<kitchen::TablewareContainer*>(receiver));
    auto arrive = [carried, target, done = std::move(onFinishCallback)] {
        ITablewareContainer* p = carried.Get();
        kitchen::TablewareContainer* t = target.Get();
        if (!p || !t) {
            done();
            return;
        }
        t->PutObjectsFromTablewareContainer(p, [carried, done] {
            done();
            // Looked up again because the callback just called may have torn the pan down.
            ITablewareContainer* away = carried.Get();
            if (!away) return;
            away->TranslateTo(away->Position() + away->RemoveOffset(), TransformType::Unload,
                              away->RemoveTranslateSettings(), [carried] {
                                  if (auto* gone = dynamic_cast<kitchen::TablewareContainer*>(carried.Get()))
                                      gone->GetGameObject()->SetActive(false);
                              });
        });
    };
    const std::vector<engine::Transform*> path = HandOverPath(
        useBezier, {baker ? baker->UnloadTransform() : nullptr, additionalTranslateTransform.Get()},
        receiver->UnloadContainerTransform());
    pan->TranslateTo(path, TransformType::Unload, translateSettings, std::move(arrive));
}

}  // namespace kitchen
