#pragma once

#include "engine/core/event.h"

namespace kitchen {

// The timing logic of the oven's pointer receiver.
class IBakerControllerStrategy {
public:
    virtual ~IBakerControllerStrategy() = default;
    virtual engine::Event<>& OnQuickTimeEventsCompleted() = 0;
    virtual void StartInteract() = 0;
    virtual void StopInteract() = 0;
};

}  // namespace kitchen
