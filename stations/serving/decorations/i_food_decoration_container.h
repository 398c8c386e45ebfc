#pragma once

#include "engine/core/event.h"
#include "engine/util/math.h"

namespace kitchen {

// A decoration's bottle or shaker as its tool sees it: its progress, its
// working pose over the dish, and whether it follows the finger.
class IFoodDecorationContainer {
public:
    virtual ~IFoodDecorationContainer() = default;
    virtual engine::Action<>& OnMinProgressReached() = 0;
    virtual engine::Action<>& OnMaxProgressReached() = 0;
    virtual engine::Action<>& OnUsed() = 0;
    virtual engine::Vector3 DecorationCreationPositionOffset() const = 0;
    virtual engine::Vector3 DecorationCreationRotation() const = 0;
    virtual engine::Vector3 DecorationCreationScale() const = 0;
    virtual void StartInteract() = 0;
    virtual void StopInteract() = 0;
};

// A decoration that works through a container.
class IFoodDecorationWithContainer {
public:
    virtual ~IFoodDecorationWithContainer() = default;
    virtual IFoodDecorationContainer* Container() const = 0;
};

}  // namespace kitchen
