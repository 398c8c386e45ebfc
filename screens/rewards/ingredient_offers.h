#pragma once

#include <vector>

#include "economy/rewards/reward_ingredients_infos.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "screens/rewards/fly_animation.h"
#include "screens/rewards/ingredient_offer_preview.h"

namespace kitchen::ingredient_offers {

// Two commons and an epic for the current day's event and hub, rotated
// and stored by the reward data; false when none could be found.
bool TryGetOffers(std::vector<RewardIngredientsCostInfo>& offers);
// Whether the offered item is already the player's (the same ingredient
// offered twice in one offer).
bool IsAlreadyOpen(const RewardIngredientsCostInfo& offer);
// One more ingredient collected: the next offers use the next price row.
void CountCollection();
// Stops the particles of the compartment's "PremiumRoot2".
void StopPremiumParticles(const IngredientOfferPreview& preview);
// After startDelay, sends the offer's ingredients one by one (between apart)
// to where target is, each re-parented to owner, whose routines they are;
// ends when the last has started.
engine::Routine FlyOut(engine::Component& owner, IngredientOfferPreview preview, FlyAnimation flight,
                       engine::Ref<engine::Transform> target, float startDelay, float between);

}  // namespace kitchen::ingredient_offers
