/*
 * Plays a frying stage through one of the pan controller's strategies, chosen by the recipe's
 * flags. Initialize settles the recipe and, for the hold-to-heat variant, builds the timer that
 * the strategy, its bar and this stage share. StartStateInternal picks the strategy, listens for
 * its completion and moves the pan in before opening input. Completion schedules the next stage,
 * and FinishStateInternal closes input, carries the pan to the next container and takes it away
 * once its contents are handed over.
 */
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"

#include <algorithm>

#include "core/level/level.h"
#include "core/tableware/hand_over_path.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

// Picks one preset at random, or null from an empty list. The result points into the given vector,
// so it is valid only while that vector lives unchanged.
template <class T>
const T* RandomPreset(const std::vector<T>& presets) {
    if (presets.empty()) return nullptr;
    // The size is passed as an exclusive bound: three presets give index 0, 1 or 2.
    return &presets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(presets.size())))];
}

}  // namespace

void FryingPanLevelStage::Awake() {
    LevelStage::Awake();
    // The home marker takes the controller's opening pose; FinishStateInternal later uses it as
    // the first point of the hand-over path.
    if (kitchen::PanController* controller = panController.Get())
        if (engine::Transform* home = panTransform.Get())
            home->SetPositionAndRotation(controller->GetTransform()->GetPosition(),
                                         controller->GetTransform()->GetRotation());
    if (IngameProgressBar* bar = ingameProgressBar.Get()) bar->Hide(true, false);
    if (IngameMultiProgressBar* bar = ingameMultiProgressBar.Get()) bar->Hide(true, false);
    if (PanControllerStrategy5ProgressBar* bar = panControllerStrategy5ProgressBar.Get()) bar->Show(true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::FryingPanStage));
}

void FryingPanLevelStage::Start() {
    // If a state has already been entered, the bars are left alone; otherwise a late Start would
    // hide those StartStateInternal has shown.
    if (CurrentState().Value() != LevelBehaviourState::None) return;
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
}

void FryingPanLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                     std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    cachedFryingPanRecipeStage = std::dynamic_pointer_cast<FryingPanRecipeStage>(recipeStage);
    if (!cachedFryingPanRecipeStage) {
        engine::Log::Error("FryingPanLevelStage: the recipe stage is not a frying pan's; the stage plays unscored");
        // A default recipe takes the empty place, because later steps such as ChooseStrategy and
        // OnCompleted read it without a null check.
        cachedFryingPanRecipeStage = std::make_shared<FryingPanRecipeStage>();
    }
    kitchen::PanController* controller = panController.Get();
    if (!controller || !controller->CurrentPan())
        engine::Log::Error("FryingPanLevelStage: no pan controller or pan; the stage completes without play");
    // The rest prepares only the hold-to-heat variant; the other strategies get their events in
    // ChooseStrategy when the stage starts.
    if (!cachedFryingPanRecipeStage->useNewQTE || !controller) return;
    auto* strategy = controller->GetComponent<PanControllerStrategy5>();
    if (!strategy) {
        engine::Log::Error("FryingPanLevelStage: the pan has no hold-to-heat strategy");
        return;
    }
    _timer = std::make_shared<PanControllerStrategy5Timer>();
    IntPrefsReactiveProperty& counter = StatisticsManager::Instance()->CurrentFryingPanQteIndex();
    const int n = counter.Value();
    PanControllerStrategyInfo& info = cachedFryingPanRecipeStage->panControllerStrategyInfo;
    // The seed depends on the counter, so the same counter value starts the same random sequence:
    // a seed of 100 with a counter of 4 gives 104.
    engine::Random::InitState(info.seed + n);
    PanControllerStrategy5TimerDesc desc;
    // The counter advances only after a successful draw, so a failed one leaves the next attempt
    // at the same index.
    if (info.TryGetDesc(n, desc))
        counter.SetValue(n + 1);
    else
        engine::Log::Error("FryingPanLevelStage: no hold-to-heat tuning to draw; the default one plays");
    _timer->Initialize(desc);
    strategy->Initialize(_timer);
    if (PanControllerStrategy5ProgressBar* bar = panControllerStrategy5ProgressBar.Get()) {
        // The bar reads the very timer the strategy was given, so both follow one state.
        bar->SetTimer(_timer);
        strategy->SetProgressBar(bar);
    }
    controller->SetPanControllerStrategy(strategy);
    _timer->CurrentCompleteState()
        .Subscribe([this](PanControllerStrategy5Timer::CompleteState s) { OnStrategy5Complete(s); })
        .AddTo(this);
}

void FryingPanLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    if (HandPlace* place = handPlace.Get()) place->CreateEquippedKnifeHand(contentItems);
}

