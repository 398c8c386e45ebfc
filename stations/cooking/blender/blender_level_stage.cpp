/*
 * Carries the blending stage from the camera move to the pour. Initialize marks the stage playable
 * only when it has a preset, a controller and a liquid; StartStateInternal then either wires up
 * input, progress and completion, or just schedules the next stage. OnBlendComplete scores the
 * fill and schedules the next stage, and FinishStateInternal moves the jug to the receiver and
 * pours. The callbacks that run later hold Ref handles and test them, since the stage or the jug
 * may be gone by then.
 */
#include "stations/cooking/blender/blender_level_stage.h"

#include <vector>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "core/tableware/hand_over_path.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "stations/cooking/timing/timed_device_stage.h"

namespace kitchen {

// The perfect band wins where the two overlap: with perfect 0.6 to 0.7 and correct 0.5 to 0.8, a
// fill of 0.65 is Perfect, 0.55 is Correct and 0.4 is Miss. A jug without a liquid is judged as a
// fill of 0.
QteJudgement JudgeBlend(const kitchen::Blender& blender) {
    const kitchen::LiquidController* liquid = blender.LiquidController();
    const float fill = liquid ? liquid->FillAmount() : 0.0f;
    if (blender.PerfectSpaceFactor().ContainsValue(fill)) return QteJudgement::Perfect;
    if (blender.CorrectSpaceFactor().ContainsValue(fill)) return QteJudgement::Correct;
    return QteJudgement::Miss;
}

// Looks the component up on the jug's own object at each call; the result is null when the jug or
// the component is absent, so callers test it.
BlenderController* BlenderLevelStage::Controller() const {
    kitchen::Blender* jug = blender.Get();
    return jug ? jug->GetComponent<BlenderController>() : nullptr;
}

void BlenderLevelStage::Awake() {
    LevelStage::Awake();
    timed_device_stage::RememberHome(blender.Get(), blenderTransform.Get());
    if (IngameProgressBar* bar = ingameProgressBar.Get()) bar->Hide(true, true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::BlenderStage));
}

void BlenderLevelStage::Start() {
    // A stage that has already left the None state may have shown its bars, and hiding them here
    // would undo that.
    if (CurrentState().Value() != LevelBehaviourState::None) return;
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
}

void BlenderLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                   std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                   ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedBlenderRecipeStage = std::dynamic_pointer_cast<BlenderRecipeStage>(recipeStage);
    // Cleared before the checks, so that each early return below leaves the stage unplayable even
    // if an earlier Initialize succeeded.
    _isPlayable = false;
    if (!_cachedBlenderRecipeStage) {
        engine::Log::Error(
            "BlenderLevelStage: the recipe stage is not a blender's; the stage completes unscored");
        // An empty recipe stage takes its place because StartStateInternal reads finishDelay
        // through this pointer without a null test.
        _cachedBlenderRecipeStage = std::make_shared<BlenderRecipeStage>();
        return;
    }
    const std::optional<ReleaseInTimeEventDesc> desc = timed_device_stage::DrawPreset(
        _cachedBlenderRecipeStage->releaseInTimeEvents.LoadTemplate(), "BlenderLevelStage", "hold");
    if (!desc) return;
    BlenderController* controller = Controller();
    if (!controller || !blender->LiquidController()) {
        engine::Log::Error(
            "BlenderLevelStage: no jug with its controller and liquid; the stage completes unscored");
        return;
    }
    // The bar goes in before the event: SetReleaseInTimeEvent binds the event to whichever bar the
    // controller holds at that moment.
    controller->SetProgressBar(ingameProgressBar.Get());
    controller->SetReleaseInTimeEvent(_cachedBlenderRecipeStage->finishDelay, *desc);
    _isPlayable = true;
}

void BlenderLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    StageProgress().SetValue(0.0f);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    kitchen::Blender* jug = blender.Get();
    if (jug) {
        jug->SetObjectsDrag();
        jug->SetState(TablewareContainerState::Default);
    }
    engine::Ref<BlenderLevelStage> self(this);
    TranslateCamera(!prevStage, [self, done = std::move(onFinishCallback)] {
        BlenderLevelStage* stage = self.Get();
        if (!stage) return;
        // The start is reported before the playable test, so an unplayable stage also counts as
        // started before it schedules its successor.
        done();
        BlenderController* controller = stage->Controller();
        if (!stage->_isPlayable || !controller) {
            stage->StartNextStageAfter(stage->_cachedBlenderRecipeStage->finishDelay);
            return;
        }
        if (engine::GameObject* bars = stage->barsRoot.Get()) bars->SetActive(true);
        if (IngameProgressBar* bar = stage->ingameProgressBar.Get()) bar->Show(false);
        // From here on, pieces that enter the liquid are counted into its mix; FinishStateInternal
        // turns this off again.
        stage->blender->LiquidController()->Activate();
        if (PlayerController* player = stage->CachedPlayerController()) {
            IInteractable* pointer[] = {controller};
            player->AddListeners(std::span<IInteractable* const>(pointer));
        }
        // Mirrors the hold's curved progress into the stage's progress until OnBlendComplete
        // disposes it.
        stage->_updateProgressDisposable.Set(controller->GetReleaseInTimeEvent()
                                                 ->RelativeCurvedProgress()
                                                 .Subscribe([self](float p) {
                                                     if (BlenderLevelStage* s = self.Get())
                                                         s->StageProgress().SetValue(p);
                                                 })
                                                 .AddTo(stage));
        controller->StartInteract();
        // Needed at each start, since the controller drops its listeners once it has reported
        // completion.
        controller->OnBlendComplete().AddListener(
            [self] {
                if (BlenderLevelStage* s = self.Get()) s->OnBlendComplete();
            },
            stage);
    });
}

void BlenderLevelStage::OnBlendComplete() {
    // Progress and input are cut off before scoring, so a late touch cannot restart the motor and
    // move the fill being judged.
    _updateProgressDisposable.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    Level* level = CachedLevel();
    kitchen::Blender* jug = blender.Get();
    if (!level || !jug) return;
    const BlenderRecipeStage& recipe = *_cachedBlenderRecipeStage;
    timed_device_stage::ScoreStop(*level, JudgeBlend(*jug), recipe, Rating(), LevelStageNegativeRatingType::BlenderQte);
    // If the level's current stage is another one after scoring, this stage must not schedule a
    // successor for it.
    if (level->CurrentLevelStage().Value() != this) return;
    if (BlenderController* controller = Controller()) controller->StopInteract();
    if (IngameProgressBar* bar = ingameProgressBar.Get()) bar->Hide(false, true);
    StartNextStageAfter(recipe.finishDelay);
}

void BlenderLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
    kitchen::Blender* jug = blender.Get();
    if (jug) {
        // The mix is closed before the jug moves, so a piece jolted in or out on the way no longer
        // changes it. The surface still follows the tilt, because that part of the liquid's update
        // does not depend on being active.
        if (kitchen::LiquidController* liquid = jug->LiquidController()) liquid->Deactivate();
        jug->SetObjectsDrag();
    }
    ITablewareContainer* receiver = nextStage ? nextStage->TablewareContainer() : nullptr;
    // Nothing to pour into: the level must not wait on this stage.
    if (!jug || !receiver) {
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    engine::Ref<BlenderLevelStage> self(this);
    engine::Ref<kitchen::Blender> carried(jug);
    // A receiver that is not a TablewareContainer leaves this handle empty, and arrive then
    // reports the finish without pouring.
    engine::Ref<kitchen::TablewareContainer> target(dynamic_cast<kitchen::TablewareContainer*>(receiver));
    const bool curved = useBezier;
    // Runs when the jug reaches the receiver. If either vessel has gone, the finish is still
    // reported, or the level would wait for a pour that cannot happen.
    auto arrive = [self, carried, target, curved, done = std::move(onFinishCallback)] {
        kitchen::Blender* b = carried.Get();
        kitchen::TablewareContainer* t = target.Get();
        if (!b || !t) {
            done();
            return;
        }
        t->PutObjectsFromTablewareContainer(b, [self, carried, curved, done] {
            // The finish is reported as soon as the pour ends; sending the jug home or hiding it
            // goes on afterwards and holds nothing up.
            done();
            BlenderLevelStage* s = self.Get();
            kitchen::Blender* back = carried.Get();
            if (!s || !back) return;
            // On the curved route the jug travels back to its home transform and is hidden on
            // arrival. Otherwise it stays where it poured and a timer tied to the stage hides it.
            if (curved) {
                back->TranslateTo(s->blenderTransform.Get(), TransformType::Default, s->translateSettings,
                                  [carried] {
                                      if (kitchen::Blender* hidden = carried.Get())
                                          hidden->GetGameObject()->SetActive(false);
                                  });
                return;
            }
            engine::Rx::Timer(2.0)
                .Subscribe([carried] {
                    if (kitchen::Blender* hidden = carried.Get()) hidden->GetGameObject()->SetActive(false);
                })
                .AddTo(s);
        });
    };
    const std::vector<engine::Transform*> path =
        HandOverPath(useBezier, {blenderTransform.Get(), additionalTranslateTransform.Get()},
                     receiver->UnloadContainerTransform());
    jug->TranslateTo(path, TransformType::Unload, translateSettings, std::move(arrive));
}

}  // namespace kitchen
