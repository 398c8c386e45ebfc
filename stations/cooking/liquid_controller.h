#pragma once

#include "engine/core/component.h"

namespace kitchen {

// The liquid of a vessel. Declared for the drink vessels, which switch its
// object off when consumed; its behaviour comes with the blender.
class LiquidController : public engine::Component {};

// A vessel that holds a liquid.
class ILiquidContainer {
public:
    virtual ~ILiquidContainer() = default;
    virtual kitchen::LiquidController* LiquidController() const = 0;
};

}  // namespace kitchen
