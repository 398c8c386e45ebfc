#include "foundation/tweens/mtween_shader.h"

namespace kitchen::MTweens {

void MTweenShaderColor::UpdateInternal(float factor) {
    const engine::Color c = engine::Color::Lerp(startColor, endColor, factor);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) { b.SetColor(propertyName, c); });
}

void MTweenShaderFloat::UpdateInternal(float factor) {
    const float v = startParam + engine::math::Clamp01(factor) * (endParam - startParam);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) { b.SetFloat(propertyName, v); });
}

}  // namespace kitchen::MTweens
