#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/assets/asset_link.h"
#include "foundation/singletons/scene_singleton.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/popups/popup_type.h"

namespace kitchen {

// Which template opens a popup type.
struct PopupInfo {
    PopupType popupType = PopupType::None;
    AssetLink assetLink;
};

// Opens popups from their templates and keeps the open ones in a plain list,
// so several may be open together; a popup is destroyed once hidden here.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    using PopupCallback = std::function<void(Popup*)>;

    // The open popups in the order they were created; a popup stays here
    // from its creation until it has been hidden through the manager.
    std::vector<Popup*> ActivePopups() const;

    // Hub stands for HubNew while the new hub layout is asked for (see
    // UseNewHubScreenWhen). Shows the open popup of the type again, or creates it. None (with an
    // error) when the type has no usable template. The caller may set the
    // popup up at once, before its show animation has ended.
    Popup* ShowPopup(PopupType type, PopupCallback onShowCallback, PopupCallback onHideCallback);
    // Calls back at once when no popup of the type is open.
    void HidePopup(PopupType type, std::function<void()> onHideCallback);

    // Load the type's template now or in the background; nothing for a type
    // without an entry. The hub layout switch does not apply here.
    void LoadPopup(PopupType type);
    void LoadPopupAsync(PopupType type);

    // Whether the new hub layout is asked for; the game links its settings
    // at boot, and the link is kept across engine resets. Without one the
    // hub popup is Hub.
    static void UseNewHubScreenWhen(std::function<bool()> query);

    // Authored.
    std::vector<PopupInfo> popupInfos;
    engine::Ref<engine::Transform> popupParent;

private:
    PopupType MapType(PopupType type) const;
    PopupInfo* FindInfo(PopupType type);
    Popup* FindActive(PopupType type);
    Popup* Create(PopupType type);

    // Run-time only: a clone starts with no open popups.
    struct Open {
        std::vector<engine::Ref<Popup>> list;
        Open() = default;
        Open(const Open&) {}
        Open& operator=(const Open&) { return *this; }
    } _activePopups;
};

}  // namespace kitchen
