/*
 * Keeps a button's selected flag beside the widgets that show it.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One colour button of the bead-sort stage UI.
class UIBeadSortButton : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<UIAnimatedButtonWrapper> button;
    engine::Ref<MTweens::MTween> selectAnimation;
    // Stays -1 until the overlay copies a container's id here. Containers with id -1 get no
    // button, so a built button never carries -1.
    int ObjectId = -1;

    engine::Image* Image() const { return image.Get(); }
    UIAnimatedButtonWrapper* Button() const { return button.Get(); }
    bool IsSelected() const { return _isSellected; }
    void Select();
    void Unselect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isSellected = false;
};

}  // namespace kitchen
