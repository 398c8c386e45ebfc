#pragma once

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/util/math.h"

namespace kitchen::testing {

// One finger driven frame by frame: each call injects a touch and steps a
// frame, so the input and event systems see it as a phone would.
struct Finger {
    int id = 0;
    void Press(const engine::Vector2& p) const {
        engine::Input::TouchDown(id, p);
        engine::Engine::Step();
    }
    void Move(const engine::Vector2& p) const {
        engine::Input::TouchMove(id, p);
        engine::Engine::Step();
    }
    void Release() const {
        engine::Input::TouchUp(id);
        engine::Engine::Step();
    }
};

}  // namespace kitchen::testing
