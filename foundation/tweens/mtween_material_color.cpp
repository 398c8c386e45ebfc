#include "foundation/tweens/mtween_material_color.h"

namespace kitchen::MTweens {

void MTweenMaterialColor::UpdateInternal(float factor) {
    if (engine::Material* m = material.Get())
        m->SetColor(propertyName, engine::Color::Lerp(startColor, endColor, factor));
}

}  // namespace kitchen::MTweens
