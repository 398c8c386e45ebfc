#pragma once

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// Blends the colour of a UI graphic (image or text); never past its ends.
class MTweenUIColor : public MTween {
public:
    engine::Graphic* Target() const { return target.Get(); }
    const engine::Color& StartColor() const { return startColor; }
    void SetStartColor(const engine::Color& c) { startColor = c; }
    const engine::Color& EndColor() const { return endColor; }
    void SetEndColor(const engine::Color& c) { endColor = c; }
    // The graphic's colour (white without a graphic).
    engine::Color Color() const;
    void SetColor(const engine::Color& c);

    engine::Ref<engine::Graphic> target;
    engine::Color startColor = engine::Color::White;
    engine::Color endColor = engine::Color::White;

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
