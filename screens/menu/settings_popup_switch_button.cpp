/*
 * Keeps one on/off value and shows it with a tween. A click flips the value, plays the tween and
 * tells the listeners, while Initialize sets value and look without raising the event.
 */
#include "screens/menu/settings_popup_switch_button.h"

namespace kitchen {

void SettingsPopupSwitchButton::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void SettingsPopupSwitchButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void SettingsPopupSwitchButton::Initialize(bool value) {
    _value = value;
    SwitchState(value, true);
}

void SettingsPopupSwitchButton::SwitchState(bool value, bool immediately) {
    MTweens::MTweenAnimation* animation = switchAnimation.Get();
    if (!animation) return;
    // Exactly one of the four cases holds for any pair of arguments.
    if (value && immediately) animation->SetEndState();
    if (value && !immediately) animation->PlayForward();
    if (!value && immediately) animation->SetBeginState();
    if (!value && !immediately) animation->PlayBackward();
}

void SettingsPopupSwitchButton::OnClick() {
    _value = !_value;
    SwitchState(_value, false);
    GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
    // Raised last, so a listener that reads Value() gets the new value.
    OnSwitch.Invoke(_value);
}

}  // namespace kitchen
