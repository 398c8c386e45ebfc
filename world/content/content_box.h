#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/content/kinds/content_item.h"

namespace kitchen {

// The delivery box: it drops in, opens to show the item's model inside and
// lets it be collected, each step an animation calling back at its end.
class ContentBox : public engine::Component {
public:
    // Creates the item's model at the item anchor, as its child.
    void Initialize(ContentItem* item);
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    // Without an open or collect animation the step can't play: it is logged
    // and calls back at once, so a delivery always ends.
    void OpenBox(std::function<void()> callback);
    void CollectContentItem(std::function<void()> callback);
    engine::GameObject* ContentItemModel() const { return _model.Get(); }

    // Authored; the last three may be absent.
    engine::Ref<MTweens::MTweenAnimation> showBoxAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideBoxAnimation;
    engine::Ref<MTweens::MTweenAnimation> openBoxAnimation;
    engine::Ref<MTweens::MTweenAnimation> showContentItemAnimation;
    engine::Ref<MTweens::MTweenAnimation> collectContentItemAnimation;
    engine::Ref<engine::Transform> contentItemTransform;

protected:
    void Awake() override;

private:
    // Plays from the start; at its end its end listeners go and then runs.
    void PlayThen(MTweens::MTweenAnimation* animation, std::function<void()> then);

    engine::Ref<engine::GameObject> _model;
};

}  // namespace kitchen
