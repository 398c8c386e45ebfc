#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/internal/fresh.h"
#include "engine/render/render_texture.h"
#include "engine/util/math.h"

namespace engine {

// What a camera's target holds before it draws: the sky (drawn as the
// background colour), the background colour, only cleared depth, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the world. It looks along its object's +z with +y up (the
// left-handed, y-up frame); scale of its transform is ignored.
//
// Screen points are pixels from the bottom-left corner of the camera's
// target (its render texture, else the screen), with z the distance in
// world units in front of the camera. Viewport points are the same in 0..1.
class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view's height in world units when orthographic.
    float orthographicSize = 5.0f;
    // Layers drawn: bit n draws layer n.
    int cullingMask = ~0;
    // Drawn into this texture instead of the screen when set.
    Ref<RenderTexture> targetTexture;
    // The scene's main camera mark (see GetMain).
    bool isMainCamera = false;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // The part of the target drawn into, as shares of its size from the
    // bottom-left; screen points are measured in it.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Cameras draw from the lowest depth up.
    float depth = 0.0f;

    // Width over height of the target unless set.
    float GetAspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    Rect GetPixelRect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near clip plane, through the point (its z is ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    // The ray through the primary pointer as it stands this frame.
    Ray PointerRay() const;

    // Draws once into the target (recorded; creates a target texture's surface).
    void Render();
    int GetRenderCount() const { return *renderCount_; }

    // The first enabled camera, in creation order, marked isMainCamera;
    // else the first enabled camera; none when no camera is enabled.
    static Camera* GetMain();
    // Every enabled camera in creation order.
    static std::vector<Camera*> GetAllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 FromCameraSpace(const Vector3& local) const;

    float aspect_ = 0.0f;
    bool customAspect_ = false;
    detail::Fresh<int> renderCount_;
};

}  // namespace engine
