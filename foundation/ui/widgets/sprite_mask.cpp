/*
 * Measures the mask's area as a rectangle relative to its canvas. Start looks up the area and the
 * canvas once and GetCanvasRect works from those references, so it gives a zero rectangle until
 * Start has run.
 */
#include "foundation/ui/widgets/sprite_mask.h"

#include "engine/ui/graphic.h"

namespace kitchen::CustomMasks {

void SpriteMask::Start() {
    if (!MaskArea) MaskArea = engine::GetRectTransform(GetGameObject());
    if (engine::Graphic* graphic = GetComponent<engine::Graphic>()) {
        cachedCanvas = graphic->GetCanvas();
        if (engine::Canvas* canvas = cachedCanvas.Get()) cachedCanvasTransform = canvas->GetTransform();
    }
}

engine::Rect SpriteMask::GetCanvasRect() {
    engine::Transform* canvas = cachedCanvas ? cachedCanvasTransform.Get() : nullptr;
    engine::RectTransform* area = MaskArea.Get();
    if (!canvas || !area) return engine::Rect{};
    area->GetWorldCorners(worldCorners);
    const engine::Quaternion unrotate = glm::inverse(canvas->GetRotation());
    for (size_t i = 0; i < worldCorners.size(); ++i)
        canvasCorners[i] = unrotate * canvas->InverseTransformPoint(worldCorners[i]);
    // Corners 0 and 2 are opposite ones: (-50, -20) and (50, 20) give x -50, y -20, width 100,
    // height 40.
    return engine::Rect{canvasCorners[0].x, canvasCorners[0].y, canvasCorners[2].x - canvasCorners[0].x,
                        canvasCorners[2].y - canvasCorners[0].y};
}

}  // namespace kitchen::CustomMasks
