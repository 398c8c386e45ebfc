/*
 * Picks the anchor layout that fits the number of offers and builds the 3D compartment shown at an
 * anchor. Create copies the item's template, collects the transforms that later fly off, and
 * returns them with the copy as weak handles.
 */
#include "screens/rewards/ingredient_offer_preview.h"

#include "engine/physics/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

const RewardIngredientsScreenIngredientTransformInfo* FindLayout(
    const std::vector<RewardIngredientsScreenIngredientTransformInfo>& layouts, size_t offers) {
    // The count must match exactly: with layouts of two and four anchors, three offers get no
    // layout, not the larger one.
    for (const auto& layout : layouts)
        if (layout.transformsInfos.size() == offers) return &layout;
    return nullptr;
}

IngredientOfferPreview IngredientOfferPreview::Create(ShopItemBase* item, engine::Transform* anchor) {
    IngredientOfferPreview offer;
    engine::GameObject* prototype = item ? item->PreviewTemplate() : nullptr;
    // The returned struct then has null refs and no ingredients, so callers must test preview
    // before using it.
    if (!prototype || !anchor) return offer;
    engine::GameObject* preview = engine::Instantiate(prototype, anchor);
    engine::Transform* t = preview->GetTransform();
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    offer.preview = engine::Ref<engine::GameObject>(preview);
    offer.fridgeContainer = engine::Ref<FridgeContainer>(preview->GetComponent<FridgeContainer>());
    for (Cuttable* ingredient : preview->GetComponentsInChildren<Cuttable>(true)) {
        offer.ingredients.emplace_back(ingredient->GetTransform());
        // Only the Cuttable component is destroyed, so the transform stored just above stays valid
        // for the flight.
        engine::Destroy(ingredient);
    }
    const int ui = engine::LayerMask::NameToLayer("UI");
    // Passing true takes in inactive children too, so parts switched on later are already on the
    // right layer.
    for (engine::Renderer* renderer : preview->GetComponentsInChildren<engine::Renderer>(true))
        renderer->GetGameObject()->SetLayer(ui);
    return offer;
}

}  // namespace kitchen
