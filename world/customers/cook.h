/*
 * Declares the cook as a component with authored mount points, templates and animations, and
 * private lists of the parts it is wearing. The Set methods replace one skin at a time and may be
 * called repeatedly. They expect Awake to have run, because the head they attach to is made there.
 */
#pragma once

#include <vector>

#include "economy/items/cook_shop_items.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/customer.h"
#include "world/customers/customer_head.h"

namespace kitchen {

class ShopItemBase;

// The player's cook, dressed from the three cook skins; its face comes from
// the extra skin, so it has exactly one emotion.
class Cook : public engine::Component {
public:
    // Null before Awake, and afterwards too if there is no headTemplate or its copy has no
    // CustomerHead.
    CustomerHead* Head() const { return _head.Get(); }

    // By the item's exact class; any other item is ignored.
    void SetShopItem(const ShopItemBase* item);
    void SetBody(const CookBodyShopItem& item);
    void SetExtra(const CookExtraShopItem& item);
    void SetHead(const CookHeadShopItem& item);
    void PlaySwitchItemAnimation();
    void ProcessPurchase();
    void PlayEmotion(const Customer::EmotionData* data);
    void StopAllEmotions();
    // Stops only the given emotion's animation; null is ignored.
    void StopEmotion(const Customer::EmotionData* data);

    engine::Ref<engine::Transform> bodyPartsParent;
    engine::Ref<engine::Transform> leftForearmPartsParent;
    engine::Ref<engine::Transform> leftHandPartsParent;
    engine::Ref<engine::Transform> rightForearmPartsParent;
    engine::Ref<engine::Transform> rightHandPartsParent;
    engine::Ref<engine::Transform> legsPartsParent;
    engine::Ref<CustomerHead> headTemplate;
    engine::Ref<engine::Transform> headParent;
    engine::Ref<CustomerEmotion> emotionTemplate;
    std::vector<Customer::ReactionData> reactionDatas;
    Customer::EmotionData idleEmotionData;
    engine::Ref<MTweens::MTweenAnimation> switchItemAnimation;
    engine::Ref<MTweens::MTweenAnimation> purchaseAnimation;
    engine::Ref<engine::ParticleSystem> purchaseEffect;

protected:
    void Awake() override;

private:
    // How a new part is placed under its parent: Keep leaves its local position as instantiated,
    // ZeroPosition moves it to the parent's origin, and Legs makes it under the body root before
    // moving it to the legs root.
    enum class Mount { Keep, ZeroPosition, Legs };
    // Null when the info has no template or the copy fails. Without a parent, the caller has to
    // attach the part.
    engine::GameObject* CreatePart(const BaseCookShopItem::PartInfo& info, engine::Transform* parent = nullptr) const;
    void CreateParts(const std::vector<BaseCookShopItem::PartInfo>& infos, engine::Transform* parent, Mount mount,
                     std::vector<engine::Ref<engine::GameObject>>& into) const;
    static void Clear(std::vector<engine::Ref<engine::GameObject>>& parts);

    engine::Ref<CustomerHead> _head;
    // One list for each skin, holding what the last Set call made. A part left out of its list
    // would stay on the cook after the next change.
    std::vector<engine::Ref<engine::GameObject>> _bodyParts;
    std::vector<engine::Ref<engine::GameObject>> _extraParts;
    std::vector<engine::Ref<engine::GameObject>> _headParts;
};

}  // namespace kitchen
