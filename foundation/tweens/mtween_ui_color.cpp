#include "foundation/tweens/mtween_ui_color.h"

namespace kitchen::MTweens {

engine::Color MTweenUIColor::Color() const {
    return target ? target->GetColor() : engine::Color::White;
}

void MTweenUIColor::SetColor(const engine::Color& c) {
    if (target) target->SetColor(c);
}

void MTweenUIColor::UpdateInternal(float factor) { SetColor(engine::Color::Lerp(startColor, endColor, factor)); }

}  // namespace kitchen::MTweens
