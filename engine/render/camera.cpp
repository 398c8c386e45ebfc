/*
 * Converts points between world, viewport and screen space, builds picking rays, and keeps the
 * list of enabled cameras. The screen conversions are built from the viewport ones, which go
 * through camera space, so a change to the projection belongs in the viewport pair, and both
 * directions must change together. The size of the pixel rect feeds both the screen mapping and
 * the default aspect. OnEnable and OnDisable maintain the shared list that GetAllCameras and
 * GetMain read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Keeps the projection finite for points on the camera's own plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}
}  // namespace

// Follows the pixel rect, so a half-width rect on an 800 by 400 target gives 400 / 400 = 1. A rect
// with no height gives 1 rather than a division by zero.
float Camera::GetAspect() const {
    if (customAspect_) return aspect_;
    const Rect r = GetPixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Zero and negative values are ignored and leave the earlier setting in force.
    if (aspect <= 0.0f) return;
    aspect_ = aspect;
    customAspect_ = true;
}

void Camera::ResetAspect() { customAspect_ = false; }

int Camera::GetPixelWidth() const {
    if (const RenderTexture* t = targetTexture.Get()) return t->GetWidth();
    return Screen::Width();
}

int Camera::GetPixelHeight() const {
    if (const RenderTexture* t = targetTexture.Get()) return t->GetHeight();
    return Screen::Height();
}

Rect Camera::GetPixelRect() const {
    const float w = static_cast<float>(GetPixelWidth());
    const float h = static_cast<float>(GetPixelHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The far edge is clamped no lower than the near one, so the size never goes negative. With x
    // 0.75 and width 0.5 the edges are 0.75 and 1, which leaves a quarter of the target.
    const float x1 = std::clamp(rect.x + rect.width, x0, 1.0f), y1 = std::clamp(rect.y + rect.height, y0, 1.0f);
    return Rect{x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

// Undoes position, then rotation; FromCameraSpace applies them in the opposite order. Scale is
// left out of both.
Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Transform* t = GetTransform();
    return math::Rotate(math::Inverse(t->GetRotation()), world - t->GetPosition());
}

Vector3 Camera::FromCameraSpace(const Vector3& local) const {
    const Transform* t = GetTransform();
    return t->GetPosition() + math::Rotate(t->GetRotation(), local);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 c = ToCameraSpace(world);
    const float aspect = GetAspect();
    if (orthographic) {
        return {c.x / (2.0f * orthographicSize * aspect) + 0.5f, c.y / (2.0f * orthographicSize) + 0.5f, c.z};
    }
    // Half the view's height at distance 1. With a 60 degree field of view it is about 0.577, so
    // at z = 10 a point 5.77 above the axis lands at viewport y = 1.
    const float h = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
    const float z = SafeDepth(c.z);
    // The returned z is the true camera-space depth, not the adjusted divisor, so a negative z
    // still tells the caller that the point is behind the camera.
    return {c.x / (z * h * aspect) * 0.5f + 0.5f, c.y / (z * h) * 0.5f + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float aspect = GetAspect();
    if (orthographic) {
        return FromCameraSpace(
            {(v.x - 0.5f) * 2.0f * orthographicSize * aspect, (v.y - 0.5f) * 2.0f * orthographicSize, v.z});
    }
    const float h = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
    // The offsets grow with v.z, undoing the perspective divide; at v.z = 0 every viewport point
    // falls on the camera's position.
    return FromCameraSpace({(v.x - 0.5f) * 2.0f * h * aspect * v.z, (v.y - 0.5f) * 2.0f * h * v.z, v.z});
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = GetPixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = GetPixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel. Perspective rays leave the camera's position, and origin
    // already lies on that line at the near plane.
    if (orthographic) return Ray(origin, GetTransform()->Forward());
    return Ray(origin, origin - GetTransform()->GetPosition());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    ++*renderCount_;
    if (RenderTexture* t = targetTexture.Get()) t->RecordRender(this);
}

void Camera::OnEnable() {
    auto& cams = Enabled();
    // Dead references must go before the sort, whose comparison dereferences every element.
    cams.erase(std::remove_if(cams.begin(), cams.end(), [](const Ref<Camera>& c) { return !c; }), cams.end());
    cams.push_back(Ref<Camera>(this));
    std::sort(cams.begin(), cams.end(),
              [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

void Camera::OnDisable() {
    auto& cams = Enabled();
    cams.erase(std::remove_if(cams.begin(), cams.end(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; }),
               cams.end());
}

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> out;
    // Cameras awaiting destruction are left out although they are still listed. The result is a
    // separate vector, so enabling or disabling a camera while walking it does not disturb the
    // walk.
    for (const Ref<Camera>& c : Enabled())
        if (Camera* cam = c.Get(); cam && !cam->IsDestroyRequested()) out.push_back(cam);
    return out;
}

Ray Camera::PointerRay() const {
    return ScreenPointToRay(Input::MousePosition());
}

Camera* Camera::GetMain() {
    const auto all = GetAllCameras();
    for (Camera* c : all)
        if (c->isMainCamera) return c;
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
