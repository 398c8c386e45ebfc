#pragma once

#include "world/customers/fog_controller.h"

namespace kitchen::content {

// The scene fog's state, kept for when the hubs bring a fog to set.
class PlainFogController : public FogController {
public:
    State Current() const { return _state; }
    void SetState(State state, bool /*immediately*/) override { _state = state; }

private:
    State _state = State::None;
};

}  // namespace kitchen::content
