#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// An on/off switch of the settings popup: its animation's end state is on.
class SettingsPopupSwitchButton : public engine::Component {
public:
    using SwitchButtonEvent = engine::Event<bool>;

    // Stores the value and shows it at once.
    void Initialize(bool value);
    void SwitchState(bool value, bool immediately);
    bool Value() const { return _value; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> switchAnimation;
    // Raised with the new value after each click.
    SwitchButtonEvent OnSwitch;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _value = false;
};

}  // namespace kitchen
