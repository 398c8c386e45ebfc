/*
 * Carries out purchases, with one shop for each way of paying. The currency shops share one path:
 * TryGetPrice checks the class of the cost and finds the price, Balance is compared with it, Pay
 * writes the new balance, the item opens, and the result is reported before Buy returns. The
 * rewarded video shop has no price; it starts an ad and reports when the ad's callback arrives. A
 * refused purchase is reported at once and leaves balance and item untouched.
 */
#include "economy/shop/shops.h"

#include <algorithm>

#include "core/sdk/plovix_manager.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/ui/gui_manager.h"

namespace kitchen {

namespace {

using State = PurchaseResult::PurchaseResultState;

constexpr float kCounterDuration = 0.3f;

void Report(const PurchaseCallback& callback, State state, CostValue* cost, IShopItem* item) {
    if (callback) callback(PurchaseResult{state, cost, item});
}

// Each link of this chain may be missing, for example when there is no GUI. The purchase then
// still goes through, only without the running counter.
UISharedObjects* SharedObjects() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    return screens ? screens->UiSharedObjects() : nullptr;
}

void CountDown(UIValueCounter* counter, int from, int to) {
    if (counter) counter->SetValue(from, to, kCounterDuration, 0.0f);
}

bool TryGetUpgradablePrice(const CostValue* cost, const IShopItem* item, int& price) {
    const auto* upgradable = dynamic_cast<const UpgradableCostValue*>(cost);
    // The cast crosses from IShopItem to the separate interface IUpgradableShopItem, so an item
    // without a level, or a null one, gets no price. A ShopItemAdapter made with level 2 is priced
    // at GetCost(2).
    const auto* leveled = dynamic_cast<const IUpgradableShopItem*>(item);
    if (!upgradable || !leveled) return false;
    price = upgradable->GetCost(leveled->CurrentLevel());
    return true;
}

}  // namespace

bool CurrencyShop::CanPurchase(const CostValue* cost, const IShopItem* item) const {
    int price = 0;
    return TryGetPrice(cost, item, price) && Balance() >= price;
}

void CurrencyShop::Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) {
    int price = 0;
    // A true TryGetPrice also proves that cost is not null, which the use of cost further down
    // relies on. Funds are tested before the open check, so an open item the player cannot afford
    // is reported as InsufficientFunds.
    if (!TryGetPrice(cost, item, price) || Balance() < price) return Report(callback, State::InsufficientFunds, cost, item);
    if (!item || item->IsOpen()) return Report(callback, State::AlreadyPurchased, cost, item);
    // The price is taken before the item opens: opening raises an upgradable
    // item's level and with it the price.
    const int from = Balance();
    // With a balance of 100 and a price of 30 this is Pay(100, 70).
    Pay(from, from - price);
    item->Open(cost->OpenMethodType(), nullptr);
    Report(callback, State::OK, cost, item);
}

bool CoinsShop::TryGetPrice(const CostValue* cost, const IShopItem* /*item*/, int& price) const {
    const auto* coins = dynamic_cast<const CoinsCostValue*>(cost);
    if (!coins) return false;
    price = coins->CoinsValue();
    return true;
}

int CoinsShop::Balance() const { return StatisticsManager::Instance()->CoinsCount().Value(); }

void CoinsShop::Pay(int from, int to) {
    StatisticsManager::Instance()->CoinsCount().SetValue(to);
    if (UISharedObjects* shared = SharedObjects()) CountDown(shared->CoinsCounter(), from, to);
}

bool GemsShop::TryGetPrice(const CostValue* cost, const IShopItem* /*item*/, int& price) const {
    const auto* gems = dynamic_cast<const GemsCostValue*>(cost);
    if (!gems) return false;
    price = gems->GemsValue();
    return true;
}

int GemsShop::Balance() const { return StatisticsManager::Instance()->GemsCount().Value(); }

void GemsShop::Pay(int from, int to) {
    StatisticsManager::Instance()->GemsCount().SetValue(to);
    if (UISharedObjects* shared = SharedObjects()) CountDown(shared->GemsCounter(), from, to);
}

bool CoinsUpgradableShop::TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const {
    return dynamic_cast<const CoinsUpgradableCostValue*>(cost) && TryGetUpgradablePrice(cost, item, price);
}

bool GemsUpgradableShop::TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const {
    return dynamic_cast<const GemsUpgradableCostValue*>(cost) && TryGetUpgradablePrice(cost, item, price);
}

void GemsUpgradableShop::Pay(int /*from*/, int to) { StatisticsManager::Instance()->GemsCount().SetValue(to); }

bool RewardedVideoShop::CanPurchase(const CostValue* cost, const IShopItem* /*item*/) const {
    const auto* video = dynamic_cast<const RewardedVideoCostValue*>(cost);
    if (!video) return false;
    PlovixManager* sdk = PlovixManager::Instance();
    return sdk && sdk->IsRewardedAvailable(video->AdRewardedPlace());
}

void RewardedVideoShop::Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) {
    if (!CanPurchase(cost, item)) return Report(callback, State::InsufficientFunds, cost, item);
    if (!item || item->IsOpen()) return Report(callback, State::AlreadyPurchased, cost, item);
    if (std::find(pending->begin(), pending->end(), item) != pending->end())
        return Report(callback, State::Error, cost, item);
    // The item is listed before the ad starts, so a second Buy during the ad ends in Error, and a
    // callback that came at once would still find the entry to remove.
    pending->push_back(item);
    const auto* video = static_cast<const RewardedVideoCostValue*>(cost);
    // The callback may come after the shop is gone; the weak pointer then locks to null and the
    // list is left alone. item and cost are captured as plain pointers and must outlive the ad.
    std::weak_ptr<std::vector<IShopItem*>> waiting = pending;
    PlovixManager::Instance()->ShowRewarded(
        video->AdRewardedPlace(), [waiting, item, cost, callback = std::move(callback)](bool watched) {
            if (auto list = waiting.lock()) list->erase(std::remove(list->begin(), list->end(), item), list->end());
            State state = State::Error;
            if (watched) {
                item->Open(cost->OpenMethodType(), nullptr);
                state = State::OK;
            }
            Report(callback, state, cost, item);
        });
}

}  // namespace kitchen
