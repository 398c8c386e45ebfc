/*
 * Connects a bead-sort stage to its on-screen controls. SetLevelStage rebuilds the buttons from
 * the board's containers and subscribes to the stage. A press sends an id and colour to the
 * bottle, and the bottle's event then sets the selection across all buttons. New buttons start
 * hidden, and OnPrepared shows them once the stage reports Prepared.
 */
#include "stations/serving/bead_sort/ui_bead_sort_level_stage.h"

#include "core/game_screen/game_screen.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

namespace {

void EndState(MTweens::MTweenAnimation* a) {
    if (a) a->SetEndState();
}

void PlayFromStart(MTweens::MTweenAnimation* a) {
    if (a) a->PlayForwardFromStart();
}

}  // namespace

// Jumps the hide animations to their end, so the bar, title and hint start in their hidden pose
// until a show animation plays.
void UIBeadSortLevelStage::Awake() {
    EndState(hideProgressBar.Get());
    EndState(hideTitle.Get());
    EndState(tapToPlayHideAnimation.Get());
}

void UIBeadSortLevelStage::OnDestroy() {
    for (BeadSortButtonsSet& set : beadSortButtonsSets)
        for (BeadSortButtonInfo& info : set.beadSortButtonInfos)
            if (UIAnimatedButtonWrapper* b = info.button.Get()) b->OnClick().RemoveAllListeners();
    for (UIBeadSortButton* button : Buttons())
        if (UIAnimatedButtonWrapper* b = button->Button()) b->OnClick().RemoveAllListeners();
}

// Leaves out empty references, so callers use each pointer without a null check.
std::vector<UIBeadSortButton*> UIBeadSortLevelStage::Buttons() const {
    std::vector<UIBeadSortButton*> out;
    for (const auto& b : _buttons)
        if (b) out.push_back(b.Get());
    return out;
}

void UIBeadSortLevelStage::SetLevelStage(LevelStage* stage) {
    if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(0.0f, true);
    // The cast comes before any cached state is touched: a stage of another class resets the bar
    // above but keeps the current buttons and subscriptions.
    auto* beadSort = dynamic_cast<BeadSortLevelStage*>(stage);
    if (!beadSort) return;
    _cachedBeadSortLevelStage = beadSort;
    _cachedBeadSortRecipeStage = beadSort->CachedBeadSortRecipeStage();
    // Without this, the earlier stage's progress and state changes would still drive this overlay
    // beside the new stage's.
    _stageSubscriptions.Clear();
    // A new level's stage gets buttons of its own board.
    for (UIBeadSortButton* old : Buttons()) engine::Destroy(old->GetGameObject());
    _buttons.clear();

    engine::Ref<UIProgressBar> bar(progressBar.Get());
    beadSort->StageProgress()
        .Subscribe([bar](const float& progress) {
            if (UIProgressBar* b = bar.Get()) b->UpdateFill(progress, false);
        })
        .AddTo(_stageSubscriptions);
    BeadSortContainersSet* board = beadSort->ContainersSet();
    BeadSortBottle* bottle = beadSort->Bottle();
    if (board)
        board->OnFinishCallback().AddListener(
            [this] {
                if (auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen())) screen->ShowCorrectQteMessage();
            },
            this);
    if (bottle)
        bottle->ActiveObjectEvent().AddListener(
            [this](int id, engine::Color) {
                // The first button with the event's id is chosen and the rest are unselected. With
                // button ids 2, 0, 1 and event id 0, the second is selected; an id that matches
                // none unselects them all.
                UIBeadSortButton* chosen = nullptr;
                for (UIBeadSortButton* b : Buttons())
                    if (!chosen && b->ObjectId == id) chosen = b;
                for (UIBeadSortButton* b : Buttons()) {
                    if (b == chosen)
                        b->Select();
                    else
                        b->Unselect();
                }
            },
            this);
    UIBeadSortButton* prototype = buttonTemplate.Get();
    if (board && prototype) {
        // Shuffling works on this local list, so the board keeps its own container order.
        std::vector<BeadSortContainer*> shuffled = board->Containers();
        shuffled = ArrayExtention::ShuffleList(shuffled);
        engine::Ref<BeadSortLevelStage> stageRef(beadSort);
        for (BeadSortContainer* container : shuffled) {
            if (container->ObjectsId() == -1) continue;
            auto* button = engine::Instantiate<UIBeadSortButton>(prototype, buttonsParent.Get(), false);
            if (!button) continue;
            // The number counts buttons made, not containers visited, so skipped containers leave
            // no gap: ids 4, -1, 7 give Colour0 and Colour1.
            button->GetGameObject()->SetName("Colour" + std::to_string(_buttons.size()));
            button->ObjectId = container->ObjectsId();
            if (engine::Image* image = button->Image()) image->SetColor(container->CurrentColor().tintColor);
            const int id = container->ObjectsId();
            const MaterialProperties color = container->CurrentColor();
            if (UIAnimatedButtonWrapper* wrapper = button->Button()) {
                // The id and colour are captured by value because the press comes long after this
                // loop. The pointer passed to the bottle refers to the listener's own copy of the
                // colour.
                wrapper->OnClick().AddListener(
                    [stageRef, id, color] {
                        if (BeadSortLevelStage* s = stageRef.Get(); s && s->Bottle())
                            s->Bottle()->SetActiveObjectsID(id, &color);
                    },
                    this);
                wrapper->Hide(true);
            }
            _buttons.emplace_back(button);
        }
    }
    // Subscribes after the buttons are built, because OnPrepared walks them as soon as Prepared
    // arrives.
    beadSort->CurrentStageState()
        .Subscribe([this](const BeadSortLevelStage::State& state) {
            if (state == BeadSortLevelStage::State::Prepared) OnPrepared();
        })
        .AddTo(_stageSubscriptions);
}

