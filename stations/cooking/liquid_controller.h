#pragma once

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {
class ParticleSystem;
}

namespace kitchen {

// The liquid of a vessel. Declared for the drink vessels, which switch its
// object off when consumed, and for the effects that take its colour; the
// rest of its behaviour comes with the blender.
class LiquidController : public engine::Component {
public:
    const engine::Color& CurrentColor() const { return color; }
    float CurrentTransparency() const { return transparency; }
    // Tints every renderer of the particle system and its children with the
    // colour (alpha 1) and sets their transparency.
    static void SetParticleColor(engine::ParticleSystem* particles, const engine::Color& color, float transparency);

    engine::Color color = engine::Color::White;
    float transparency = 0.0f;
};

// A vessel that holds a liquid.
class ILiquidContainer {
public:
    virtual ~ILiquidContainer() = default;
    virtual kitchen::LiquidController* LiquidController() const = 0;
};

}  // namespace kitchen
