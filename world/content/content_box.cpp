/*
 * Plays the steps of a delivery as animations that hand over through callbacks. Each step goes
 * through PlayThen, which runs the callback when the animation ends, or at once when there is
 * none, so a caller must be ready for a callback before the call returns.
 */
#include "world/content/content_box.h"

#include "engine/util/log.h"

namespace kitchen {

void ContentBox::Awake() {
    for (const auto* animation : {&showBoxAnimation, &hideBoxAnimation, &openBoxAnimation, &showContentItemAnimation,
                                  &collectContentItemAnimation})
        if (MTweens::MTweenAnimation* a = animation->Get()) a->SetBeginState();
}

void ContentBox::Initialize(ContentItem* item) {
    engine::GameObject* model = item ? item->Template() : nullptr;
    if (!model) return;
    // Without an authored anchor the model is placed at the box's own transform.
    engine::Transform* anchor = contentItemTransform ? contentItemTransform.Get() : GetTransform();
    _model = engine::Instantiate(model, anchor->GetPosition(), anchor->GetRotation(), anchor);
}

// The end listeners are removed before the callback runs. A replay therefore doesn't call an older
// callback again, and a callback that plays the same animation keeps the listener it has just
// added.
void ContentBox::PlayThen(MTweens::MTweenAnimation* animation, std::function<void()> then) {
    if (!animation) {
        if (then) then();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> played(animation);
    animation->onSetEndState.AddListener(
        [played, then] {
            if (played) played->onSetEndState.RemoveAllListeners();
            if (then) then();
        },
        this);
    // Playing starts only after the listener is in place, so even an animation that ends at once
    // is noticed.
    animation->PlayForwardFromStart();
}

void ContentBox::Show(std::function<void()> callback) { PlayThen(showBoxAnimation.Get(), std::move(callback)); }

void ContentBox::Hide(std::function<void()> callback) { PlayThen(hideBoxAnimation.Get(), std::move(callback)); }

void ContentBox::OpenBox(std::function<void()> callback) {
    if (!openBoxAnimation) {
        engine::Log::Error("Content box " + GetGameObject()->GetName() + " has no open animation");
        if (callback) callback();
        return;
    }
    engine::Ref<ContentBox> self(this);
    // The callback waits for two animations in turn, the opening and then the item's appearance.
    // If the box is gone when the first ends, the callback is dropped.
    PlayThen(openBoxAnimation.Get(), [self, callback] {
        if (self) self->PlayThen(self->showContentItemAnimation.Get(), callback);
    });
}

void ContentBox::CollectContentItem(std::function<void()> callback) {
    if (!collectContentItemAnimation) {
        engine::Log::Error("Content box " + GetGameObject()->GetName() + " has no collect animation");
        if (callback) callback();
        return;
    }
    PlayThen(collectContentItemAnimation.Get(), std::move(callback));
}

}  // namespace kitchen