// Picks the strategy by the recipe's flags and loads its events and bar. The order of the tests is
// the priority: pairs win over multi-release, and both win over useNewQTE, even if Initialize has
// already set the hold-to-heat strategy. Returns null when there is no controller or the matching
// component is absent, which StartStateInternal answers with a timed advance.
PanControllerStrategyBase* FryingPanLevelStage::ChooseStrategy() {
    kitchen::PanController* controller = panController.Get();
    if (!controller) return nullptr;
    FryingPanRecipeStage& recipe = *cachedFryingPanRecipeStage;
    const std::vector<QuickTimeEvent*> templates = controller->QuickTimeEventTemplates();
    PanControllerStrategyBase* chosen = nullptr;
    if (recipe.useQuickTimeEventsPairs) {
        auto* strategy = controller->GetComponent<PanControllerStrategy3>();
        const QuickTimeEventsPairs* asset = recipe.quickTimeEventsPairs.LoadTemplate();
        const QuickTimeEventsPairsPresets* preset = asset ? RandomPreset(asset->quickTimeEventsPairsPresets) : nullptr;
        if (!preset) engine::Log::Error("FryingPanLevelStage: no bar-and-gesture pairs to play");
        if (strategy) {
            // Without a preset the strategy gets an empty list, which replaces the events of an
            // earlier start.
            strategy->SetQuickTimeEvents(templates, preset ? preset->quickTimeEventsPairsPresets
                                                           : std::vector<QuickTimeEventsPairDesc>{},
                                         controller->GetTransform());
            strategy->SetProgressBar(ingameProgressBar.Get());
        }
        chosen = strategy;
    } else if (recipe.useMultiReleaseInTimeEventPairs) {
        auto* strategy = controller->GetComponent<PanControllerStrategy4>();
        if (strategy) {
            strategy->SetMultiReleaseInTimeEvent(recipe.multiReleaseInTimeEvents.LoadTemplate());
            strategy->SetProgressBar(ingameMultiProgressBar.Get());
            // This listener stays for the whole stage; FinishStateInternal removes it.
            strategy->OnActionEvent().AddListener(
                [this](PanControllerStrategy4::QTEResult result, bool) { OnStrategy4Action(result); }, this);
        }
        chosen = strategy;
    } else if (!recipe.useNewQTE) {
        auto* strategy = controller->GetComponent<PanControllerStrategy1>();
        const QuickTimeEvents* asset = recipe.quickTimeEvents.LoadTemplate();
        const QuickTimeEventsPreset* preset = asset ? RandomPreset(asset->quickTimeEventsPresets) : nullptr;
        if (!preset) engine::Log::Error("FryingPanLevelStage: no quick-time events to play");
        if (strategy) {
            strategy->SetQuickTimeEvents(templates, preset ? preset->quickTimeEventDescs
                                                           : std::vector<QuickTimeEventDesc>{},
                                         controller->GetTransform());
            // The delays are summed first because each event fills the bar in proportion to its
            // own: delays of 1, 2 and 1 s give shares of 0.25, 0.5 and 0.25.
            _delaysSum = 0.0f;
            _delaysCount = static_cast<int>(strategy->FryingPanQuickTimeEventDescs().size());
            for (const QuickTimeEventInfo& info : strategy->FryingPanQuickTimeEventDescs()) _delaysSum += info.delay;
            // Old listeners go first, so starting the stage again does not move the progress twice
            // for each event.
            strategy->OnQuickTimeEventInfoStarted().RemoveAllListeners();
            strategy->OnQuickTimeEventInfoStarted().AddListener(
                [this](QuickTimeEventInfo info) {
                    // If the delays add up to zero, the events share the bar equally: four events
                    // give 0.25 each. The lower limit of 1 keeps the division from meeting a zero
                    // count.
                    const float share = _delaysSum > 0.0f ? info.delay / _delaysSum
                                                          : 1.0f / static_cast<float>(std::max(_delaysCount, 1));
                    StartCoroutine(MoveProgress(_delaysSum > 0.0f ? info.delay : 0.0f, share));
                },
                this);
        }
        chosen = strategy;
    } else {
        // No events are loaded here, since Initialize has already given this strategy its timer
        // and bar.
        chosen = controller->GetComponent<PanControllerStrategy5>();
    }
    if (!chosen) engine::Log::Error("FryingPanLevelStage: the pan has no strategy for the recipe's flags");
    controller->SetPanControllerStrategy(chosen);
    return chosen;
}

