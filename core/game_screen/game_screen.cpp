/*
 * Connects the current level to the screen's widgets through two nested subscriptions: a new level
 * replaces the level's set, and each stage it reports replaces the stage's set. Stage states then
 * show or hide the overlay of the same kind, while the level's GamePlay state raises the start
 * event and brings up the next button. Awake wires the joystick, overlays and button, Start finds
 * the level to follow, and ShowStart puts the widgets back to hidden. LateUpdate keeps the next
 * button in step with the overlay on show.
 */
#include "core/game_screen/game_screen.h"

#include <string>

#include "core/game_screen/game_screen_events.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/game/i_restaurant.h"
#include "core/sdk/plovix_manager.h"
#include "core/game/game_manager.h"

namespace kitchen {

engine::Event<>& GameScreen::onStartClickedEvent() {
    static engine::Event<> event;
    return event;
}

void GameScreen::Awake() {
    if (Joystick* stick = joystick.Get()) {
        stick->OnPointerDownEvent().AddListener([](engine::Vector3 p) { GameScreenEvents::OnPointerDownEvent(p); }, this);
        stick->OnDraggedPositionEvent().AddListener(
            [](engine::Vector3 p) { GameScreenEvents::OnDraggedPositionEvent(p); }, this);
        stick->OnPointerUpEvent().AddListener([](engine::Vector3 p) { GameScreenEvents::OnPointerUpEvent(p); }, this);
        stick->OnJoystickPointerDownEvent().AddListener(
            [](engine::Vector3 p) { GameScreenEvents::OnJoystickDownEvent(p); }, this);
        stick->OnJoystickPointerUpEvent().AddListener(
            [](engine::Vector3 p) { GameScreenEvents::OnJoystickUpEvent(p); }, this);
        stick->OnJoystickPointerDragEvent().AddListener(
            [](engine::Vector2 v) { GameScreenEvents::OnJoystickDragEvent(v); }, this);
    }
    // Hands each overlay this screen, through which it reaches the joystick when it is shown.
    for (const auto& plugin : uiLevelStages)
        if (UILevelStage* p = plugin.Get()) p->Initialize(this);
    if (UIAnimatedButtonWrapper* next = nextButton.Get()) next->OnClick().AddListener([this] { OnNextButtonClick(); }, this);
}

void GameScreen::Start() {
    // A source already given through FollowLevel is kept; subscribing to the restaurant's level as
    // well would run OnLevel twice for a change both report.
    if (_following) return;
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    if (engine::ReactiveProperty<Level*>* current = restaurant ? restaurant->CurrentLevel() : nullptr)
        FollowLevel(*current);
}

void GameScreen::FollowLevel(engine::ReactiveProperty<Level*>& currentLevel) {
    _following = true;
    currentLevel.Subscribe([this](Level* level) { OnLevel(level); }).AddTo(this);
}

// Clears the old level's subscriptions before adding new ones, so a level that has been replaced
// can no longer change the stage or raise the start event. With a null level the stored reference
// is empty and next button clicks do nothing.
void GameScreen::OnLevel(Level* level) {
    _levelCompositeDisposable.Clear();
    _level = level;
    if (!level) return;
    level->CurrentLevelStage()
        .Subscribe([this](LevelStage* stage) { SubscribeLevelStage(stage); })
        .AddTo(_levelCompositeDisposable);
    level->CurrentState()
        .Subscribe([this](Level::State state) {
            if (state != Level::State::GamePlay) return;
            ShowStartAnnouncer([] {
                onStartClickedEvent().Invoke();
                // The event is static and outlives the level, so a listener left in it would be
                // called again when the next level enters play. Whoever wants the next start must
                // subscribe again.
                onStartClickedEvent().RemoveAllListeners();
            });
        })
        .AddTo(_levelCompositeDisposable);
}

// Drops the last stage's subscription first, so only the current stage drives the overlays from
// here. The handler holds the stage through a Ref and does nothing once it is gone.
void GameScreen::SubscribeLevelStage(LevelStage* stage) {
    _levelStageCompositeDisposable.Clear();
    if (!stage) return;
    engine::Ref<LevelStage> ref(stage);
    stage->CurrentState()
        .Subscribe([this, ref](LevelBehaviourState state) {
            LevelStage* s = ref.Get();
            if (!s) return;
            // Only these two states matter to the overlay; in the others it stays as it is.
            if (state == LevelBehaviourState::Starting) ShowUIStage(s, false);
            if (state == LevelBehaviourState::Finishing) HideUIStage(s, false);
        })
        .AddTo(_levelStageCompositeDisposable);
}

// Returns the first overlay whose kind equals the stage's, skipping empty references. If two share
// a kind, the earlier one in the list is used; null means the stage has no overlay.
UILevelStage* GameScreen::FindUIStage(const LevelStage* stage) const {
    if (!stage) return nullptr;
    for (const auto& plugin : uiLevelStages)
        if (UILevelStage* p = plugin.Get(); p && p->StageType() == stage->StageType()) return p;
    return nullptr;
}

void GameScreen::ShowUIStage(LevelStage* stage, bool immediately) {
    UILevelStage* plugin = FindUIStage(stage);
    if (!plugin) return;
    // The order matters: ShowStart left the overlay inactive, so it is activated first, and it
    // gets its stage before Show because ShowInternal runs inside that call.
    plugin->GetGameObject()->SetActive(true);
    plugin->SetLevelStage(stage);
    plugin->Show(immediately, nullptr);
    _shownUIStage = plugin;
}

void GameScreen::HideUIStage(LevelStage* stage, bool immediately) {
    UILevelStage* plugin = FindUIStage(stage);
    if (!plugin) return;
    // Forgotten at once rather than when the animation ends, so the next button stops giving way
    // while the overlay is still playing out. An overlay that is not the one on show leaves the
    // record alone.
    if (_shownUIStage == plugin) _shownUIStage = nullptr;
    // The callback may run many frames later, at the end of the hide animation, so it holds a Ref
    // and skips an overlay that is gone by then.
    engine::Ref<UILevelStage> ref(plugin);
    plugin->Hide(immediately, [ref] {
        if (UILevelStage* p = ref.Get()) p->GetGameObject()->SetActive(false);
    });
}

// Runs the callback at once, before the next button is brought up; an empty callback is allowed.
void GameScreen::ShowStartAnnouncer(std::function<void()> onShowFinishCallback) {
    if (onShowFinishCallback) onShowFinishCallback();
    _nextButtonShown = true;
    UpdateNextButton();
}

void GameScreen::LateUpdate() {
    // Overlays offer only a query for their own button, so it is polled here. The button is
    // updated on a change only: when the query turns from false to true the next button hides
    // once, and later frames return early instead of restarting its animation.
    const bool givingWay = _shownUIStage && _shownUIStage->IsOwnNextButtonShown();
    if (givingWay == _givingWay) return;
    _givingWay = givingWay;
    UpdateNextButton();
}

void GameScreen::UpdateNextButton() {
    UIAnimatedButtonWrapper* next = nextButton.Get();
    if (!next) return;
    if (_nextButtonShown && !_givingWay)
        next->Show(false);
    else
        next->Hide(false);
}

// Starts from a clean state whatever the last level left behind. The next button stays down until
// a level enters GamePlay, and the overlays hide without animation, so they can be deactivated
// right after the call and need no callback.
void GameScreen::ShowStart() {
    PlovixManager::Instance()->TrackScreen("game_screen");
    _nextButtonShown = false;
    _givingWay = false;
    _shownUIStage = nullptr;
    if (UIAnimatedButtonWrapper* next = nextButton.Get()) next->Hide(true);
    for (const auto& plugin : uiLevelStages) {
        UILevelStage* p = plugin.Get();
        if (!p) continue;
        p->Hide(true, nullptr);
        p->GetGameObject()->SetActive(false);
    }
}

void GameScreen::OnNextButtonClick() {
    Level* level = _level.Get();
    if (!level) return;
    LevelStage* stage = level->CurrentLevelStage().Value();
    // The stage is asked first: when TakeNextButton returns true it has used the click itself and
    // the level does not advance.
    if (stage && stage->TakeNextButton()) return;
    level->StartNextStage();
}

void GameScreen::ShowSuccessMessage() {
    if (auto* a = successAnnouncerController.Get()) a->ShowAnnouncer();
}

void GameScreen::ShowPerfectQteMessage(int reward) {
    if (engine::Text* label = perfectQteRewardLabel.Get()) {
        label->SetText("+" + std::to_string(reward));
        // A reward of 5 shows "+5"; at 0 or below the label is hidden, but the announcer and the
        // feedback still play.
        label->GetGameObject()->SetActive(reward > 0);
    }
    if (auto* a = perfectQteAnnouncerController.Get()) a->ShowAnnouncer();
    perfectQteFeedback.Play();
}

void GameScreen::ShowCorrectQteMessage() {
    if (auto* a = correctQteAnnouncerController.Get()) a->ShowAnnouncer();
    correctQteFeedback.Play();
}

void GameScreen::ShowFailMessage() {
    if (auto* a = failAnnouncerController.Get()) a->ShowAnnouncer();
    incorrectQteFeedback.Play();
}

// Shares the feedback of ShowFailMessage and differs only in its announcer.
void GameScreen::ShowFryingPanFailMessage() {
    if (auto* a = fryingPanFailAnnouncerController.Get()) a->ShowAnnouncer();
    incorrectQteFeedback.Play();
}

void GameScreen::OnDestroy() {
    if (Joystick* stick = joystick.Get()) {
        // Empties these events completely, including the first-press listeners that overlays put
        // on the same pointer-down event.
        stick->OnPointerDownEvent().RemoveAllListeners();
        stick->OnDraggedPositionEvent().RemoveAllListeners();
        stick->OnPointerUpEvent().RemoveAllListeners();
        stick->OnJoystickPointerDownEvent().RemoveAllListeners();
        stick->OnJoystickPointerUpEvent().RemoveAllListeners();
        stick->OnJoystickPointerDragEvent().RemoveAllListeners();
    }
    if (UIAnimatedButtonWrapper* next = nextButton.Get()) next->OnClick().RemoveAllListeners();
    _levelCompositeDisposable.Dispose();
    _levelStageCompositeDisposable.Dispose();
}

}  // namespace kitchen
