/*
 * Stands one prize at a time on a stage and draws it into a texture on request. Awake turns the
 * layer name into a number, SetBestPrize moves the new instance's renderers to that layer, and
 * CreateRenderTexture has the camera draw whatever stands there at that moment. So Awake has to
 * come before SetBestPrize, and SetBestPrize before the picture is taken.
 */
#include "world/content/best_prize_scene.h"

#include <algorithm>

#include "engine/physics/layer_mask.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace kitchen {

void BestPrizeScene::Awake() {
    _currentLayer = engine::LayerMask::NameToLayer(layerName);
    if (_currentLayer < 0) engine::Log::Warning("BestPrizeScene: no layer is named \"" + layerName + "\"");
}

void BestPrizeScene::SetBestPrize(engine::GameObject* prizeTemplate) {
    if (!prizeTemplate) return;
    // The old prize goes before the new one is created, so a failed instantiation leaves the stage
    // empty.
    Clear();
    engine::Transform* anchor = bestPrizeTransform.Get();
    // The first extension with the template's name wins; a later duplicate is not reached.
    for (const auto& extension : bestPrizeTransformsExtensions)
        if (extension.penKey == prizeTemplate->GetName()) {
            anchor = extension.penTransform.Get();
            break;
        }
    engine::GameObject* prize = engine::Instantiate(prizeTemplate, anchor);
    if (!prize) return;
    engine::Transform* transform = prize->GetTransform();
    transform->SetLocalPosition(engine::Vector3(0.0f));
    transform->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(engine::Vector3(1.0f));
    // An unknown layer leaves the renderers where they are.
    if (_currentLayer >= 0)
        for (engine::Renderer* renderer : prize->GetComponentsInChildren<engine::Renderer>(true))
            renderer->GetGameObject()->SetLayer(_currentLayer);
    _currentPrize = prize;
}

void BestPrizeScene::Clear() {
    if (engine::GameObject* prize = _currentPrize.Get()) engine::Destroy(prize);
    _currentPrize = nullptr;
}

engine::RenderTexture* BestPrizeScene::CreateRenderTexture(const engine::RectTransform* rectTransform) {
    const engine::Rect rect = rectTransform ? rectTransform->GetRect() : engine::Rect{};
    // A rectangle of 200 by 50 gives a texture of 400 by 128: the width doubles, while the doubled
    // height of 100 is raised to the minimum.
    const int width = static_cast<int>(std::max(rect.width * 2.0f, 128.0f));
    const int height = static_cast<int>(std::max(rect.height * 2.0f, 128.0f));
    engine::RenderTexture* texture = engine::RenderTexture::New(width, height, 24);
    texture->Create();
    engine::RenderTexture* previous = engine::RenderTexture::GetActive();
    // The clear acts on the active texture, so the new one is made active for it and the previous
    // one is put back afterwards.
    engine::RenderTexture::SetActive(texture);
    engine::GL::Clear(true, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::RenderTexture::SetActive(previous);
    if (engine::Camera* stageCamera = camera.Get()) {
        stageCamera->targetTexture = texture;
        stageCamera->Render();
        // The texture now belongs to the caller, who may destroy it, so the camera must not keep
        // it as its target.
        stageCamera->targetTexture = nullptr;
    }
    return texture;
}

}  // namespace kitchen
