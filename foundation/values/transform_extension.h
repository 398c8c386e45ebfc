#pragma once

#include "engine/core/transform.h"
#include "foundation/values/transform_data.h"

namespace kitchen {

// Small edits of a transform's placement; a missing transform is left alone.
struct TransfromExtension {
    TransfromExtension() = delete;

    // Local position zero, rotation identity, scale one.
    static void ResetTransform(engine::Transform* transform);

    // One component of the world position, keeping the other two.
    static void SetGlobalX(engine::Transform* transform, float value);
    static void SetGlobalY(engine::Transform* transform, float value);
    static void SetGlobalZ(engine::Transform* transform, float value);
    static void SetLocalX(engine::Transform* transform, float value);
    static void SetLocalY(engine::Transform* transform, float value);
    static void SetLocalZ(engine::Transform* transform, float value);
    static void SetLocalScaleX(engine::Transform* transform, float value);
    static void SetLocalScaleY(engine::Transform* transform, float value);
    static void SetLocalScaleZ(engine::Transform* transform, float value);
    // One local Euler angle in degrees, the other two as the transform
    // reports them.
    static void SetLocalRotationX(engine::Transform* transform, float value);
    static void SetLocalRotationY(engine::Transform* transform, float value);
    static void SetLocalRotationZ(engine::Transform* transform, float value);

    static TransformData GetLocalData(const engine::Transform* transform);
    static void SetLocalData(engine::Transform* transform, const TransformData& data);

    // Per axis: local scale * (wanted / current world scale). An axis whose
    // world scale is 0 cannot be reached and keeps its local scale.
    static void SetGlobalScale(engine::Transform* transform, const engine::Vector3& scale);
};

}  // namespace kitchen
