/*
 * Starts one of the preview's three tweens and reports its end through a listener that clears
 * itself when it fires. A preview without the wanted animation calls back at once, so a caller
 * waiting for the end still goes on.
 */
#include "economy/items/shop_item_preview.h"

namespace kitchen {

namespace {

void Play(MTweens::MTweenAnimation* animation, std::function<void()> onFinish) {
    if (!animation) {
        if (onFinish) onFinish();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> ref(animation);
    // Listeners are cleared before onFinish runs, so a callback that plays the same animation
    // again keeps the listener it adds.
    animation->onSetEndState.AddListener([ref, onFinish = std::move(onFinish)] {
        if (auto* a = ref.Get()) a->onSetEndState.RemoveAllListeners();
        if (onFinish) onFinish();
    });
    animation->PlayForwardFromStart();
}

}  // namespace

void ShopItemPreview::Awake() {
    for (auto* animation : {unlockAnimation.Get(), defaultAnimation.Get(), idleAnimationAnimation.Get()})
        if (animation) animation->SetBeginState();
}

void ShopItemPreview::PlayUnlockAnimation(std::function<void()> onFinish) {
    Play(unlockAnimation.Get(), std::move(onFinish));
}

void ShopItemPreview::PlayDefaultAnimation(std::function<void()> onFinish) {
    Play(defaultAnimation.Get(), std::move(onFinish));
}

void ShopItemPreview::PlayIdleAnimation(std::function<void()> onFinish) {
    Play(idleAnimationAnimation.Get(), std::move(onFinish));
}

}  // namespace kitchen
