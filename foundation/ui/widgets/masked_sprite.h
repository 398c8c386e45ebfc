#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/ui/widgets/sprite_mask.h"

namespace kitchen::CustomMasks {

// A UI graphic (image or text) drawn only where the alpha of a SpriteMask's
// image covers it: it draws with its own "Custom/MaskedSpriteShader"
// material and hands that material the mask's texture, placed by the
// mask's canvas rectangle, every frame.
class MaskedSprite : public engine::Component {
public:
    static constexpr const char* kShaderName = "Custom/MaskedSpriteShader";

    MaskedSprite() = default;
    // A copy makes its own material when it starts.
    MaskedSprite(const MaskedSprite& other);

    engine::Ref<SpriteMask> testMask;
    // This graphic's area; its own rectangle when not set.
    engine::Ref<engine::RectTransform> MaskArea;
    float CutOff = 0.0f;
    bool HardBlend = false;
    bool FlipAlphaMask = false;
    bool DontClipMaskScalingRect = false;

    // Hands the material the mask's texture, offset and scale and the
    // blend settings; nothing without a mask or when its area has no size.
    void SetMask();
    // This graphic's area in canvas space; a zero rectangle without a canvas.
    engine::Rect GetCanvasRect();

    engine::Material* Mat() const { return mat.Get(); }
    const engine::Vector2& MaskOffset() const { return maskOffset; }
    const engine::Vector2& MaskScale() const { return maskScale; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CacheCanvas(class engine::Graphic* graphic);

    engine::Ref<engine::Material> mat;
    engine::Ref<engine::Canvas> cachedCanvas;
    engine::Ref<engine::Transform> cachedCanvasTransform;
    std::array<engine::Vector3, 4> worldCorners{};
    std::array<engine::Vector3, 4> canvasCorners{};
    engine::Vector2 maskOffset{0.0f, 0.0f};
    engine::Vector2 maskScale{1.0f, 1.0f};
};

}  // namespace kitchen::CustomMasks
