#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Blends the colour of a UI graphic and of a list of materials.
class MBTweenColor : public MBTweenBase {
public:
    // The graphic's colour, else the first material's, else white.
    engine::Color Color() const;
    // Writes the graphic's colour and every listed material's.
    void SetColor(const engine::Color& c);

    engine::Color startColor = engine::Color::White;
    engine::Color endColor = engine::Color::White;
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Ref<engine::Graphic> uiGraphicElement;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
