#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace kitchen {

// Shrinks (or grows) a transform to a uniform scale over a duration and then
// destroys its own object.
class ObjectScaler : public engine::Component {
public:
    void ScaleAndDestroy(engine::Transform* scaleTransform, float finishScale, float duration);

private:
    // The end scale itself is never set: onFinish comes on the step whose
    // time reaches the duration, and the scale stays where the last step left it.
    static engine::Routine ScaleAndDestroyRoutine(engine::Ref<engine::Transform> scaleTransform, float finishScale,
                                                  float duration, std::function<void()> onFinish);
};

}  // namespace kitchen
