/*
 * Registers a small stage for showing a single prize: a holder for it and a camera that sees
 * nothing but the prize layer.
 */
#include "content/best_prize_templates.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "world/content/best_prize_scene.h"

namespace kitchen::content {

void RegisterBestPrizeTemplates() {
    engine::Assets::RegisterTemplate(kBestPrizeScenePath, [](engine::GameObject& root) {
        auto* stage = root.AddComponent<BestPrizeScene>();
        stage->layerName = kBestPrizeLayer;
        stage->bestPrizeTransform = engine::GameObject::Create("Prize", root.GetTransform())->GetTransform();
        engine::GameObject* eye = engine::GameObject::Create("Camera", root.GetTransform());
        eye->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 6.0f, -40.0f));
        auto* camera = eye->AddComponent<engine::Camera>();
        // From 40 away, 30 degrees takes in about 21 units of height at the prize.
        camera->fieldOfView = 30.0f;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // Zero alpha leaves the picture transparent wherever the prize does not cover it.
        camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        // Must be the same layer the stage is given above, or the prize would not be drawn.
        camera->cullingMask = engine::LayerMask::GetMask(kBestPrizeLayer);
        // Off: it draws only when the stage renders it into a texture.
        camera->SetEnabled(false);
        stage->camera = camera;
    });
}

}  // namespace kitchen::content
