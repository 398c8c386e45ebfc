#pragma once

#include "core/camera/camera_controller.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/customers/cook_controller.h"

namespace kitchen {

// The order screen of a boss day: the announcer, the versus banner with the
// boss's name and icon, and a start button that, once, leads to the boss
// order screen while the cook and the camera go to the start of the level.
class ShowdownStartScreen : public CustomUI::Screen {
public:
    // The start handler; later clicks find no listener.
    void OnStartClick();
    bool HasStarted() const { return _started; }

    engine::Ref<MTweens::MTweenAnimation> announcerShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> announcerHideAnimation;
    // Played backward it hides the banner.
    engine::Ref<MTweens::MTweenAnimation> versusShowAnimation;
    float versusShowDelay = 0.0f;
    float versusHideDelay = 0.0f;
    engine::Ref<engine::Text> bossNameLabel;
    engine::Ref<engine::Image> bossIconImage;
    engine::Ref<UIAnimatedButtonWrapper> startButton;
    float startButtonShowDelay = 0.0f;
    float startButtonHideDelay = 0.0f;
    float bossCustomerScreenShowDelay = 0.5f;

protected:
    void Start() override;
    void OnDestroy() override;
    void ShowStart() override;

private:

    engine::CompositeDisposable _timers;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<CookController> _cookController;
    bool _started = false;
};

}  // namespace kitchen
