/*
 * Sets up a live picture of a hub: Start finds the hub's template, stands it on a best-prize stage
 * and points that stage's camera at a texture shown by the raw image. hubType, rawImage and sky
 * are read once in Start, so they must be set before it runs. OnDestroy undoes whatever part of
 * this was done.
 */
#include "content/location_view.h"

#include "content/best_prize_templates.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"
#include "world/hubs/hub_manager.h"

namespace kitchen::content {

namespace {

// In front of the location's plots and above them, its ground reaching the
// picture's bottom edge and its backdrop the top; deep enough for both.
const engine::Vector3 kEye{0.0f, 210.0f, -440.0f};
constexpr float kPitch = 21.0f;
constexpr float kFieldOfView = 50.0f;
constexpr float kFarPlane = 4000.0f;

}  // namespace

void LocationView::Start() {
    AssetLink* link = nullptr;
    engine::GameObject* hub = nullptr;
    if (HubManager::Instance()->TryGetAssetLink(hubType, link) && link)
        hub = engine::Assets::Load<engine::GameObject>(link->assetPath);
    engine::GameObject* stageTemplate = engine::Assets::Load<engine::GameObject>(kBestPrizeScenePath);
    if (!hub || !stageTemplate) {
        engine::Log::Warning("LocationView: nothing to show of " + EnumToString(hubType));
        return;
    }
    engine::GameObject* stageObject = engine::Instantiate(stageTemplate, kStagePosition, engine::Quaternion(1, 0, 0, 0));
    auto* stage = stageObject->GetComponent<BestPrizeScene>();
    // Remembered before the checks below, so OnDestroy removes the stage even when the camera or
    // the image is missing and setup stops early.
    _stage = stage;
    stage->SetBestPrize(hub);
    engine::Camera* camera = stage->camera.Get();
    engine::RawImage* image = rawImage.Get();
    if (!camera || !image) return;
    engine::Transform* eye = camera->GetTransform();
    // Replaces the pose of the stage's own camera, since a whole location needs a higher and more
    // distant eye.
    eye->SetLocalPosition(kEye);
    eye->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(kPitch, 0.0f, 0.0f))));
    camera->fieldOfView = kFieldOfView;
    camera->farClipPlane = kFarPlane;
    camera->backgroundColor = sky;
    engine::RenderTexture* texture = stage->CreateRenderTexture(image->GetRectTransform());
    // Set before the camera is given the texture, so it is in place by the first draw.
    texture->antiAliasing = 4;
    _texture = texture;
    // Drawn every frame from now on, as the window draws a camera with a texture.
    camera->targetTexture = texture;
    camera->SetEnabled(true);
    image->SetTexture(texture);
    image->SetEnabled(true);
}

void LocationView::OnDestroy() {
    // Either reference may be empty if Start gave up early. The stage owns the camera that draws
    // into the texture, so it is let go first.
    if (BestPrizeScene* stage = _stage.Get()) engine::Destroy(stage->GetGameObject());
    _stage = nullptr;
    if (engine::RenderTexture* texture = _texture.Get()) {
        texture->Release();
        engine::Destroy(texture);
    }
    _texture = nullptr;
}

}  // namespace kitchen::content
