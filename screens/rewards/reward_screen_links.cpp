/*
 * Gives the reward screens their links to the restaurant, the customer, analytics, animations and
 * input. The functions keep no state; only InputLock remembers something, the token component
 * between Take and Release. A missing game, SDK, customer or animation is treated as a normal
 * case.
 */
#include "screens/rewards/reward_screen_links.h"

#include "core/game/game_manager.h"
#include "core/sdk/plovix_manager.h"
#include "economy/items/shop_item_base.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "world/customers/customer_controller.h"

namespace kitchen::reward_screens {

namespace {

struct EventDesc {
    std::vector<std::string> slotsOnScreen;
    ENGINE_JSON_RECORD(EventDesc, slotsOnScreen)
};

}  // namespace

bool ShowOrderCustomer(const char* screen) {
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    if (!restaurant) {
        engine::Log::Warning(std::string(screen) + ": no restaurant to bring the order");
        return false;
    }
    restaurant->ShowOrderCustomer();
    return true;
}

void PlayCustomerReaction(engine::Component& owner, float delay) {
    // The customer is looked up when the timer fires, not now, so whoever is at the counter then
    // reacts.
    engine::Rx::Timer(delay)
        .Subscribe([] {
            if (auto* customers = engine::FindObjectOfType<CustomerController>())
                if (Customer* customer = customers->CurrentCustomer())
                    customer->PlayReaction(CustomerReactionType::VeryHappy);
        })
        .AddTo(&owner);
}

void TrackSlotsOnScreen(const std::vector<std::string>& slots, const std::string& adPlace) {
    PlovixManager* sdk = PlovixManager::InstanceIfExist();
    if (!sdk) return;
    sdk->TrackEvent("slot_on_screen", engine::json::ToJson(EventDesc{slots}),
                    sdk->IsRewardedAvailable(adPlace) ? "available" : "unavailable");
}

void PlayToEnd(MTweens::MTweenAnimation* animation, bool fromStart, std::function<void()> callback) {
    if (!animation) {
        if (callback) callback();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> ref(animation);
    // The listener is added before the play starts, so an end state reached within the play call
    // is not missed.
    animation->onSetEndState.AddListener(
        [ref, callback] {
            if (MTweens::MTweenAnimation* a = ref.Get()) a->onSetEndState.RemoveAllListeners();
            if (callback) callback();
        },
        animation);
    if (fromStart)
        animation->PlayForwardFromStart();
    else
        animation->PlayForward();
}

void TrackItemLose(const ShopItemBase* item, bool rewarded) {
    if (!item) return;
    std::vector<ShopItemBase*> open;
    // With three open items of the type the event carries 2; with none the function returns, so
    // the count does not fall to -1.
    if (!ShopManager::Instance()->TryGetAll(item->CurrentItemType(), true, open)) return;
    if (PlovixManager* sdk = PlovixManager::InstanceIfExist())
        sdk->TrackEvent("item_lose", static_cast<int>(open.size()) - 1, rewarded ? 1 : 2, item->ShopItemName(),
                        EnumToString(item->CurrentItemType()));
}

void InputLock::Take(engine::Component* owner) {
    // A second Take while the token is held does nothing, so one Release is enough however often
    // Take was called.
    if (token || !owner) return;
    InputLockToken* taken = owner->GetGameObject()->AddComponent<InputLockToken>();
    token = engine::Ref<InputLockToken>(taken);
    GUIManager::InputDisable(taken);
}

void InputLock::Release() {
    InputLockToken* taken = token.Get();
    // Cleared first, so IsTaken is already false while input is being enabled. If the token
    // component is gone with its owner, nothing is left to enable.
    token = {};
    if (!taken) return;
    // The token is the key the lock was taken with, so it must still exist here and is destroyed
    // only afterwards.
    GUIManager::InputEnable(taken);
    engine::Destroy(taken);
}

}  // namespace kitchen::reward_screens
