/*
 * Ties the fridge stage to its overlay. SetLevelStage caches the stage and lets its progress drive
 * the next button; ShowInternal then uses that cached stage to fill the ribbon, the pager and the
 * button's click, so the stage has to be set before the overlay is shown. The tutorial hand
 * listens to a static event for the first ingredient sent, and hiding, destruction or that first
 * ingredient ends the listening.
 */
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"

#include "core/level/level.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"

namespace kitchen {

// Judged by whether the inner button takes input, not by whether its object is active.
bool UIFridgeLevelStage::IsOwnNextButtonShown() const {
    const UIAnimatedButtonWrapper* next = nextStageButton.Get();
    const engine::Button* button = next ? next->Button() : nullptr;
    return button && button->IsInteractable();
}

void UIFridgeLevelStage::Awake() {
    for (MTweens::MTweenAnimation* hand : {tutorialHandShowAnimation.Get(), tutorialHandHideAnimation.Get()})
        if (hand) hand->SetBeginState();
    if (engine::GameObject* root = tutorialAnimationRoot.Get()) root->SetActive(false);
}

void UIFridgeLevelStage::OnDestroy() { DropFlightSubscription(); }

engine::Event<float>& UIFridgeLevelStage::OnContentMove() {
    UIFridgeAdditional* pager = fridgeAdditional.Get();
    return pager ? pager->OnContentMove() : _noPagerMove;
}

void UIFridgeLevelStage::SetLevelStage(LevelStage* stage) {
    // Cleared before the type check, so a stage of another kind also cuts the old stage's hold on
    // the button and leaves the cache null.
    _stageSubscriptions.Clear();
    auto* fridgeStage = dynamic_cast<FridgeLevelStage*>(stage);
    _cachedLevelStage = fridgeStage;
    if (!fridgeStage) return;
    engine::Ref<UIAnimatedButtonWrapper> button(nextStageButton.Get());
    fridgeStage->IsMinProgressReached()
        .Subscribe([button](bool reached) {
            if (UIAnimatedButtonWrapper* b = button.Get()) {
                if (reached)
                    b->Show(false);
                else
                    b->Hide(false);
            }
        })
        .AddTo(_stageSubscriptions);
    if (BaseIngredientsSpawnController* spawner = fridgeStage->SpawnController())
        spawner->CanSpawnIngredients()
            .Subscribe([button](bool canSpawn) {
                UIAnimatedButtonWrapper* b = button.Get();
                if (canSpawn || !b) return;
                // Once the full amount is sent the stage ends by itself.
                b->OnClick().RemoveAllListeners();
                // ShowInternal undoes this for the next round by enabling the button and adding
                // its click listener anew.
                if (engine::Button* inner = b->Button()) inner->SetEnabled(false);
            })
            .AddTo(_stageSubscriptions);
}

void UIFridgeLevelStage::ShowInternal(bool /*immediately*/) {
    FridgeLevelStage* stage = _cachedLevelStage.Get();
    Level* level = stage ? stage->CachedLevel() : nullptr;
    if (MTweens::MTweenAnimation* announcer = announcerHideAnimation.Get()) announcer->SetEndState();
    // The ribbon is left as it is when there is no stage, level or current recipe to fill it from.
    if (RibbonRecipe* ribbon = ribbonRecipe.Get(); ribbon && level && level->CurrentRecipe()) {
        const auto& recipe = level->CurrentRecipe();
        ribbon->Init(stage, recipe->ResultType(), recipe->IngredientInfos());
        ribbon->Show(nullptr);
    }
    if (!StatisticsManager::Instance()->WasFridgeTutorialShown().Value()) {
        if (engine::GameObject* root = tutorialAnimationRoot.Get()) root->SetActive(true);
        if (MTweens::MTweenAnimation* show = tutorialHandShowAnimation.Get()) show->PlayForward();
        // Showing twice without hiding must not add a second listener: _flightListener keeps one
        // id, and the earlier one could no longer be removed.
        if (!_listeningFlights) {
            _listeningFlights = true;
            _flightListener = BaseIngredientsSpawnController::OnIngredientStartSpawn.Add([this] { OnFirstFlight(); }, this);
        }
    }
    if (UIAnimatedButtonWrapper* button = nextStageButton.Get()) {
        // Starts hidden at each show; the minimum progress subscription brings it in.
        button->Hide(true);
        // The overlay is shown repeatedly with the same button, and without this each show would
        // add one more click listener.
        button->OnClick().RemoveAllListeners();
        if (engine::Button* inner = button->Button()) inner->SetEnabled(true);
        engine::Ref<UIAnimatedButtonWrapper> buttonRef(button);
        engine::Ref<Level> levelRef(level);
        button->OnClick().AddListener(
            [buttonRef, levelRef] {
                PlovixManager::Instance()->TrackClick("fridge_skip", "game_screen");
                // Cleared before the level moves on, so that a second tap cannot skip another
                // stage.
                if (UIAnimatedButtonWrapper* b = buttonRef.Get()) b->OnClick().RemoveAllListeners();
                if (Level* l = levelRef.Get()) l->StartNextStage();
            },
            this);
    }
    if (UIFridgeAdditional* pager = fridgeAdditional.Get()) {
        // Pages are built before the pager is switched on; without a stage it opens empty.
        pager->Initialize(stage ? stage->GetFridgeNew() : nullptr);
        pager->GetGameObject()->SetActive(true);
    }
}

void UIFridgeLevelStage::HideInternal(bool immediately) {
    if (MTweens::MTweenAnimation* announcer = announcerHideAnimation.Get()) {
        if (immediately)
            announcer->SetEndState();
        else
            announcer->PlayForwardFromStart();
    }
    if (UIAnimatedButtonWrapper* button = nextStageButton.Get()) button->Hide(false);
    if (UIFridgeAdditional* pager = fridgeAdditional.Get()) pager->GetGameObject()->SetActive(false);
    // The flight event is static: nothing of this overlay may stay on it once hidden.
    DropFlightSubscription();
}

void UIFridgeLevelStage::DropFlightSubscription() {
    // Called from several places, so the flag makes repeated calls do nothing and keeps a stale id
    // from being removed.
    if (!_listeningFlights) return;
    _listeningFlights = false;
    BaseIngredientsSpawnController::OnIngredientStartSpawn.Remove(_flightListener);
}

void UIFridgeLevelStage::OnFirstFlight() {
    DropFlightSubscription();
    // Stored in the statistics, so later shows skip the hand.
    StatisticsManager::Instance()->WasFridgeTutorialShown().SetValue(true);
    if (MTweens::MTweenAnimation* show = tutorialHandShowAnimation.Get()) show->Stop();
    MTweens::MTweenAnimation* hide = tutorialHandHideAnimation.Get();
    engine::Ref<engine::GameObject> root(tutorialAnimationRoot.Get());
    // With no hide animation there is no end to wait for, and the root goes off at once.
    if (!hide) {
        if (engine::GameObject* r = root.Get()) r->SetActive(false);
        return;
    }
    engine::Event<>& end = hide->OnSetEndState();
    // The lambda needs its own id to unsubscribe, but the id exists only after AddListener
    // returns; the shared slot is filled then and read when the animation ends.
    auto id = std::make_shared<engine::ListenerId>();
    *id = end.AddListener([&end, id, root] {
        end.RemoveListener(*id);
        if (engine::GameObject* r = root.Get()) r->SetActive(false);
    });
    // Started after the listener is added, or an animation that ends at once would leave the root
    // on.
    hide->PlayForward();
}

}  // namespace kitchen
