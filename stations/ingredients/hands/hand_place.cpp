/*
 * Places a hand under this object in its set pose, from a given template or from the equipped
 * knife's.
 */
#include "stations/ingredients/hands/hand_place.h"

#include <typeinfo>

#include "economy/items/knife_shop_item.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

void HandPlace::CreateHand(const ::kitchen::Hand* handTemplate) {
    if (!handTemplate) return;
    auto* made = engine::Instantiate(handTemplate, GetTransform());
    engine::Transform* t = made->GetTransform();
    // Local values are reset so the hand follows this place, not the template's own offset.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    made->SetPose(handPose);
    hand = made;
}

void HandPlace::CreateEquippedKnifeHand(const std::vector<engine::Object*>& contentItems) {
    // Matches the exact type, so classes derived from KnifeShopItem are passed over. The first
    // match ends the search, even without a hand template.
    for (engine::Object* item : contentItems)
        if (item && typeid(*item) == typeid(KnifeShopItem)) {
            engine::GameObject* handTemplate = static_cast<KnifeShopItem*>(item)->HandTemplate();
            if (::kitchen::Hand* made = handTemplate ? handTemplate->GetComponent<::kitchen::Hand>() : nullptr)
                CreateHand(made);
            return;
        }
}

}  // namespace kitchen
