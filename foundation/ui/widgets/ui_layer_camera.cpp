/*
 * Sets the object's camera so that one world unit covers one screen pixel, with the world origin
 * at the bottom-left corner. Frame runs at wake-up and again in each LateUpdate, so it follows a
 * changed screen size and overwrites other changes to these settings.
 */
#include "foundation/ui/widgets/ui_layer_camera.h"

#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace kitchen {

namespace {
// Far enough behind the canvas plane that previews standing out of it stay in view.
constexpr float kDistance = 2000.0f;
}  // namespace

void UILayerCamera::Awake() { Frame(); }

void UILayerCamera::LateUpdate() { Frame(); }

void UILayerCamera::Frame() {
    auto* camera = GetGameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    camera->orthographic = true;
    // This is half the view's height: 540 for a screen 1080 high, centred at y 540, shows 0 to
    // 1080.
    camera->orthographicSize = h * 0.5f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = kDistance * 2.0f;
    camera->cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    engine::Transform* t = GetTransform();
    t->SetPosition(engine::Vector3(w * 0.5f, h * 0.5f, -kDistance));
    t->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace kitchen
