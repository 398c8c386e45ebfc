#pragma once

#include <vector>

#include "economy/rewards/reward_ingredients_infos.h"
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

}  // namespace kitchen::ingredient_offers
