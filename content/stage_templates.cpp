#include "content/stage_templates.h"

#include "stations/serving/cylinder_movement.h"

namespace kitchen::content {

std::string StagePath(LevelStageType type) {
    return "Stages/" + EnumToString(type);
}

engine::Transform* StagePoint(engine::GameObject& parent, const std::string& name, const engine::Vector3& local,
                              const engine::Vector3& eulerDegrees) {
    engine::Transform* t = engine::GameObject::Create(name, parent.GetTransform())->GetTransform();
    t->SetLocalPosition(local);
    t->SetLocalRotation(engine::math::Euler(eulerDegrees));
    return t;
}

void DressStage(LevelStage& stage) {
    engine::GameObject& root = *stage.GetGameObject();
    stage.width = kStageWidth;
    stage.tableParent = StagePoint(root, "TableParent", engine::Vector3(0.0f));
    const float middle = kStageWidth * 0.5f;
    stage.defaultCameraTransform = StagePoint(root, "DefaultCamera", {middle, 5.5f, -6.5f}, {38.0f, 0.0f, 0.0f});
    stage.loadingCameraTransform = StagePoint(root, "LoadingCamera", {middle - 1.5f, 5.5f, -6.5f}, {38.0f, 0.0f, 0.0f});
    stage.cameraTranslateSettings.velocity = 9.0f;
    stage.cameraTranslateSettings.angularVelocity = 90.0f;
}

void PlaceCylinder(engine::GameObject& root, CylinderMovement& movement, const engine::Vector3& foot, float radius,
                   float height, const engine::Vector3& aimBottom, const engine::Vector3& aimTop) {
    movement.movementCenterTransform = StagePoint(root, "CylinderFoot", foot);
    movement.movementRadius = radius;
    movement.movementHeight = height;
    movement.lookAtBottomTransform = StagePoint(root, "AimBottom", aimBottom);
    movement.lookAtTopTransform = StagePoint(root, "AimTop", aimTop);
    // Per screen pixel of the phone's 1080 x 1920 in a second: a sweep
    // across half the screen in a second and a half crosses the arc, and
    // one up a fifth of it rises the skewer's length.
    movement.horizontalSpeed = 20.0f;
    movement.verticalSpeed = 0.12f;
}

}  // namespace kitchen::content
