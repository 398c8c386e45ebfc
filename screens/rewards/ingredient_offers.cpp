/*
 * Supplies the ingredient screens with their shared steps: fetching offers, counting collections,
 * quieting premium effects and sending ingredients off. No state is kept here; the offers and the
 * buy index belong to the shop's reward data. FlyOut is a routine, so it goes on over several
 * frames after the caller has started it.
 */
#include "screens/rewards/ingredient_offers.h"

#include <memory>

#include "core/recipes/recipe_manager.h"
#include "economy/shop/shop_manager.h"
#include "engine/particles/particle_system.h"

namespace kitchen::ingredient_offers {

bool TryGetOffers(std::vector<RewardIngredientsCostInfo>& offers) {
    offers.clear();
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, false);
    // Without a current recipe set both event and hub fall back to None, and the lookup still
    // runs.
    const DayEventType event = set ? set->DayEventType() : DayEventType::None;
    const HubType hub = set ? set->HubType() : HubType::None;
    // An empty list counts as failure even when the lookup reports success, so a true result means
    // at least one offer.
    return ShopManager::Instance()->RewardIngredientsData().TryGetNextIngredients(event, hub, 2, 1, offers) &&
           !offers.empty();
}

bool IsAlreadyOpen(const RewardIngredientsCostInfo& offer) { return offer.shopItem && offer.shopItem->IsOpen(); }

void CountCollection() {
    IntPrefsReactiveProperty& index = ShopManager::Instance()->RewardIngredientsData().IngredientBuyIndex();
    index = index.Value() + 1;
}

void StopPremiumParticles(const IngredientOfferPreview& preview) {
    engine::GameObject* go = preview.preview.Get();
    engine::Transform* premium = go ? go->GetTransform()->Find("PremiumRoot2") : nullptr;
    if (!premium) return;
    for (engine::ParticleSystem* particles : premium->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Stop();
}

// The preview, flight and target are taken by value because the routine outlives the call that
// starts it; owner is a reference and must stay alive until the routine ends.
engine::Routine FlyOut(engine::Component& owner, IngredientOfferPreview preview, FlyAnimation flight,
                       engine::Ref<engine::Transform> target, float startDelay, float between) {
    if (startDelay > 0.0f) co_await engine::WaitForSeconds{startDelay};
    for (size_t i = 0; i < preview.ingredients.size(); ++i) {
        if (engine::Transform* ingredient = preview.ingredients[i].Get()) {
            ingredient->SetParent(owner.GetTransform(), true);
            // The target's position is read as each ingredient leaves, so a target that moves
            // between departures is followed; without one they fly to the owner's own position.
            engine::Transform* to = target ? target.Get() : owner.GetTransform();
            owner.StartCoroutine(flight.Fly(preview.ingredients[i], to->GetPosition()));
        }
        // With three ingredients, startDelay 0.2 and between 0.1, they leave at about 0.2, 0.3 and
        // 0.4 seconds, with no wait after the last. A destroyed ingredient still uses up its gap.
        if (i + 1 < preview.ingredients.size()) co_await engine::WaitForSeconds{between};
    }
}

}  // namespace kitchen::ingredient_offers