// Raises the stage progress by the share, evenly over the delay. From 0.25 with a share of 0.5 and
// a delay of 2 s, it stands at 0.5 after one second and ends at 0.75. Moves must follow one
// another, because each writes from the value it found at its own start.
engine::Routine FryingPanLevelStage::MoveProgress(float delay, float share) {
    const float start = StageProgress().Value();
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // Tested before the division, so a delay of zero finishes on the first pass and never
        // becomes a divisor. The last write is the exact end value, whatever the frame length.
        if (timer >= delay) {
            StageProgress().SetValue(start + share);
            co_return;
        }
        StageProgress().SetValue(start + std::clamp(timer / delay, 0.0f, 1.0f) * share);
        co_await engine::NextFrame{};
    }
}

void FryingPanLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    // Reset before a strategy is chosen, because MoveProgress builds on the current value.
    StageProgress().SetValue(0.0f);
    PlayerController* player = CachedPlayerController();
    if (player) player->RemoveAllListeners();
    PanControllerStrategyBase* strategy = ChooseStrategy();
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(true);
    // The heat bar belongs to the hold-to-heat strategy alone, so its object is switched off for
    // the others and when there is none.
    if (PanControllerStrategy5ProgressBar* heat = panControllerStrategy5ProgressBar.Get())
        heat->GetGameObject()->SetActive(dynamic_cast<PanControllerStrategy5*>(strategy) != nullptr);
    kitchen::PanController* controller = panController.Get();
    Pan* pan = controller ? controller->CurrentPan() : nullptr;
    if (strategy) {
        // Cleared before adding, so a repeated start still leaves a single completion listener.
        strategy->OnQuickTimeEventsCompleted().RemoveAllListeners();
        strategy->OnQuickTimeEventsCompleted().AddListener([this] { OnCompleted(); }, this);
    } else {
        // Nothing can play: the level moves on after the finish delay.
        StartNextStageAfter(cachedFryingPanRecipeStage->finishDelay);
    }
    TranslateCamera(!prevStage, nullptr);
    // The way onward is already arranged above, by the completion listener or the timed advance,
    // so without a pan only the start has to be reported.
    if (!pan) {
        onFinishCallback();
        return;
    }
    pan->SetObjectsDrag();
    engine::Ref<FryingPanLevelStage> self(this);
    pan->TranslateTo(finalPanTransform.Get(), TransformType::Default, translateSettingsToFinalPanTransform,
                     [self, done = std::move(onFinishCallback)] {
                         // Input, the grill state and the strategy's play begin only once the pan
                         // has arrived. The controller takes the pointer and the pan takes the
                         // joystick, so each is registered in its own list.
                         FryingPanLevelStage* stage = self.Get();
                         if (!stage) return;
                         kitchen::PanController* c = stage->panController.Get();
                         if (PlayerController* p = stage->CachedPlayerController(); p && c) {
                             IInteractable* pointer[] = {c};
                             p->AddListeners(std::span<IInteractable* const>(pointer));
                             IJoystickInteractable* stick[] = {c->CurrentPan()};
                             p->AddListeners(std::span<IJoystickInteractable* const>(stick));
                         }
                         if (c && c->CurrentPan()) c->CurrentPan()->SetState(Pan::PanState::Grill);
                         if (c) c->StartInteract();
                         done();
                     });
}

// Ends play once: the listener is dropped before the next stage is scheduled, so a second
// completion report cannot schedule it again.
void FryingPanLevelStage::OnCompleted() {
    if (PanControllerStrategyBase* s = panController ? dynamic_cast<PanControllerStrategyBase*>(
                                                           panController->CurrentPanControllerStrategy())
                                                     : nullptr)
        s->OnQuickTimeEventsCompleted().RemoveAllListeners();
    StartNextStageAfter(cachedFryingPanRecipeStage->finishDelay);
}

// Turns the hold-to-heat outcome into reward or penalty. A perfect finish changes only the coins,
// while the other two lower only the level result, an incorrect one by the misconduct penalty.
// That one also leaves a negative mark on the rating and plays the overfried effect.
void FryingPanLevelStage::OnStrategy5Complete(PanControllerStrategy5Timer::CompleteState state) {
    Level* level = CachedLevel();
    if (!level || !cachedFryingPanRecipeStage) return;
    const FryingPanRecipeStage& recipe = *cachedFryingPanRecipeStage;
    using CompleteState = PanControllerStrategy5Timer::CompleteState;
    switch (state) {
    case CompleteState::PerfectComplete: level->SetCoinsReward(level->CoinsReward() + recipe.perfectQteReward); break;
    case CompleteState::CorrectComplete: level->SetLevelResult(level->LevelResult() - recipe.nonPerfectQtePenalty); break;
    case CompleteState::IncorrectComplete:
        level->SetLevelResult(level->LevelResult() - recipe.MisconductPenalty());
        if (LevelStageRating* rating = Rating()) rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::FryingQte);
        if (kitchen::PanController* c = panController.Get())
            if (Pan* pan = c->CurrentPan())
                if (Grill* grill = pan->Grill()) grill->PlayOverfried();
        break;
    // States other than the three outcomes change nothing, so intermediate values of the timer can
    // pass through here.
    default: break;
    }
}

