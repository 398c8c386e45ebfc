#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"
#include "stations/ingredients/fridge/base_fridge_container.h"
#include "stations/ingredients/fridge/kinds/fridge_container_kind.h"

namespace kitchen {

// An ordinary compartment of a fridge page, of one kind: it covers
// sizeByX x sizeByZ cells, has a cover that opens over it and a premium look.
class FridgeContainer : public BaseFridgeContainer {
public:
    using FridgeContainerData = FridgeContainerKind;
    KITCHEN_NAMED_ENUM_IN_CLASS(PremiumType, int32_t,
        (Default, 0),
        (New, 1),
    );

    // Authored.
    FridgeContainerData fridgeContainerData;
    int sizeByX = 1;
    int sizeByZ = 1;
    ::kitchen::IngredientType ingredientType = ::kitchen::IngredientType::None;
    engine::Ref<engine::GameObject> premiumRoot;
    engine::Ref<engine::GameObject> premiumEffect;
    engine::Ref<MTweens::MTweenAnimation> coverAnimation;

    const FridgeContainerData& CurrentFridgeContainerData() const { return fridgeContainerData; }
    ::kitchen::IngredientType IngredientType() const { return ingredientType; }
    engine::GameObject* PremiumRoot() const { return premiumRoot.Get(); }
    int SizeByX() const { return sizeByX; }
    int SizeByZ() const { return sizeByZ; }

    // Forward opens the cover (its end state), backward closes it; nothing without a cover.
    void PlayCoverAnimation(bool isForward, bool immediately);
    void SwitchPremium(PremiumType premiumType, bool value, bool immediately);
    void DisablePremiumEffect();
};

}  // namespace kitchen
