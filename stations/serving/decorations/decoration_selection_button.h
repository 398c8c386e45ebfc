#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A button with an icon that a desk may show to pick a decoration; it takes
// clicks only once fully shown.
class DecorationSelectionButton : public engine::Component {
public:
    // Raised with the button while its object is enabled.
    static engine::Action<DecorationSelectionButton*>& OnClick();

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    // Sets the icon when one is given.
    void Initialize(engine::Sprite* icon);
    void Show(bool immediately);
    void Hide(bool immediately);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetClickable(bool clickable);
};

}  // namespace kitchen
