/*
 * Fills a popup's texts from the entry of a message type and guards its close button against early
 * and late clicks. Awake wires the button but leaves it locked, ShowFinish unlocks it and
 * HideStart locks it again. A click goes through the popup manager, which is asked to hide the
 * popup by its type.
 */
#include "screens/menu/message_popup.h"

#include "engine/sdk/plovix.h"
#include "foundation/ui/popups/popup_manager.h"

namespace kitchen {

void MessagePopup::Initialize(MessageType type) {
    for (const MessageInfo& info : messageInfos) {
        if (info.messageType != type) continue;
        if (engine::Text* header = headerLabel.Get()) header->SetText(engine::sdk::Plovix::getLocalizedString(info.headerKey));
        if (engine::Text* text = descriptionLabel.Get())
            text->SetText(engine::sdk::Plovix::getLocalizedString(info.descriptionKey));
        // The first entry of the type wins; a later duplicate is ignored.
        return;
    }
}

void MessagePopup::Awake() {
    Popup::Awake();
    if (engine::Button* close = closeButton.Get()) {
        close->interactable = false;
        close->onClick.AddListener([this] { OnClose(); }, this);
    }
}

void MessagePopup::ShowFinish() {
    Popup::ShowFinish();
    if (engine::Button* close = closeButton.Get()) close->interactable = true;
}

void MessagePopup::HideStart() {
    Popup::HideStart();
    if (engine::Button* close = closeButton.Get()) close->interactable = false;
}

void MessagePopup::OnClose() {
    if (engine::Button* close = closeButton.Get()) close->onClick.RemoveAllListeners();
    if (PopupManager* popups = PopupManager::InstanceIfExist()) popups->HidePopup(Type(), nullptr);
}

void MessagePopup::OnDestroy() {
    // The click listener holds a raw this, so it must go before the popup does.
    if (engine::Button* close = closeButton.Get()) close->onClick.RemoveAllListeners();
    Popup::OnDestroy();
}

}  // namespace kitchen
