/*
 * Creates popups from their templates, tracks the open ones and destroys them after hiding.
 * ShowPopup and HidePopup first map the type, then look for an open popup of it; ShowPopup falls
 * back to Create, while HidePopup reports completion at once. The list holds Refs, so popups
 * destroyed elsewhere can be recognised and dropped. Lookups go by the popup's own type field, so
 * a template's type has to match the entry that names it, or an open popup is not found again.
 */
#include "foundation/ui/popups/popup_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/ui/popups/popup.h"

namespace kitchen {

std::vector<Popup*> PopupManager::ActivePopups() const {
    std::vector<Popup*> result;
    for (const auto& popup : _activePopups.list)
        if (popup) result.push_back(popup.Get());
    return result;
}

namespace {

// A function-local static is built on first use and shared by every manager, so the query can be
// set before any manager exists.
std::function<bool()>& NewHubScreenQuery() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

void PopupManager::UseNewHubScreenWhen(std::function<bool()> query) { NewHubScreenQuery() = std::move(query); }

// With the query answering true, Hub becomes HubNew; other types pass unchanged. The query is
// asked on each call, and both ShowPopup and HidePopup go through here so that Hub leads them to
// the same popup while the answer stays the same.
PopupType PopupManager::MapType(PopupType type) const {
    if (type != PopupType::Hub) return type;
    const auto& useNew = NewHubScreenQuery();
    return useNew && useNew() ? PopupType::HubNew : type;
}

// The first matching entry wins, so a later duplicate of a type has no effect. The pointer goes
// into popupInfos and is invalid once that vector reallocates.
PopupInfo* PopupManager::FindInfo(PopupType type) {
    for (auto& info : popupInfos)
        if (info.popupType == type) return &info;
    return nullptr;
}

Popup* PopupManager::FindActive(PopupType type) {
    // Popups destroyed by others are no longer open.
    auto& list = _activePopups.list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<Popup>& p) { return !p; }),
               list.end());
    for (const auto& popup : list)
        if (popup->type == type) return popup.Get();
    return nullptr;
}

Popup* PopupManager::Create(PopupType type) {
    PopupInfo* info = FindInfo(type);
    auto* asset = info ? dynamic_cast<engine::GameObject*>(info->assetLink.GetAsset()) : nullptr;
    // The template is checked before it is instantiated, so an unusable one leaves no object
    // behind in the scene.
    if (!asset || !asset->GetComponent<Popup>()) {
        engine::Log::Error("Failed to get AssetLink for " + EnumToString(type));
        return nullptr;
    }
    // Without an authored parent, popups are placed under the manager itself.
    engine::Transform* parent = popupParent ? popupParent.Get() : GetTransform();
    engine::GameObject* created = info->assetLink.Instantiate(parent);
    Popup* popup = created ? created->GetComponent<Popup>() : nullptr;
    if (!popup) {
        if (created) engine::Destroy(created);
        engine::Log::Error("Failed to get AssetLink for " + EnumToString(type));
        return nullptr;
    }
    // Listed before Show is called, so a request for the same type made during the opening finds
    // this popup instead of creating another.
    _activePopups.list.emplace_back(popup);
    return popup;
}

Popup* PopupManager::ShowPopup(PopupType type, PopupCallback onShowCallback, PopupCallback onHideCallback) {
    type = MapType(type);
    Popup* popup = FindActive(type);
    if (!popup) popup = Create(type);
    if (!popup) return nullptr;
    engine::Ref<Popup> ref(popup);
    // For a popup that is already open this plays the show animation from its start again and
    // replaces the earlier hide callback.
    popup->Show(
        [ref, onShowCallback = std::move(onShowCallback)]() {
            // The callback receives null if the popup has been destroyed by then.
            if (onShowCallback) onShowCallback(ref.Get());
        },
        [ref, onHideCallback = std::move(onHideCallback)]() {
            if (onHideCallback) onHideCallback(ref.Get());
        });
    return popup;
}

void PopupManager::HidePopup(PopupType type, std::function<void()> onHideCallback) {
    type = MapType(type);
    Popup* popup = FindActive(type);
    if (!popup) {
        if (onHideCallback) onHideCallback();
        return;
    }
    engine::Ref<Popup> ref(popup);
    engine::Ref<PopupManager> self(this);
    // Runs from the popup's FinishHide. The popup leaves the list before the caller's callback, so
    // a callback that shows the same type gets a new popup rather than the one being destroyed.
    popup->Hide([self, ref, onHideCallback = std::move(onHideCallback)]() {
        if (PopupManager* manager = self.Get()) {
            auto& list = manager->_activePopups.list;
            list.erase(std::remove(list.begin(), list.end(), ref), list.end());
        }
        if (ref) engine::Destroy(ref->GetGameObject());
        if (onHideCallback) onHideCallback();
    });
}

void PopupManager::LoadPopup(PopupType type) {
    // Looks the type up unmapped: Hub loads the Hub entry even while ShowPopup would open HubNew,
    // so the caller has to name the type it wants ready.
    if (PopupInfo* info = FindInfo(type)) info->assetLink.Load();
}

void PopupManager::LoadPopupAsync(PopupType type) {
    if (PopupInfo* info = FindInfo(type)) info->assetLink.LoadAsync(nullptr);
}

}  // namespace kitchen
