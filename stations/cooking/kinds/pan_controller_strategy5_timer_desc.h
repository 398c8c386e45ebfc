#pragma once

#include "engine/util/json.h"

namespace kitchen {

// Tuning of the hold-to-heat frying pan, on its heat scale (0 to
// generalDuration) and in seconds. Authored and remote, by these field names.
struct PanControllerStrategy5TimerDesc {
    float generalDuration = 3.0f;
    float correctTimeDelay = 1.0f;
    float correctTimeDuration = 1.0f;
    float perfectTimeDelay = 1.2f;
    float perfectTimeDuration = 0.6f;
    float increaseProgressSpeed = 1.0f;
    float decreaseProgressSpeed = 1.0f;
    float correctConditionDuration = 1.0f;
    float incorrectConditionDuration = 1.0f;
    float perfectConditionDuration = 1.0f;
    float increaseSpeedDamping = 10.0f;
    float decreaseSpeedDamping = 10.0f;

    ENGINE_JSON_RECORD(PanControllerStrategy5TimerDesc, generalDuration, correctTimeDelay,
                       correctTimeDuration, perfectTimeDelay, perfectTimeDuration, increaseProgressSpeed,
                       decreaseProgressSpeed, correctConditionDuration, incorrectConditionDuration,
                       perfectConditionDuration, increaseSpeedDamping, decreaseSpeedDamping)
};

}  // namespace kitchen
