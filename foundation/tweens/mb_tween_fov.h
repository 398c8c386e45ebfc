#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Changes a camera's field of view (its own camera unless set).
class MBTweenFOV : public MBTweenBase {
public:
    // Runs the camera's field of view from where it is to fov.
    static MBTweenFOV* ChangeFOVTo(engine::Camera* camera, float fov, float duration);

    float startFOV = 60.0f;
    float endFOV = 60.0f;
    engine::Ref<engine::Camera> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
