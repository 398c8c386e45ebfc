/*
 * Picks one knife from the equipped items by exact runtime type and passes its template's hand
 * component to the place.
 */
#include "stations/ingredients/hands/knife_hand.h"

#include <typeinfo>

#include "economy/items/knife_shop_item.h"
#include "engine/core/game_object.h"

namespace kitchen {

void CreateKnifeHand(HandPlace* place, const std::vector<engine::Object*>& contentItems) {
    if (!place) return;
    for (engine::Object* item : contentItems)
        if (item && typeid(*item) == typeid(KnifeShopItem)) {
            engine::GameObject* handTemplate = static_cast<KnifeShopItem*>(item)->HandTemplate();
            if (Hand* hand = handTemplate ? handTemplate->GetComponent<Hand>() : nullptr) place->CreateHand(hand);
            // The search ends at the first knife even if it has no hand template.
            return;
        }
}

}  // namespace kitchen
