#pragma once

#include <vector>

#include "economy/items/shop_item_base.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "stations/ingredients/fridge/fridge_container.h"

namespace kitchen {

// A layout of the ingredient screens: one anchor per offer, in offer order,
// and the parent of the offer buttons.
struct RewardIngredientsScreenIngredientTransformInfo {
    std::vector<engine::Ref<engine::Transform>> transformsInfos;
    engine::Ref<engine::Transform> horizontalLayoutGroup;
};

// The first layout with as many anchors as there are offers; none when no
// layout fits.
const RewardIngredientsScreenIngredientTransformInfo* FindLayout(
    const std::vector<RewardIngredientsScreenIngredientTransformInfo>& layouts, size_t offers);

// An active copy of an offer button template under the layout's row, or
// under fallback without one; none without a template.
template <class Button>
Button* CreateOfferButton(const Button* prototype, const RewardIngredientsScreenIngredientTransformInfo* layout,
                          engine::Transform* fallback) {
    if (!prototype) return nullptr;
    engine::Transform* parent = layout && layout->horizontalLayoutGroup ? layout->horizontalLayoutGroup.Get() : fallback;
    engine::GameObject* copy = engine::Instantiate(prototype->GetGameObject(), parent);
    copy->SetActive(true);
    return copy->GetComponent<Button>();
}

// An offered ingredient's 3D compartment on the screen.
struct IngredientOfferPreview {
    engine::Ref<engine::GameObject> preview;
    engine::Ref<FridgeContainer> fridgeContainer;
    // The ingredient objects that fly when the offer is collected.
    std::vector<engine::Ref<engine::Transform>> ingredients;

    // Makes the item's preview under anchor with a reset transform, takes its
    // ingredient objects (their ingredient components removed, the objects
    // kept) and puts everything it draws on the layer "UI". Empty without a
    // preview template.
    static IngredientOfferPreview Create(ShopItemBase* item, engine::Transform* anchor);
};

}  // namespace kitchen
