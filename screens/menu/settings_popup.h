#pragma once

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/menu/settings_popup_switch_button.h"

namespace kitchen {

// The order screen's settings: music, sound and vibration switches over
// the stored switches, the privacy-consent withdrawal where consent
// applies, and the application's version.
class SettingsPopup : public Popup {
public:
    // The stored values on the three switches, at once.
    void CheckButtons();
    // Whether close acts yet: from the end of the show until it is pressed.
    bool CanClose() const { return _canClose; }

    engine::Ref<UIAnimatedButtonWrapper> closeButton;
    engine::Ref<SettingsPopupSwitchButton> vibrationButton;
    engine::Ref<SettingsPopupSwitchButton> soundButton;
    engine::Ref<SettingsPopupSwitchButton> musicButton;
    engine::Ref<UIAnimatedButtonWrapper> gdprButton;
    engine::Ref<engine::Text> versionLabel;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;
    void ShowFinish() override;

private:
    bool _canClose = false;
};

// The order screen's settings button: opens the popup and asks for the
// settings interstitial.
class SettingsButtonPanel : public BasePanel {
public:
    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace kitchen
