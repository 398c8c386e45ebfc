/*
 * Carries screen points onto a rectangle's plane by casting a ray and intersecting it with that
 * plane. The local-point test builds on the world-point one and the containment test on the local
 * one, so a ray that misses the plane makes all three return false. Without a camera, world x and
 * y count as screen pixels.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
    } else {
        // Overlay: world units are pixels; look along +z through the point.
        ray = Ray(Vector3(screenPoint, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    }
    const Vector3 normal = rect->GetRotation() * Vector3(0.0f, 0.0f, -1.0f);
    const Vector3 origin = rect->GetPosition();
    const float along = math::Dot(ray.direction, normal);
    // The ray runs almost parallel to the plane, and the division below would blow up.
    if (std::abs(along) < 1e-6f) return false;
    // An unrotated overlay rectangle at z = 5 gives -5 / -1, so t = 5; the normal's sign cancels
    // out.
    const float t = math::Dot(origin - ray.origin, normal) / along;
    // Without a camera the plane may lie on either side of z = 0.
    if (camera && t < 0.0f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoes the rectangle's position and rotation, so the result can be compared directly with
    // GetRect, whose origin is the pivot.
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

}  // namespace engine
