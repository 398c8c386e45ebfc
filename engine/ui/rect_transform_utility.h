#pragma once

#include "engine/util/math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels, the world and UI rectangles. The
// camera is the one the rectangle's canvas is seen through; none for an
// overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under screenPoint, in world space;
    // false when the plane is edge-on or behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same in the rectangle's local space (x and y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether screenPoint falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // Screen pixels of a world point: through the camera, or x and y as they
    // are without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
