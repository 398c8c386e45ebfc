/*
 * Runs a routine that moves a transform's local scale linearly towards a uniform target, one step
 * per frame, then destroys the component's own object through a callback. The scaled transform
 * need not belong to that object.
 */
#include "foundation/scene/object_scaler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/math.h"

namespace kitchen {

void ObjectScaler::ScaleAndDestroy(engine::Transform* scaleTransform, float finishScale, float duration) {
    engine::Ref<engine::GameObject> self(GetGameObject());
    // The callback tests the reference when it runs, as the object may have gone meanwhile.
    StartCoroutine(ScaleAndDestroyRoutine(scaleTransform, finishScale, duration, [self] {
        if (engine::GameObject* go = self.Get()) engine::Destroy(go);
    }));
}

engine::Routine ObjectScaler::ScaleAndDestroyRoutine(engine::Ref<engine::Transform> scaleTransform, float finishScale,
                                                     float duration, std::function<void()> onFinish) {
    const engine::Vector3 start = scaleTransform ? scaleTransform->GetLocalScale() : engine::Vector3(1.0f);
    const engine::Vector3 end = engine::Vector3(1.0f) * finishScale;
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // A zero duration finishes on the first step, before the scale is touched.
        if (timer >= duration) {
            if (onFinish) onFinish();
            co_return;
        }
        if (engine::Transform* t = scaleTransform.Get())
            t->SetLocalScale(start + (end - start) * std::clamp(timer / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

}  // namespace kitchen
