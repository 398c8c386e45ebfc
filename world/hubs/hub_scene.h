#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/utilities/enum_names.h"
#include "world/hubs/hub_content.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// A hub location beside the restaurant: its contents are built and upgraded
// from the hub popups and saved under "hub_scene_" + sceneKey. Which of its
// two content lists is used follows the popup the game is set to.
class HubScene : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(VisualType, int32_t,
        (Default, 0),
        (Halloween, 1),
    );

    struct VisualInfo {
        VisualType visualType = VisualType::Default;
        engine::Ref<engine::Material> backgroundMaterial;
        std::vector<engine::Ref<engine::GameObject>> activeObjects;
    };

    static constexpr const char* kKeyPrefix = "hub_scene_";

    kitchen::HubType HubType() const { return hubType; }
    const std::vector<engine::Ref<HubContent>>& HubContents() const { return _currentHubContents; }
    const std::string& SceneKey() const { return sceneKey; }
    std::string PrefsKey() const { return kKeyPrefix + sceneKey; }
    // Raised after a content of the current list was upgraded and saved.
    engine::Event<>& OnUpgrade() { return _onUpgrade; }

    // Open on the current day; dayIndex is the first day index of this type
    // in the schedule (-1 when no day set names it, which leaves it open).
    bool IsOpened(int& dayIndex) const;
    bool IsOpened() const {
        int day = -1;
        return IsOpened(day);
    }
    // An open hub with a content not fully built and affordable in the hub
    // screen's currency.
    virtual bool IsAnyUpgradeAvailable() const;
    // The built share of all levels, 1 when there are none.
    float GetUpgradeProgress() const;
    // Destroys and respawns the decorative customers.
    virtual void UpdateCustomers();
    // Switches the look; nothing when unchanged.
    virtual void SetVisual(VisualType visualType);
    const VisualInfo* CurrentVisual() const;

    // Writes the record (no flush).
    void Save() const;

    // Authored.
    kitchen::HubType hubType = kitchen::HubType::None;
    std::string sceneKey;
    std::vector<engine::Ref<HubContent>> hubContents;
    std::vector<engine::Ref<HubContent>> hubContents2;
    engine::Ref<engine::Renderer> backgroundRenderer;
    std::vector<VisualInfo> visualInfos;

protected:
    // Chooses the list, hooks every content's upgrade to the save and loads
    // the record. Subclasses run it first.
    void Awake() override;
    void OnDestroy() override;

private:
    // The index of the visual worn, -1 for none.
    int _currentVisualInfo = -1;
    std::vector<engine::Ref<HubContent>> _currentHubContents;
    engine::Event<> _onUpgrade;
};

}  // namespace kitchen
