/*
 * Runs the waffle stage as a chain of callbacks: StartStateInternal leads through DoughPhase to
 * BakePhase, and the last link asks the level for its next stage. FinishStateInternal then opens
 * the lid and hands the waffle to the following stage's vessel. Camera moves, the bag, the lid and
 * the timers may end after the stage is gone, so the callbacks hold a Ref to it and check that
 * before acting. The reactive state advances along the chain, and stage progress mirrors the dough
 * bag's. With no bag or no waffle maker both phases are skipped and the level is moved on.
 */
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"

#include <cmath>
#include <span>
#include <utility>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"

namespace kitchen {

// A count of 12 gives 7.2 and so 7, while 13 gives 7.8 and so 8; a plain cast would cut the latter
// to 7. nearbyint follows the current rounding mode, which is to nearest by default.
int WafflemakerLevelStage::MinDropsCount(int dropsCount) {
    return static_cast<int>(std::nearbyint(static_cast<float>(dropsCount) * 0.6f));
}

void WafflemakerLevelStage::Awake() {
    LevelStage::Awake();
    // The pose is taken once, here; a later move of the waffle maker is not followed.
    if (kitchen::Wafflemaker* machine = wafflemaker.Get())
        if (engine::Transform* home = wafflemakeTransform.Get())
            home->SetPositionAndRotation(machine->GetTransform()->GetPosition(), machine->GetTransform()->GetRotation());
    // Subscribe after Awake: this replaces the property built by the field's initialiser, and an
    // earlier subscription would stay with the old one.
    _state = std::make_shared<engine::ReactiveProperty<WafflemakerLevelStageState>>(WafflemakerLevelStageState::None);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Wafflemaker));
}

void WafflemakerLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                       std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                       ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedWafflemakerRecipeStage = std::dynamic_pointer_cast<WafflemakerRecipeStage>(recipeStage);
    // Neither error below stops the setup. A failed cast leaves the pointer null, and the drop
    // count and bake time then come from a default-built recipe stage.
    if (!_cachedWafflemakerRecipeStage)
        engine::Log::Error("WafflemakerLevelStage: the recipe stage is not a waffle maker's; the default one plays");
    if (!doughBag || !wafflemaker)
        engine::Log::Error("WafflemakerLevelStage: no dough bag or waffle maker; the stage completes without play");
    const int drops =
        _cachedWafflemakerRecipeStage ? _cachedWafflemakerRecipeStage->dropsCount : WafflemakerRecipeStage().dropsCount;
    if (kitchen::DoughBag* bag = doughBag.Get()) bag->SetMinDropsCount(MinDropsCount(drops));
    // With no forms the machine builds nothing and Waffle() stays null. That is logged, but the
    // stage can still be played.
    if (kitchen::Wafflemaker* machine = wafflemaker.Get()) {
        machine->Initialize();
        if (!machine->Waffle()) engine::Log::Error("WafflemakerLevelStage: the waffle maker made no waffle");
    }
}

void WafflemakerLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    if (HandPlace* place = handPlace.Get()) place->CreateEquippedKnifeHand(contentItems);
}

void WafflemakerLevelStage::HideStageComponents() {
    LevelStage::HideStageComponents();
    if (kitchen::DoughBag* bag = doughBag.Get()) bag->GetGameObject()->SetActive(false);
}

float WafflemakerLevelStage::BakeSeconds() const {
    return _cachedWafflemakerRecipeStage ? _cachedWafflemakerRecipeStage->bakeWaffleDuration
                                         : WafflemakerRecipeStage().bakeWaffleDuration;
}

void WafflemakerLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    // The start is reported as finished on the next frame, not when the phases end. It is
    // subscribed ahead of the early return so that both paths report it.
    engine::Rx::NextFrame().Subscribe([done = std::move(onFinishCallback)] { done(); }).AddTo(this);
    if (!doughBag || !wafflemaker) {
        // Nothing to make a waffle with: the level must not wait on this stage.
        StartNextStageAfter(0.0f);
        return;
    }
    engine::Ref<WafflemakerLevelStage> self(this);
    // A stage with no predecessor has no view to glide from, so its camera move is immediate.
    DoughPhase(!prevStage, [self] {
        if (WafflemakerLevelStage* stage = self.Get())
            stage->BakePhase([self] {
                WafflemakerLevelStage* s = self.Get();
                Level* level = s ? s->CachedLevel() : nullptr;
                // The bake timer may run out after the level has moved on by other means.
                // Advancing without this test would then skip a stage.
                if (level && level->CurrentLevelStage().Value() == s) level->StartNextStage();
            });
    });
}

