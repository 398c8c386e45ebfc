/*
 * Tests a screen point against the mask's rectangle; an object without a RectTransform does not
 * restrict the pointer.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const {
    const RectTransform* rt = GetRectTransform(GetGameObject());
    if (!rt) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

}  // namespace engine
