#pragma once

#include <memory>
#include <vector>

#include "economy/shop/shop.h"

namespace kitchen {

// Coins, gems and their upgradable kinds: the balance must cover the price
// (for the upgradable kinds the price at the item's level). Paying takes the
// price off the balance without analytics, once, then opens the item.
class CurrencyShop : public Shop {
public:
    bool CanPurchase(const CostValue* cost, const IShopItem* item) const override;
    void Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) override;

protected:
    // The price of the item at this cost, or none when this shop cannot
    // price it (wrong kind of cost, an upgradable price for a plain item).
    virtual bool TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const = 0;
    virtual int Balance() const = 0;
    // Sets the new balance and shows it.
    virtual void Pay(int from, int to) = 0;
};

class CoinsShop : public CurrencyShop {
public:
    kitchen::CostType CostType() const override { return CostType::Coins; }

protected:
    bool TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const override;
    int Balance() const override;
    // The shared coins counter counts down in 0.3 s.
    void Pay(int from, int to) override;
};

class GemsShop : public CurrencyShop {
public:
    kitchen::CostType CostType() const override { return CostType::Gems; }

protected:
    bool TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const override;
    int Balance() const override;
    // The shared gems counter counts down in 0.3 s.
    void Pay(int from, int to) override;
};

class CoinsUpgradableShop : public CoinsShop {
public:
    kitchen::CostType CostType() const override { return CostType::CoinsUpgradable; }

protected:
    bool TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const override;
};

// The gems counter follows the balance by its own subscription, unanimated.
class GemsUpgradableShop : public GemsShop {
public:
    kitchen::CostType CostType() const override { return CostType::GemsUpgradable; }

protected:
    bool TryGetPrice(const CostValue* cost, const IShopItem* item, int& price) const override;
    void Pay(int from, int to) override;
};

// Opens the item after a rewarded ad that was watched to the end; the answer
// comes when the ad has closed. While an item's ad is showing, another
// purchase of that item is refused with Error and shows no second ad.
class RewardedVideoShop : public Shop {
public:
    kitchen::CostType CostType() const override { return CostType::RewardedVideo; }
    bool CanPurchase(const CostValue* cost, const IShopItem* item) const override;
    void Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) override;

private:
    std::shared_ptr<std::vector<IShopItem*>> pending = std::make_shared<std::vector<IShopItem*>>();
};

}  // namespace kitchen