void WafflemakerLevelStage::DoughPhase(bool immediately, std::function<void()> onEnd) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    engine::Ref<WafflemakerLevelStage> self(this);
    // Nothing of the phase starts until the camera has arrived. The bag then travels, and the
    // player's input is connected only when the bag reaches the dough space.
    TranslateCamera(immediately, [self, onEnd = std::move(onEnd)] {
        WafflemakerLevelStage* stage = self.Get();
        kitchen::DoughBag* bag = stage ? stage->doughBag.Get() : nullptr;
        if (!bag) return;
        stage->CurrentWafflemakerLevelStageState().SetValue(WafflemakerLevelStageState::DoughBag);
        bag->MoveBagToDoughSpace([self] {
            WafflemakerLevelStage* s = self.Get();
            if (!s) return;
            if (kitchen::Wafflemaker* machine = s->wafflemaker.Get()) machine->StartInteract();
            if (kitchen::DoughBag* b = s->doughBag.Get()) {
                b->StartInteract();
                if (PlayerController* player = s->CachedPlayerController()) {
                    IInteractable* pointer[] = {b};
                    player->AddListeners(std::span<IInteractable* const>(pointer));
                }
            }
        });
        bag->OnBecomeEmpty().AddListener(
            [self, onEnd] {
                WafflemakerLevelStage* s = self.Get();
                if (!s) return;
                // The state changes before onEnd, because onEnd starts the bake phase and
                // observers should see the dough finished first.
                s->CurrentWafflemakerLevelStageState().SetValue(WafflemakerLevelStageState::DoughBagFinished);
                onEnd();
            },
            stage);
        bag->Progress().Subscribe([self](float progress) {
            if (WafflemakerLevelStage* s = self.Get()) s->StageProgress().SetValue(progress);
        }).AddTo(stage);
    });
}

// Undoes what DoughPhase set up, then closes the lid after kCloseDelay. The camera move runs
// alongside that delay and nothing waits for it.
void WafflemakerLevelStage::BakePhase(std::function<void()> onEnd) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (kitchen::Wafflemaker* machine = wafflemaker.Get()) machine->StopInteract();
    if (kitchen::DoughBag* bag = doughBag.Get()) {
        bag->StopInteract();
        bag->MoveBagBack(nullptr);
    }
    if (engine::Transform* view = bakeWaffleCameraTransform.Get())
        TranslateCamera(view->GetPosition(), view->GetRotation(), bakeWaffleCameraTranslateSettings, false, nullptr);
    engine::Ref<WafflemakerLevelStage> self(this);
    engine::Rx::Timer(kCloseDelay)
        .Subscribe([self, onEnd = std::move(onEnd)] {
            WafflemakerLevelStage* stage = self.Get();
            if (!stage) return;
            stage->CurrentWafflemakerLevelStageState().SetValue(WafflemakerLevelStageState::BakeWaffle);
            kitchen::Wafflemaker* machine = stage->wafflemaker.Get();
            auto* controller = machine ? machine->GetComponent<WafflemakerController>() : nullptr;
            // Runs once the lid is shut, or directly when there is no controller to shut it, so
            // the bake goes ahead either way.
            auto closed = [self, onEnd] {
                WafflemakerLevelStage* s = self.Get();
                if (!s) return;
                if (PlayerController* player = s->CachedPlayerController()) player->RemoveAllListeners();
                if (kitchen::Wafflemaker* m = s->wafflemaker.Get()) {
                    m->PrepareWaffle();
                    m->RemoveDough(s);
                }
                // The bake time counts from the closed lid. With a bake of 3 seconds, the phase
                // lasts 0.5 for the delay, plus the lid's animation, plus 3.
                engine::Rx::Timer(s->BakeSeconds())
                    .Subscribe([self, onEnd] {
                        WafflemakerLevelStage* later = self.Get();
                        if (!later) return;
                        later->CurrentWafflemakerLevelStageState().SetValue(
                            WafflemakerLevelStageState::BakeWaffleFinished);
                        onEnd();
                    })
                    .AddTo(s);
            };
            if (!controller) {
                closed();
                return;
            }
            // The listener has to be added before StartInteract, which can raise onClosed within
            // the call when the controller has no waffle maker. The controller clears its
            // listeners after raising, so this one is added anew for the close.
            controller->OnClosed().AddListener(closed, stage);
            controller->StartInteract();
        })
        .AddTo(this);
}

void WafflemakerLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    kitchen::Wafflemaker* machine = wafflemaker.Get();
    if (!machine) {
        onFinishCallback();
        return;
    }
    engine::Ref<WafflemakerLevelStage> self(this);
    // The next stage is held as a component Ref because opening the lid takes time. It is cast
    // back to the interface afterwards, giving null if it has gone.
    engine::Ref<engine::Component> next(dynamic_cast<engine::Component*>(nextStage));
    machine->Open(false, [self, next, done = std::move(onFinishCallback)] {
        WafflemakerLevelStage* stage = self.Get();
        auto* following = dynamic_cast<ILevelStage*>(next.Get());
        ITablewareContainer* vessel = following ? following->TablewareContainer() : nullptr;
        if (!stage || !vessel) {
            // Nowhere to put the waffle: the level must not wait on this stage.
            if (stage && following) engine::Log::Warning("WafflemakerLevelStage: the next stage has no vessel");
            done();
            return;
        }
        // The next stage's camera starts moving without being waited for; the finish callback goes
        // along with the transfer to the vessel.
        following->TranslateCamera(false, nullptr);
        vessel->PutObjectsFromTablewareContainer(stage->TablewareContainer(), done);
    });
}

}  // namespace kitchen
