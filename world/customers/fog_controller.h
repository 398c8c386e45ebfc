#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The scene fog. Declared for the restaurant loop; built with the fog.
class FogController : public engine::Component {
public:
    enum class State : int32_t {
        None = 0,
        Default = 1,
        Hub = 2,
        DefaultHalloween = 3,
        HubHalloween = 4,
    };

    // Sets the fog to the state at once, or tweens it there.
    virtual void SetState(State state, bool immediately) = 0;
};

template <>
struct EnumNames<FogController::State> {
    using E = FogController::State;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Default, "Default"},
        {E::Hub, "Hub"},
        {E::DefaultHalloween, "DefaultHalloween"},
        {E::HubHalloween, "HubHalloween"},
    };
};

}  // namespace kitchen
