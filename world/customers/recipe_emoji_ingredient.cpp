/*
 * Drives one icon's animations through cancellable timers. Init resets the icon, the two delayed
 * methods each start a timer, and a loading icon passes through a load phase before it appears.
 * Every timer goes into the shared disposables, which are cleared when the component is disabled,
 * so a delayed step must be scheduled after activation.
 */
#include "world/customers/recipe_emoji_ingredient.h"

#include <memory>
#include <utility>

#include "engine/reactive/rx.h"
#include "engine/ui/image.h"
#include "world/customers/customer_emotion.h"

namespace kitchen {

void ShowAnimation(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForward();
}

// Without an animation there is no end to wait for, so the callback runs at once and a chain of
// steps goes on.
void OnceAtEnd(MTweens::MTweenAnimation* animation, std::function<void()> callback) {
    if (!animation) {
        if (callback) callback();
        return;
    }
    animation->onSetEndState.AddListener(
        [animation, callback = std::move(callback)] {
            // Copied first: clearing the listeners drops this lambda.
            auto run = callback;
            // Listeners are dropped before the callback runs, so one that it adds to the same
            // animation survives.
            animation->onSetEndState.RemoveAllListeners();
            if (run) run();
        },
        animation);
}

// The three optional marks and the icon's own animation go back to their start because a pooled
// icon may have been left at their end.
void RecipeEmojiIngredient::Init(IngredientType type, engine::Sprite* sprite, bool correct, bool loading) {
    _currentIngredientType = type;
    isCorrect = correct;
    isLoading = loading;
    if (auto* image = ingredientImage.Get()) image->SetSprite(sprite);
    for (auto* animation : {showAnimation.Get(), forbiddenShowAnimation.Get(), loadHideAnimation.Get(),
                            loadShowAnimation.Get()})
        if (animation) animation->SetBeginState();
}

void RecipeEmojiIngredient::After(float delay, std::function<void()> step) {
    // Steps capture a bare this, which is why each subscription is kept where OnDisable can cancel
    // it.
    disposables.Add(engine::Rx::Timer(delay).Subscribe([step = std::move(step)] { step(); }));
}

void RecipeEmojiIngredient::ShowIngredient(float delay, bool immediately) {
    After(delay, [this, immediately] {
        auto show = [this, immediately] { ShowAnimation(showAnimation.Get(), immediately); };
        // The loading flag is read when the timer fires, not when the call was made.
        if (isLoading)
            PlayLoadAnimation(show);
        else
            show();
    });
}

void RecipeEmojiIngredient::TryShowForbidden(float delay, bool immediately) {
    if (isCorrect) return;
    After(delay, [this, immediately] { ShowAnimation(forbiddenShowAnimation.Get(), immediately); });
}

// Plays the load animation, waits loadAnimationDuration after its end, then runs the callback and
// starts hiding the loader, so the icon begins to appear as the loader leaves. With no load
// animation the wait starts immediately.
void RecipeEmojiIngredient::PlayLoadAnimation(std::function<void()> callback) {
    auto afterLoad = [this, callback = std::move(callback)] {
        After(loadAnimationDuration, [this, callback] {
            if (callback) callback();
            if (auto* hide = loadHideAnimation.Get()) hide->PlayForwardFromStart();
        });
    };
    auto* load = loadShowAnimation.Get();
    OnceAtEnd(load, afterLoad);
    if (load) load->PlayForwardFromStart();
}

void RecipeEmojiIngredient::ShowReadyIndicator() {
    if (isCorrect && readyAnimation) readyAnimation->PlayForward();
}

void RecipeEmojiIngredient::HideReadyIndicator() {
    if (isCorrect && readyAnimation) readyAnimation->PlayBackward();
}

// Cancels pending delays, including the pause inside the load phase; animations already playing
// are not stopped here.
void RecipeEmojiIngredient::OnDisable() { disposables.Clear(); }

}  // namespace kitchen
