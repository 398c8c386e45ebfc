#pragma once

#include <vector>

#include "core/tableware/tableware_container_state.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kitchen {

// The objects a container shows in one state, and what it raises on entering it.
struct TablewareContainerStateInfo {
    TablewareContainerState state = TablewareContainerState::None;
    std::vector<engine::Ref<engine::GameObject>> activateObjects;
    engine::Event<> onActiveEvent;
};

}  // namespace kitchen
