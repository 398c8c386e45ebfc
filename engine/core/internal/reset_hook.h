#pragma once
// Runs a function whenever the engine is reset, so static render,
// audio and device state goes back to its defaults between tests.

#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

namespace engine::detail {

class ResetHook : public Subsystem {
public:
    explicit ResetHook(std::function<void()> reset) : Subsystem(0), reset_(std::move(reset)) {
        Engine::AddSubsystem(this);
    }
    void OnReset() override { reset_(); }

private:
    std::function<void()> reset_;
};

}  // namespace engine::detail
