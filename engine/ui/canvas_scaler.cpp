#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(int width, int height) const {
    const float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    const float byWidth = static_cast<float>(std::max(width, 1)) / rw;
    const float byHeight = static_cast<float>(std::max(height, 1)) / rh;
    // Blended in log space, so halving one side and doubling the other keeps 1.
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp(std::log(byWidth) * (1.0f - t) + std::log(byHeight) * t);
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine
