#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// Blends one colour property of a material, seen by every renderer using it.
class MTweenMaterialColor : public MTween {
public:
    engine::Material* Target() const { return material.Get(); }
    const engine::Color& StartColor() const { return startColor; }
    void SetStartColor(const engine::Color& c) { startColor = c; }
    const engine::Color& EndColor() const { return endColor; }
    void SetEndColor(const engine::Color& c) { endColor = c; }

    engine::Color startColor = engine::Color::White;
    engine::Color endColor = engine::Color::White;
    engine::Ref<engine::Material> material;
    std::string propertyName;

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
