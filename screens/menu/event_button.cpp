/*
 * Dresses the button from a day event and links it to the popup: a click hides the button and
 * opens the popup, which receives the event and this button so it can show the button again on
 * closing.
 */
#include "screens/menu/event_button.h"

#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "screens/menu/event_popup.h"

namespace kitchen {

void EventButton::Initialize(const DayEventInfo& info) {
    _dayEventInfo = info;
    _hasInfo = true;
    if (engine::Text* text = Label()) text->SetText(info.LocalizationName());
    if (engine::Image* image = buttonImage.Get()) image->SetColor(info.headerColor);
    if (engine::Image* image = buttonImageBack.Get()) image->SetColor(info.headerColorBack);
    if (engine::Image* image = buttonIcon.Get()) image->SetSprite(info.Icon());
    // Repeated Initialize calls leave a single click listener, so one tap opens one popup.
    OnClick().RemoveAllListeners();
    OnClick().AddListener([this] { ShowPopup(); }, this);
}

void EventButton::ShowPopup() {
    // Before Initialize there is no event to show.
    if (!_hasInfo) return;
    Hide(false);
    Popup* popup = GUIManager::ShowPopup(PopupType::Event, nullptr, nullptr);
    if (auto* event = dynamic_cast<EventPopup*>(popup)) event->Initialize(_dayEventInfo, this);
}

void EventButton::HidePopup() {
    if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(PopupType::Event, nullptr);
}

}  // namespace kitchen
