#pragma once

#include "engine/reactive/reactive_property.h"

namespace kitchen {

enum class ActivatableState { None = 0, Active = 1, Inactive = 2 };

// A tool that is switched on while the finger is down and off after.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual engine::ReactiveProperty<ActivatableState>& CurrentActivatableState() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace kitchen
