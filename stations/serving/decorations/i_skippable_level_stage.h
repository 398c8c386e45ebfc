#pragma once

#include "engine/core/event.h"

namespace kitchen {

// A stage the player may leave early: the first event says it has done
// enough, the second that it has done all it can.
class ISkippableLevelStage {
public:
    virtual ~ISkippableLevelStage() = default;
    virtual engine::Action<>& OnMinProgressReached() = 0;
    virtual engine::Action<>& OnMaxProgressReached() = 0;
};

}  // namespace kitchen
