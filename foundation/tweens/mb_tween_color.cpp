/*
 * Blends between two colours and writes the result to a UI graphic and a list of materials through
 * SetColor.
 */
#include "foundation/tweens/mb_tween_color.h"

namespace kitchen::Quenth {

void MBTweenColor::Awake() {
    // The graphic comes from target's object, or the tween's own, and is found before the base
    // wakes so that it is ready for any colour applied then.
    engine::GameObject* source = target ? target.Get() : GetGameObject();
    uiGraphicElement = source ? source->GetComponent<engine::Graphic>() : nullptr;
    MBTweenBase::Awake();
}

engine::Color MBTweenColor::Color() const {
    if (uiGraphicElement) return uiGraphicElement->GetColor();
    if (!materials.empty() && materials.front()) return materials.front()->GetColor();
    return engine::Color::White;
}

void MBTweenColor::SetColor(const engine::Color& c) {
    if (uiGraphicElement) uiGraphicElement->SetColor(c);
    for (const auto& m : materials)
        if (m) m->SetColor(c);
}

void MBTweenColor::UpdateTweenWithFactor(float factor) { SetColor(engine::Color::Lerp(startColor, endColor, factor)); }

}  // namespace kitchen::Quenth
