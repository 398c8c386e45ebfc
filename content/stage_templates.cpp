#include "content/stage_templates.h"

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

}  // namespace kitchen::content
