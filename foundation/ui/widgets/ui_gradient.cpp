#include "foundation/ui/widgets/ui_gradient.h"

#include <algorithm>
#include <cstdint>

namespace kitchen {

namespace {

uint8_t Blend(uint8_t bottom, uint8_t top, float t) {
    // Cut toward zero, as the colour channels are whole bytes.
    const float v = static_cast<float>(bottom) + t * (static_cast<float>(top) - static_cast<float>(bottom));
    return static_cast<uint8_t>(std::clamp(static_cast<int>(v), 0, 255));
}

}  // namespace

void UIGradient::SetTopColor(const engine::Color32& color) {
    topColor = color;
    SetGraphicDirty();
}

void UIGradient::SetBottomColor(const engine::Color32& color) {
    bottomColor = color;
    SetGraphicDirty();
}

void UIGradient::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (!IsActiveAndEnabled() || vertices.empty()) return;
    float lowest = vertices.front().position.y;
    float highest = lowest;
    for (const engine::UIVertex& v : vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float h = highest - lowest;
    for (engine::UIVertex& v : vertices) {
        // A flat mesh has no height to spread over: it shows the bottom colour.
        const float t = h > 0.0f ? std::clamp((v.position.y - lowest) / h, 0.0f, 1.0f) : 0.0f;
        v.color = engine::Color32(Blend(bottomColor.r, topColor.r, t), Blend(bottomColor.g, topColor.g, t),
                                  Blend(bottomColor.b, topColor.b, t), Blend(bottomColor.a, topColor.a, t));
    }
}

}  // namespace kitchen