void FryingPanLevelStage::OnStrategy4Action(PanControllerStrategy4::QTEResult result) {
    // Only a failed or missed action costs anything; other results leave the level result as it
    // is.
    if (result != PanControllerStrategy4::QTEResult::Fail && result != PanControllerStrategy4::QTEResult::MissOut) return;
    if (Level* level = CachedLevel()) level->SetLevelResult(level->LevelResult() - cachedFryingPanRecipeStage->MisconductPenalty());
}

void FryingPanLevelStage::RemovePan() {
    kitchen::PanController* c = panController.Get();
    Pan* pan = c ? c->CurrentPan() : nullptr;
    if (!pan) return;
    engine::Ref<Pan> ref(pan);
    // The target is relative to where the pan stands now, so it leaves correctly from any
    // receiver. On arrival it is switched off, not destroyed.
    pan->TranslateTo(pan->Position() + pan->RemoveOffset(), TransformType::Unload, pan->RemoveTranslateSettings(),
                     [ref] {
                         if (Pan* p = ref.Get()) p->GetGameObject()->SetActive(false);
                     });
}

void FryingPanLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    kitchen::PanController* controller = panController.Get();
    // Removed first, so that an action reported while the stage closes can no longer cost a
    // penalty.
    if (controller)
        if (auto* s4 = controller->GetComponent<PanControllerStrategy4>()) s4->OnActionEvent().RemoveAllListeners();
    if (controller) controller->StopInteract();
    if (IngameProgressBar* bar = ingameProgressBar.Get()) bar->Hide(false, false);
    if (IngameMultiProgressBar* bar = ingameMultiProgressBar.Get()) bar->Hide(false, false);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (engine::GameObject* bars = barsRoot.Get()) bars->SetActive(false);
    PlovixManager::Instance()->TryTrackTutorialStep(3, 27);

    Pan* pan = controller ? controller->CurrentPan() : nullptr;
    ITablewareContainer* receiver = nextStage ? nextStage->TablewareContainer() : nullptr;
    if (!pan || !receiver) {
        // Nothing to hand over: the level must not wait on this stage.
        onFinishCallback();
        return;
    }
    nextStage->TranslateCameraToLoad(false, nullptr);
    engine::Ref<FryingPanLevelStage> self(this);
    // A receiver that is not a TablewareContainer gives a null target; the pan still makes its
    // move, and arrival then only calls back.
    engine::Ref<kitchen::TablewareContainer> target(dynamic_cast<kitchen::TablewareContainer*>(receiver));
    // Both settings are copied, so the callbacks use the values from the start of the hand-over.
    const bool curved = useBezier;
    const float delay = finishStageDelay;
    auto arrive = [self, target, curved, delay, done = std::move(onFinishCallback)] {
        FryingPanLevelStage* stage = self.Get();
        kitchen::TablewareContainer* t = target.Get();
        Pan* p = stage && stage->panController ? stage->panController->CurrentPan() : nullptr;
        // Whichever of the three has gone during the move, the callback still runs so that the
        // level can continue.
        if (!stage || !t || !p) {
            done();
            return;
        }
        t->PutObjectsFromTablewareContainer(p, [self, curved, delay, done] {
            FryingPanLevelStage* s = self.Get();
            if (!s) {
                done();
                return;
            }
            // A curved hand-over releases the level as soon as the objects are across, while a
            // straight one first waits for finishStageDelay. In both cases the pan leaves only
            // after the callback.
            if (curved) {
                done();
                s->RemovePan();
                return;
            }
            engine::Rx::Timer(delay)
                .Subscribe([self, done] {
                    // The callback may end the stage, so the stage is looked up again before the
                    // pan is removed.
                    done();
                    if (FryingPanLevelStage* later = self.Get()) later->RemovePan();
                })
                .AddTo(s);
        });
    };
    const std::vector<engine::Transform*> path =
        HandOverPath(useBezier, {panTransform.Get(), additionalTranslateTransform.Get()}, receiver->UnloadContainerTransform());
    // The callback is moved in last, after the path is built, and runs when the pan reaches the
    // receiver's unload point.
    pan->TranslateTo(path, TransformType::Unload, translateSettings, std::move(arrive));
}

}  // namespace kitchen
