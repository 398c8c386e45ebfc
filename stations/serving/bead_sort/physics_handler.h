#pragma once

#include "engine/physics/physics.h"

namespace kitchen {

// The physics a stage runs on and the engine's settings it found, so they
// can be put back.
class PhysicsHandler {
public:
    using PhysicsSettings = engine::Physics::Settings;

    PhysicsSettings physicsSettings;
    PhysicsSettings defaultSettings;

    void ApplySettings() const { ApplySettings(physicsSettings); }
    void ApplySettings(const PhysicsSettings& settings) const { engine::Physics::SetSettings(settings); }
    void ReturnDefaultSettings() const { ApplySettings(defaultSettings); }
    void SetDefaultSettings(const PhysicsSettings& settings) { defaultSettings = settings; }
};

}  // namespace kitchen
