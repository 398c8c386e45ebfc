#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/renderer_blocks.h"

namespace kitchen::MTweens {

// Base of the tweens that write one shader property into the property
// blocks of a list of renderers (their materials stay shared).
class MTweenShader : public MTween {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string propertyName;

protected:
    // Reads each renderer's block into the shared one, lets write change it,
    // and writes it back, so the renderer's other values stay.
    template <class Write>
    void ForEachBlock(Write write) {
        tween_math::WriteRendererBlocks(renderers, block_, write);
    }

private:
    engine::MaterialPropertyBlock block_;
};

// Blends a colour property between two colours (factor limited to 0..1).
class MTweenShaderColor : public MTweenShader {
public:
    const engine::Color& StartColor() const { return startColor; }
    void SetStartColor(const engine::Color& c) { startColor = c; }
    const engine::Color& EndColor() const { return endColor; }
    void SetEndColor(const engine::Color& c) { endColor = c; }

    engine::Color startColor = engine::Color::White;
    engine::Color endColor = engine::Color::White;

protected:
    void UpdateInternal(float factor) override;
};

// Blends a float property between two values (factor limited to 0..1).
class MTweenShaderFloat : public MTweenShader {
public:
    float StartParam() const { return startParam; }
    void SetStartParam(float v) { startParam = v; }
    float EndParam() const { return endParam; }
    void SetEndParam(float v) { endParam = v; }

    float startParam = 0.0f;
    float endParam = 0.0f;

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
