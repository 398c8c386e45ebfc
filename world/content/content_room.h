#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "core/game/i_restaurant.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/feedback/feedback.h"
#include "foundation/utilities/enum_names.h"
#include "world/content/content_box.h"
#include "world/content/kinds/content_item.h"

namespace kitchen {

// The room where a newly unlocked item is delivered: a box drops in, the
// player opens it on the unlock screen and collects the item; then the
// finish callback runs and the caller destroys the room.
class ContentRoom : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (ContentBoxShowing, 1),
        (ContentBoxShown, 2),
        (ContentBoxOpening, 3),
        (ContentBoxOpened, 4),
        (ContentItemCollecting, 5),
        (ContentItemCollected, 6),
    );

    // The current recipe unlocks an item.
    static bool NeedShow();

    // Puts the restaurant's camera at the room's camera pose at once.
    void Initialize(IRestaurant* restaurant);
    // Shows the unlock screen and delivers the current recipe's item; an
    // item without a box is logged and skipped, so the callback always runs.
    void Show(std::function<void()> onFinishCallback);
    void OpenCurrentContentBox();
    void CollectReward();

    engine::ReactiveProperty<ContentItem*>& CurrentContentItem() { return _currentContentItem; }
    engine::ReactiveProperty<State>& CurrentState() { return _currentState; }
    ContentBox* CurrentBox() const { return _currentBox.Get(); }

    // Authored.
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> contentBoxTransform;
    engine::Ref<engine::ParticleSystem> contentBoxRaysEffect;
    engine::Ref<engine::ParticleSystem> contentBoxOpenEffect;
    Feedback deliveryBoxShowFeedback;
    Feedback deliveryBoxOpenFeedback;

private:
    void ShowNextContentItem();
    void ShowContentItem(ContentItem* item);

    engine::Ref<ContentBox> _currentBox;
    // Run-time only: a clone starts with nothing waiting.
    struct Queue {
        std::deque<engine::Ref<ContentItem>> items;
        std::function<void()> onFinish;
        Queue() = default;
        Queue(const Queue&) {}
        Queue& operator=(const Queue&) { return *this; }
    } _queue;
    engine::ReactiveProperty<ContentItem*> _currentContentItem{nullptr};
    engine::ReactiveProperty<State> _currentState{State::None};
};

}  // namespace kitchen
