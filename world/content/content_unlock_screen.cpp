/*
 * Shows the delivery by following the content room and passes the player's taps back to it. Awake
 * hides the gift and connects both buttons, and Initialize subscribes to the room's state and
 * current item. Clicks only hide their button and call the room; the next part of the screen
 * appears when the room publishes a new state. OnDestroy drops the subscriptions and the button
 * listeners.
 */
#include "world/content/content_unlock_screen.h"

#include "core/sdk/plovix_manager.h"
#include "engine/core/game_object.h"
#include "world/content/content_room.h"

namespace kitchen {

namespace {

constexpr int kTutorialLevel = 2;
constexpr int kTutorialCollectStep = 21;

void PlayFromStart(const engine::Ref<MTweens::MTweenAnimation>& animation) {
    if (MTweens::MTweenAnimation* a = animation.Get()) a->PlayForwardFromStart();
}

}  // namespace

void ContentUnlockScreen::Awake() {
    if (engine::Button* gift = openGiftButton.Get()) {
        // Stays hidden until the room reports ContentBoxShown, when the subscription made in
        // Initialize switches it on.
        gift->GetGameObject()->SetActive(false);
        gift->onClick.AddListener([this] { OnGiftClick(); }, this);
    }
    // The wrapper may exist without a button, and OnDestroy makes the same check before it touches
    // OnClick.
    if (UIAnimatedButtonWrapper* collect = collectRewardButton.Get(); collect && collect->Button())
        collect->OnClick().AddListener([this] { OnCollectClick(); }, this);
}

void ContentUnlockScreen::OnDestroy() {
    _subscriptions.Dispose();
    if (engine::Button* gift = openGiftButton.Get()) gift->onClick.RemoveAllListeners();
    if (UIAnimatedButtonWrapper* collect = collectRewardButton.Get(); collect && collect->Button())
        collect->OnClick().RemoveAllListeners();
}

void ContentUnlockScreen::ShowStart() {
    Screen::ShowStart();
    PlovixManager::Instance()->TrackScreen("delivery_screen");
    if (UIAnimatedButtonWrapper* collect = collectRewardButton.Get()) collect->Hide(true);
    PlayFromStart(titleTextShowAnimation);
}

void ContentUnlockScreen::Initialize(ContentRoom* room) {
    _room = room;
    if (!room) return;
    // The callbacks capture this reference and test it first, so one that finds the screen gone
    // does nothing.
    engine::Ref<ContentUnlockScreen> self(this);
    _subscriptions.Add(room->CurrentState().Subscribe([self](const ContentRoom::State& state) {
        if (!self) return;
        if (state == ContentRoom::State::ContentBoxShown) {
            if (engine::Button* gift = self->openGiftButton.Get()) gift->GetGameObject()->SetActive(true);
            PlayFromStart(self->tutorTapShowAnimation);
        } else if (state == ContentRoom::State::ContentBoxOpened) {
            if (UIAnimatedButtonWrapper* collect = self->collectRewardButton.Get()) collect->Show(false);
            if (MTweens::MTweenAnimation* title = self->titleTextHideAnimation.Get()) {
                engine::Ref<MTweens::MTweenAnimation> hidden(title);
                // The gift text waits until the title has finished hiding. The listener is added
                // before the title plays, so an end state reached at once is not missed.
                title->onSetEndState.AddListener(
                    [self, hidden] {
                        if (hidden) hidden->onSetEndState.RemoveAllListeners();
                        if (self) PlayFromStart(self->giftTextShowAnimation);
                    },
                    self.Get());
                title->PlayForwardFromStart();
            }
        }
    }));
    _subscriptions.Add(room->CurrentContentItem().Subscribe([self](ContentItem* const& item) {
        // With no current item the label keeps its last text.
        if (!self || !item) return;
        if (engine::Text* label = self->itemNameLabel.Get()) label->SetText(item->ItemName());
    }));
}

void ContentUnlockScreen::OnGiftClick() {
    // Hidden before the room is called, so the button is already gone when the room's state
    // changes in response to the click.
    if (engine::Button* gift = openGiftButton.Get()) gift->GetGameObject()->SetActive(false);
    PlayFromStart(tutorTapHideAnimation);
    if (ContentRoom* room = _room.Get()) room->OpenCurrentContentBox();
}

void ContentUnlockScreen::OnCollectClick() {
    if (UIAnimatedButtonWrapper* collect = collectRewardButton.Get()) collect->Hide(false);
    PlovixManager::Instance()->TryTrackTutorialStep(kTutorialLevel, kTutorialCollectStep);
    if (ContentRoom* room = _room.Get()) room->CollectReward();
}

}  // namespace kitchen
