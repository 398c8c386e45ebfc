#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace engine {

class RectTransform;

enum class RenderMode {
    // Drawn over everything; world units are screen pixels.
    ScreenSpaceOverlay = 0,
    // Placed planeDistance in front of worldCamera, filling its view; without
    // a camera it behaves as an overlay.
    ScreenSpaceCamera = 1,
    // A rectangle in the scene, placed by its own transform.
    WorldSpace = 2,
};

// The root of a UI tree: the area its elements are laid out against and
// drawn in. A disabled canvas draws nothing and takes no pointer input, and
// neither do the canvases under it.
//
// A root canvas (no canvas above it) in a screen-space mode is driven by the
// screen: its rectangle is the screen size divided by scaleFactor, centred
// on the screen, so one canvas unit is scaleFactor pixels (a CanvasScaler
// on its object sets the factor from the screen). Canvases under
// another canvas are laid out like any other rectangle and draw in
// hierarchy order inside their root. Root canvases draw by sortingOrder
// (higher on top; overlays above the others; equal orders in the order they
// were enabled).
class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Pixels per canvas unit; values of 0 or below are refused with a warning.
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale);
    Camera* GetWorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);

    int sortingOrder = 0;
    // Distance from the camera in ScreenSpaceCamera mode.
    float planeDistance = 100.0f;

    bool IsRootCanvas() const;
    // The topmost canvas among this one and its parents.
    Canvas* GetRootCanvas() const;
    RectTransform* GetRectTransform() const;
    // The camera pointer positions are read through: none for an overlay.
    Camera* GetEventCamera() const;
    // Whether this canvas and every canvas above it are enabled and active.
    bool IsDrawn() const;

    // Places the root canvases for the current screen, rebuilds layouts and
    // the meshes that changed. Runs at the end of every frame.
    static void ForceUpdateCanvases();

    // Places this root canvas for the current screen (nothing for a world
    // canvas or a canvas under another).
    void UpdatePlacement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    Ref<Camera> worldCamera_;
    uint64_t enableOrder_ = 0;  // draws above canvases of the same order enabled before
    friend class EventSystem;
};

}  // namespace engine
