/*
 * Creates the player's cook, dresses it from the equipped items and moves it between authored
 * spots. Awake builds the cook and then switches the controller's object on or off by the game
 * settings. Dressing goes from CollectCustomization, which finds an item for each type, to
 * UpdateCook, which passes the three cook skins on to the cook. Both walks go through
 * CreateTranslateSequence, and it and HideCook stop a running tween before they place or move the
 * cook.
 */
#include "world/customers/cook_controller.h"

#include <typeinfo>
#include <utility>

#include "core/settings/game_settings.h"
#include "economy/items/shop_equipped_items.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace kitchen {

namespace {

// The first item of the given type decides. If its class is not exactly T the result is null, and
// later items of that type are not tried.
template <class T>
const T* FirstExactly(const std::vector<const ShopItemBase*>& items, ItemType type) {
    for (const ShopItemBase* item : items) {
        if (!item || item->CurrentItemType() != type) continue;
        return typeid(*item) == typeid(T) ? static_cast<const T*>(item) : nullptr;
    }
    return nullptr;
}

}  // namespace

void CookController::Awake() {
    CreateCook();
    GameSettings* settings = GameSettings::Instance();
    // Without settings the object is switched off, just as when the player's cook is not
    // available.
    GetGameObject()->SetActive(settings && settings->isPlayerCookAvailable);
}

std::vector<const ShopItemBase*> CookController::CollectCustomization() const {
    std::vector<const ShopItemBase*> items;
    const ShopEquippedItems equipped = ShopEquippedItems::LoadData();
    // The shop is not touched when resolveItem is set, so a custom resolver works without a
    // ShopManager.
    ShopManager* shop = resolveItem ? nullptr : ShopManager::Instance();
    for (const auto& member : EnumMembers<ItemType>()) {
        std::string key;
        // The result is not checked: a type with nothing equipped still goes to the resolver or
        // the shop, which can answer with a default item.
        equipped.TryGetEquippedItem(member.value, key);
        const ShopItemBase* item = nullptr;
        if (resolveItem) {
            item = resolveItem(member.value, key);
        } else if (shop) {
            ShopItemBase* found = nullptr;
            if (shop->TryGetCurrentOrDefaultShopItem(key, member.value, found)) item = found;
        }
        if (item) items.push_back(item);
    }
    return items;
}

// A skin type with no matching item is skipped, so the cook keeps what it already wears there.
void CookController::UpdateCook(kitchen::Cook* cook) const {
    if (!cook) return;
    const std::vector<const ShopItemBase*> items = CollectCustomization();
    if (const auto* body = FirstExactly<CookBodyShopItem>(items, ItemType::CookBody)) cook->SetBody(*body);
    if (const auto* extra = FirstExactly<CookExtraShopItem>(items, ItemType::CookExtra)) cook->SetExtra(*extra);
    if (const auto* head = FirstExactly<CookHeadShopItem>(items, ItemType::CookHead)) cook->SetHead(*head);
}

void CookController::CreateCook() {
    if (!cookAsset) return;
    engine::GameObject* object = engine::Instantiate(cookAsset->GetGameObject(), cookParent.Get(), false);
    if (!object) return;
    engine::Transform* t = object->GetTransform();
    // The local pose is cleared first, so without a default spot the cook stands exactly at
    // cookParent. With one, the spot's world pose replaces it. The glm quaternion takes w first,
    // so these values mean no rotation.
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (engine::Transform* spot = defaultCookTransform.Get()) t->SetPositionAndRotation(spot->GetPosition(), spot->GetRotation());
    _cook = object->GetComponent<kitchen::Cook>();
    UpdateCook(_cook.Get());
}

// Leaves _cook alone, so ShowCook, HideCook and the walks do not affect the cook returned here.
kitchen::Cook* CookController::CreatePlayerCook() const {
    if (!cookAsset) return nullptr;
    engine::GameObject* object = engine::Instantiate(cookAsset->GetGameObject());
    auto* cook = object ? object->GetComponent<kitchen::Cook>() : nullptr;
    UpdateCook(cook);
    return cook;
}

void CookController::ShowCook() {
    // Switched on before the walk starts, from wherever the cook was left; after HideCook that is
    // the start spot, if one is set.
    if (kitchen::Cook* cook = _cook.Get()) cook->GetGameObject()->SetActive(true);
    TranslateCookToDefaultPosition(nullptr);
}

void CookController::HideCook() {
    kitchen::Cook* cook = _cook.Get();
    if (!cook) return;
    cook->GetGameObject()->SetActive(false);
    // A walk still running would go on moving the cook away from the start spot set below.
    engine::Tweens::Kill(cook->GetTransform());
    if (engine::Transform* spot = startCookTransform.Get())
        cook->GetTransform()->SetPositionAndRotation(spot->GetPosition(), spot->GetRotation());
}

void CookController::TranslateCookToDefaultPosition(std::function<void()> callback) {
    CreateTranslateSequence(defaultCookTransform.Get(), translateToDefaultTransformAnimation, std::move(callback));
}

void CookController::TranslateCookToStartLevelPosition(std::function<void()> callback) {
    CreateTranslateSequence(startLevelCookTransform.Get(), startLevelCookAnimation, std::move(callback));
}

void CookController::CreateTranslateSequence(engine::Transform* target, const AnimationInfo& info,
                                             std::function<void()> callback) {
    kitchen::Cook* cook = _cook.Get();
    // With no cook or no target there is nothing to wait for, so the callback runs at once and the
    // caller's flow still continues.
    if (!cook || !target) {
        if (callback) callback();
        return;
    }
    engine::Transform* t = cook->GetTransform();
    engine::Tweens::Kill(t);
    // The rotation is joined to the move, so both run together after the delay: a delay of 0.2 and
    // a duration of 0.3 bring the callback after 0.5 seconds.
    engine::Tweens::Sequence()
        .AppendInterval(info.delay)
        .Append(engine::Tweens::Move(t, target->GetPosition(), info.duration).SetEase(info.curve))
        .Join(engine::Tweens::Rotate(t, target->GetRotation(), info.duration).SetEase(info.curve))
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

}  // namespace kitchen
