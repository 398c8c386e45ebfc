#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"

namespace kitchen::CustomMasks {

// The image whose alpha clips MaskedSprite graphics, and the area it covers
// in its canvas.
class SpriteMask : public engine::Component {
public:
    engine::Ref<engine::Image> mask;
    // The area the mask covers; its own rectangle when not set.
    engine::Ref<engine::RectTransform> MaskArea;

    engine::Image* Mask() const { return mask.Get(); }
    // The mask area in canvas space (x, y of the bottom-left corner, width,
    // height); a zero rectangle without a canvas.
    engine::Rect GetCanvasRect();

protected:
    void Start() override;

private:
    engine::Ref<engine::Canvas> cachedCanvas;
    engine::Ref<engine::Transform> cachedCanvasTransform;
    std::array<engine::Vector3, 4> worldCorners{};
    std::array<engine::Vector3, 4> canvasCorners{};
};

}  // namespace kitchen::CustomMasks
