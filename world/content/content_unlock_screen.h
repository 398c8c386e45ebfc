#pragma once

#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

class ContentRoom;

// The content room's screen: a gift button once the box has landed, a
// collect button once it is open, and the item's name. It follows the
// room's state, so no step can be skipped.
class ContentUnlockScreen : public CustomUI::Screen {
public:
    void Initialize(ContentRoom* room);
    ContentRoom* Room() const { return _room.Get(); }

    void OnGiftClick();
    void OnCollectClick();

    // Authored.
    engine::Ref<UIAnimatedButtonWrapper> collectRewardButton;
    engine::Ref<engine::Button> openGiftButton;
    engine::Ref<engine::Text> itemNameLabel;
    engine::Ref<MTweens::MTweenAnimation> tutorTapShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tutorTapHideAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleTextShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleTextHideAnimation;
    engine::Ref<MTweens::MTweenAnimation> giftTextShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> giftTextHideAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    engine::Ref<ContentRoom> _room;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace kitchen
