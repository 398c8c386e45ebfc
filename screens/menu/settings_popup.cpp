/*
 * Ties the settings switches to the stored music, sound and vibration values in both directions:
 * ShowStart copies the stored values onto the switches, and a switch's event writes its new value
 * back. The close button gets its listener only in ShowFinish and loses it on the first press,
 * which hides the popup through the popup manager. The panel's button opens the popup, then
 * reports the click and asks for an interstitial.
 */
#include "screens/menu/settings_popup.h"

#include "core/sdk/plovix_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/ui/gui_manager.h"

namespace kitchen {

void SettingsPopup::Awake() {
    Popup::Awake();
    if (engine::Text* label = versionLabel.Get()) label->SetText(engine::Application::Version());
    if (SettingsPopupSwitchButton* music = musicButton.Get())
        music->OnSwitch.AddListener([](bool on) { AudioManagerPro::Instance()->IsMusicEnabled() = on; }, this);
    if (SettingsPopupSwitchButton* sound = soundButton.Get())
        sound->OnSwitch.AddListener([](bool on) { AudioManagerPro::Instance()->IsSoundEnabled() = on; }, this);
    if (SettingsPopupSwitchButton* vibration = vibrationButton.Get())
        vibration->OnSwitch.AddListener([](bool on) { VibrationManager::IsVibrationEnabled() = on; }, this);
    if (UIAnimatedButtonWrapper* gdpr = gdprButton.Get()) {
        // An answer not known yet counts as false, so the consent button is hidden then as well.
        // The question is asked once, in Awake, and not again on later shows.
        const std::optional<bool> applies = engine::sdk::Plovix::isGdprApplicable();
        gdpr->GetGameObject()->SetActive(applies.value_or(false));
        gdpr->OnClick().AddListener([] { engine::sdk::Plovix::revokeGdprConsent(); }, this);
    }
}

void SettingsPopup::ShowStart() {
    Popup::ShowStart();
    PlovixManager::Instance()->TrackScreen("settings");
    // Done on each show and not in Awake, so values changed elsewhere in the meantime are picked
    // up.
    CheckButtons();
}

void SettingsPopup::CheckButtons() {
    // Initialize does not raise OnSwitch, so putting the stored values on the switches does not
    // write them back.
    if (SettingsPopupSwitchButton* music = musicButton.Get())
        music->Initialize(AudioManagerPro::Instance()->IsMusicEnabled().Value());
    if (SettingsPopupSwitchButton* sound = soundButton.Get())
        sound->Initialize(AudioManagerPro::Instance()->IsSoundEnabled().Value());
    if (SettingsPopupSwitchButton* vibration = vibrationButton.Get())
        vibration->Initialize(VibrationManager::IsVibrationEnabled().Value());
}

void SettingsPopup::ShowFinish() {
    Popup::ShowFinish();
    // Close works only once the popup has come in.
    UIAnimatedButtonWrapper* close = closeButton.Get();
    if (!close) return;
    _canClose = true;
    engine::Ref<SettingsPopup> self(this);
    close->OnClick().AddListener(
        [self] {
            SettingsPopup* popup = self.Get();
            if (!popup) return;
            popup->_canClose = false;
            // Taken off before the hide is asked for, so a second press while the popup goes out
            // does not ask again. The next ShowFinish adds the listener anew.
            if (UIAnimatedButtonWrapper* c = popup->closeButton.Get()) c->OnClick().RemoveAllListeners();
            if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(popup->Type(), nullptr);
        },
        this);
}

// Takes off the listeners added in Awake and ShowFinish; the base class goes last, the reverse of
// the order in Awake.
void SettingsPopup::OnDestroy() {
    if (UIAnimatedButtonWrapper* close = closeButton.Get()) close->OnClick().RemoveAllListeners();
    if (UIAnimatedButtonWrapper* gdpr = gdprButton.Get()) gdpr->OnClick().RemoveAllListeners();
    for (SettingsPopupSwitchButton* s : {vibrationButton.Get(), soundButton.Get(), musicButton.Get()})
        if (s) s->OnSwitch.RemoveAllListeners();
    Popup::OnDestroy();
}

void SettingsButtonPanel::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
    Show(false, false, nullptr);
}

void SettingsButtonPanel::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void SettingsButtonPanel::OnClick() {
    GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
    GUIManager::ShowPopup(PopupType::Settings, nullptr, nullptr);
    PlovixManager::Instance()->TrackClick("settings", "main_menu");
    PlovixManager::Instance()->ShowInterstitial("ad_interstitial_settings_open");
}

}  // namespace kitchen
