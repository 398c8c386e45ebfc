/*
 * Blends a colour or a number once per update and writes that one value under propertyName to the
 * property blocks that ForEachBlock hands over.
 */
#include "foundation/tweens/mb_tween_shader.h"

namespace kitchen::Quenth {

void MBTweenShaderColor::UpdateTweenWithFactor(float factor) {
    const engine::Color c = engine::Color::Lerp(startColor, endColor, factor);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) { b.SetColor(propertyName, c); });
}

void MBTweenShaderFloat::UpdateTweenWithFactor(float factor) {
    const float v = engine::math::Lerp(startParam, endParam, factor);
    ForEachBlock([&](engine::MaterialPropertyBlock& b) { b.SetFloat(propertyName, v); });
}

}  // namespace kitchen::Quenth
