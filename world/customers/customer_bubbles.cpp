/*
 * Plays a reward bubble's show or hide animation from the start and reports its end through a
 * callback.
 */
#include "world/customers/customer_bubbles.h"

#include <utility>

#include "world/customers/recipe_emoji_ingredient.h"

namespace kitchen {

namespace {

// The callback is registered before playback starts, so the end cannot be missed.
void PlayFromStart(MTweens::MTweenAnimation* animation, std::function<void()> callback) {
    OnceAtEnd(animation, std::move(callback));
    if (animation) animation->PlayForwardFromStart();
}

}  // namespace

void RewardCustomerEmoji::Show(std::function<void()> callback) { PlayFromStart(showAnimation.Get(), std::move(callback)); }

void RewardCustomerEmoji::Hide(std::function<void()> callback) { PlayFromStart(hideAnimation.Get(), std::move(callback)); }

}  // namespace kitchen
