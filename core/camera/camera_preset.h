#pragma once

#include "core/level/kinds/level_stage_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace kitchen {

// The camera rig's pose for one kind of stage, reached at a set speed.
struct CameraPreset {
    LevelStageType type = LevelStageType::None;
    engine::Ref<engine::Transform> cameraTransform;
    float velocity = 90.0f;
    engine::AnimationCurve curve;
};

}  // namespace kitchen