void UIBeadSortLevelStage::OnPrepared() {
    BeadSortLevelStage* stage = _cachedBeadSortLevelStage.Get();
    // With no stage or bottle this is -1, which matches no built button, so none is selected.
    const int active = stage && stage->Bottle() ? stage->Bottle()->ActiveObjectsID() : -1;
    for (UIBeadSortButton* b : Buttons())
        if (b->ObjectId == active) {
            b->Select();
            break;
        }
    for (UIBeadSortButton* b : Buttons())
        if (UIAnimatedButtonWrapper* wrapper = b->Button()) wrapper->Show(false);
    // The timer's callback holds just a reference to the animation and checks it when the delay
    // ends.
    engine::Ref<MTweens::MTweenAnimation> show(showProgressBar.Get());
    engine::Rx::Timer(showProgressBarDelay)
        .Subscribe([show] { PlayFromStart(show.Get()); })
        .AddTo(this);
    // Puts the hint in its hidden pose first, in case an earlier hide was left part way, and then
    // plays the show.
    EndState(tapToPlayHideAnimation.Get());
    PlayFromStart(tapToPlayShowAnimation.Get());
    auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
    if (Joystick* stick = screen ? screen->GetJoystick() : nullptr) {
        // Drops the listener of an earlier Prepared, so repeated preparations on the same joystick
        // don't stack up hint listeners.
        stick->OnPointerDownEvent().RemoveListener(_hintListener);
        engine::Ref<Joystick> stickRef(stick);
        _hintListener = stick->OnPointerDownEvent().AddListener(
            [this, stickRef](engine::Vector3) {
                // The listener removes itself, so the hint hides on the first touch and later
                // touches don't replay the animation.
                if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(_hintListener);
                PlayFromStart(tapToPlayHideAnimation.Get());
            },
            this);
    }
}

void UIBeadSortLevelStage::ShowInternal(bool /*immediately*/) {
    PlayFromStart(showTitle.Get());
}

void UIBeadSortLevelStage::HideInternal(bool immediately) {
    if (immediately)
        EndState(hideTitle.Get());
    else
        PlayFromStart(hideTitle.Get());
    for (BeadSortButtonsSet& set : beadSortButtonsSets) {
        for (BeadSortButtonInfo& info : set.beadSortButtonInfos)
            if (UIAnimatedButtonWrapper* b = info.button.Get()) b->Hide(immediately);
        // An animated hide leaves the parent active so that its buttons can play their way out.
        if (immediately)
            if (engine::GameObject* parent = set.parent.Get()) parent->SetActive(false);
    }
}

}  // namespace kitchen
