#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/utilities/enum_names.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// A hub location scene, as the restaurant loop uses it. Declared for the loop;
// built with the hubs.
class HubScene : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(VisualType, int32_t,
        (Default, 0),
        (Halloween, 1),
    );

    // Destroys and respawns the decorative customers.
    virtual void UpdateCustomers() = 0;
    // Switches the look; nothing when unchanged.
    virtual void SetVisual(VisualType visual) = 0;
    // True when an upgrade of the hub's content can be bought now.
    virtual bool IsAnyUpgradeAvailable() const = 0;

    HubType hubType = HubType::None;
};

}  // namespace kitchen
