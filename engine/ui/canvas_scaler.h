#pragma once

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

// Keeps the scale factor of the root canvas on its object matched to the
// screen: the interface is laid out for referenceResolution and grows or
// shrinks with the screen, by its width (match 0), its height (match 1) or
// a blend of the two in between, so a resized window keeps its layout.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // Clamped to 0..1 when used.
    float matchWidthOrHeight = 0.0f;

    // The scale factor for a screen of width × height pixels.
    float ScaleFor(int width, int height) const;

protected:
    void OnEnable() override;
};

}  // namespace engine
