#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The scene fog. Declared for the restaurant loop; built with the fog.
class FogController : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (None, 0),
        (Default, 1),
        (Hub, 2),
        (DefaultHalloween, 3),
        (HubHalloween, 4),
    );

    // Sets the fog to the state at once, or tweens it there.
    virtual void SetState(State state, bool immediately) = 0;
};

}  // namespace kitchen
