#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"
#include "foundation/tweens/renderer_blocks.h"

namespace kitchen::Quenth {

// Base of the component tweens that write one shader property into the
// property blocks of a list of renderers.
class MBTweenShader : public MBTweenBase {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string propertyName;

protected:
    // Reads each renderer's block, lets write change it and writes it back.
    template <class Write>
    void ForEachBlock(Write write) {
        tween_math::WriteRendererBlocks(renderers, block_, write);
    }

private:
    engine::MaterialPropertyBlock block_;
};

// Blends a colour property, never past the ends.
class MBTweenShaderColor : public MBTweenShader {
public:
    void SetColors(const engine::Color& start, const engine::Color& finish) {
        startColor = start;
        endColor = finish;
    }

    engine::Color startColor = engine::Color::White;
    engine::Color endColor = engine::Color::White;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

// Blends a float property, never past the ends.
class MBTweenShaderFloat : public MBTweenShader {
public:
    float startParam = 0.0f;
    float endParam = 0.0f;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
