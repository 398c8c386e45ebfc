/*
 * Opens the coin and gem packs and reads and writes their amounts. Opening runs the shared opening
 * step and then starts an effect; the credit comes from the effect's callback rather than from
 * OpenInternal itself. Remote data goes through a small record that holds just the amount, so it
 * cannot touch the item's other fields.
 */
#include "economy/items/currency_shop_items.h"

#include "economy/statistics/currency_collect_effect.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

struct CoinsData {
    int coinsCount = 0;
    ENGINE_JSON_RECORD(CoinsData, coinsCount)
};

struct GemsData {
    int gemsCount = 0;
    ENGINE_JSON_RECORD(GemsData, gemsCount)
};

// Flies the pack to its counter and adds it to the balance when it lands, so
// that a change made while the pieces fly is kept.
void FlyAndCredit(CurrencyType currency, int amount, engine::Transform* transform) {
    engine::Vector3 from{};
    const engine::Vector3* start = nullptr;
    if (transform) {
        from = transform->GetPosition();
        start = &from;
    }
    // The callback holds copies of the currency and the amount and no pointer to the item or the
    // transform, so neither has to outlive the flight.
    CurrencyCollectEffects::Play(currency, amount, amount, start, [currency, amount] {
        auto* statistics = StatisticsManager::Instance();
        auto& balance = currency == CurrencyType::Coins ? statistics->CoinsCount() : statistics->GemsCount();
        // Read on landing: with 100 at the start, a pack of 50 and 30 spent meanwhile, 70 + 50
        // gives 120.
        balance = balance.Value() + amount;
    });
}

template <class Data>
bool ReadData(std::string_view json, Data& out, const std::string& key) {
    // Parsed into a fresh record, so a text that fails halfway leaves the caller's record
    // unchanged.
    Data fresh;
    std::string error;
    if (!engine::json::FromJson(json, fresh, &error)) {
        engine::Log::Warning("Item " + key + ": data does not parse (" + error +
                             "); the item stays as it was");
        return false;
    }
    out = fresh;
    return true;
}

}  // namespace

void CoinsShopItem::FromJson(const nlohmann::json& data) {
    ShopItemBase::FromJson(data);
    engine::json::ReadField(data, "coinsCount", coinsCount);
}

void CoinsShopItem::OpenInternal(OpenItemMethodType method, engine::Transform* transform) {
    // Reports nothing for coins, as ShopItemBase returns early for the currency types.
    ShopItemBase::OpenInternal(method, transform);
    FlyAndCredit(CurrencyType::Coins, coinsCount, transform);
}

void CoinsShopItem::DeserializeInternal(std::string_view json) {
    CoinsData data;
    if (ReadData(json, data, contentKey)) coinsCount = data.coinsCount;
}

std::string CoinsShopItem::SerializeInternal() const {
    return engine::json::ToJson(CoinsData{coinsCount});
}

void GemsShopItem::FromJson(const nlohmann::json& data) {
    ShopItemBase::FromJson(data);
    engine::json::ReadField(data, "gemsCount", gemsCount);
}

void GemsShopItem::OpenInternal(OpenItemMethodType method, engine::Transform* transform) {
    ShopItemBase::OpenInternal(method, transform);
    FlyAndCredit(CurrencyType::Gems, gemsCount, transform);
}

void GemsShopItem::DeserializeInternal(std::string_view json) {
    GemsData data;
    if (ReadData(json, data, contentKey)) gemsCount = data.gemsCount;
}

std::string GemsShopItem::SerializeInternal() const {
    return engine::json::ToJson(GemsData{gemsCount});
}

}  // namespace kitchen
