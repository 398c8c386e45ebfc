/*
 * Supplies the sauce bottle for the container-based decoration and binds it to the dish, the
 * line's look and the stage.
 */
#include "stations/serving/decorations/food_decoration_with_sauce.h"

#include "engine/core/game_object.h"

namespace kitchen {

BaseFoodDecorationContainer* FoodDecorationWithSauce::CreateContainer() {
    const SauceContainer* original = sauceContainerTemplate.Get();
    sauceContainer_ = original ? engine::Instantiate(original, GetTransform(), false) : nullptr;
    return sauceContainer_.Get();
}

engine::Vector3 FoodDecorationWithSauce::PrepareForDecorationStart(TablewareContainer& dish) {
    engine::Transform* anchor = CreateDecorationAnchor(dish);
    // Moved under the dish with its world pose kept, before the bottle receives it, so the spline
    // follows the dish instead of the tool.
    if (engine::Spline* line = sauceSpline.Get()) line->GetTransform()->SetParent(dish.GetTransform(), true);
    LevelStage* stage = CachedLevelStage();
    if (SauceContainer* bottle = sauceContainer_.Get())
        bottle->Initialize(anchor, sauceSpline.Get(), anchor, stage ? stage->GetTransform() : nullptr);
    return anchor->GetPosition();
}

}  // namespace kitchen
