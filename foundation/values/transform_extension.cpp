/*
 * Edits single axes of a transform, and resets, captures, restores or rescales it as a whole. The
 * single-axis setters all go through one template that reads a vector, replaces one component and
 * writes the vector back. A null transform is ignored by the setters and read as a default
 * placement.
 */
#include "foundation/values/transform_extension.h"

namespace kitchen {
namespace {

// Get and set are pointers to member functions and must name the same property in the same space;
// a mixed pair would write world values into local ones or the reverse.
template <class Get, class Set>
void SetComponent(engine::Transform* t, int axis, float value, Get get, Set set) {
    if (!t) return;
    // Works on a copy, so nothing changes until the setter is called with all three components.
    engine::Vector3 v = (t->*get)();
    v[axis] = value;
    (t->*set)(v);
}

}  // namespace

void TransfromExtension::ResetTransform(engine::Transform* t) {
    if (!t) return;
    // These three values equal a default TransformData, so a reset matches restoring an empty
    // placement.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
}

void TransfromExtension::SetGlobalX(engine::Transform* t, float v) {
    SetComponent(t, 0, v, &engine::Transform::GetPosition, &engine::Transform::SetPosition);
}
void TransfromExtension::SetGlobalY(engine::Transform* t, float v) {
    SetComponent(t, 1, v, &engine::Transform::GetPosition, &engine::Transform::SetPosition);
}
void TransfromExtension::SetGlobalZ(engine::Transform* t, float v) {
    SetComponent(t, 2, v, &engine::Transform::GetPosition, &engine::Transform::SetPosition);
}
void TransfromExtension::SetLocalX(engine::Transform* t, float v) {
    SetComponent(t, 0, v, &engine::Transform::GetLocalPosition, &engine::Transform::SetLocalPosition);
}
void TransfromExtension::SetLocalY(engine::Transform* t, float v) {
    SetComponent(t, 1, v, &engine::Transform::GetLocalPosition, &engine::Transform::SetLocalPosition);
}
void TransfromExtension::SetLocalZ(engine::Transform* t, float v) {
    SetComponent(t, 2, v, &engine::Transform::GetLocalPosition, &engine::Transform::SetLocalPosition);
}
void TransfromExtension::SetLocalScaleX(engine::Transform* t, float v) {
    SetComponent(t, 0, v, &engine::Transform::GetLocalScale, &engine::Transform::SetLocalScale);
}
void TransfromExtension::SetLocalScaleY(engine::Transform* t, float v) {
    SetComponent(t, 1, v, &engine::Transform::GetLocalScale, &engine::Transform::SetLocalScale);
}
void TransfromExtension::SetLocalScaleZ(engine::Transform* t, float v) {
    SetComponent(t, 2, v, &engine::Transform::GetLocalScale, &engine::Transform::SetLocalScale);
}
// Goes through Euler angles because a single angle cannot be replaced directly in a quaternion;
// the other two angles are written back as read.
void TransfromExtension::SetLocalRotationX(engine::Transform* t, float v) {
    SetComponent(t, 0, v, &engine::Transform::GetLocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}
void TransfromExtension::SetLocalRotationY(engine::Transform* t, float v) {
    SetComponent(t, 1, v, &engine::Transform::GetLocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}
void TransfromExtension::SetLocalRotationZ(engine::Transform* t, float v) {
    SetComponent(t, 2, v, &engine::Transform::GetLocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}

TransformData TransfromExtension::GetLocalData(const engine::Transform* t) {
    if (!t) return TransformData();
    return TransformData(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
}

// Restores what GetLocalData captured. The values are local, so the resulting world placement
// depends on the current parent.
void TransfromExtension::SetLocalData(engine::Transform* t, const TransformData& data) {
    if (!t) return;
    t->SetLocalPosition(data.position);
    t->SetLocalRotation(data.rotation);
    t->SetLocalScale(data.scale);
}

void TransfromExtension::SetGlobalScale(engine::Transform* t, const engine::Vector3& scale) {
    if (!t) return;
    // Both scales are read before anything is written, since the ratio below needs a matching
    // pair.
    const engine::Vector3 world = t->GetLossyScale();
    engine::Vector3 local = t->GetLocalScale();
    // Scales each local axis by wanted over current world scale: local 2, world 4 and wanted 6
    // give 2 * 6 / 4 = 3. An axis whose world scale is 0 has no such ratio and keeps its local
    // value.
    for (int i = 0; i < 3; ++i)
        if (world[i] != 0.0f) local[i] *= scale[i] / world[i];
    t->SetLocalScale(local);
}

}  // namespace kitchen
