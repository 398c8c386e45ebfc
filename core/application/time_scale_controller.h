#pragma once

#include "core/application/kinds/time_scale_desc.h"

namespace kitchen {

// Moves the engine's time scale towards the request in force, on unscaled
// time. Idle once the request is reached; a forced or higher-priority
// request restarts the blend from the scale of that moment.
class TimeScaleController {
public:
    // Starts from the engine's time scale now (the argument is not used),
    // with a forced priority-0 request to keep it.
    explicit TimeScaleController(float timeScale = 1.0f);

    // Accepted when forced or of higher priority than the request in force
    // (whose priority stays in force after it has finished).
    void SetTimeScaleDesc(const TimeScaleDesc& desc);
    // One blend step of the engine's unscaled frame time (deltaTime is not used).
    void Update(float deltaTime);

    const TimeScaleDesc& CurrentTimeScaleDesc() const { return currentTimeScaleDesc; }
    bool IsDirty() const { return isDirty; }

private:
    TimeScaleDesc currentTimeScaleDesc;
    float currentTimeScale = 1.0f;
    float defaultFixedTimeScale = 0.02f;
    float startTimeScale = 0.0f;
    float timer = 0.0f;
    bool isDirty = true;
};

}  // namespace kitchen
