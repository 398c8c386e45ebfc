/*
 * Resolves the two offer categories from content keys to shop objects and picks at most one locked
 * item from each. FromJson only stores the authored keys; OnInstanceCreated resolves them through
 * Apply, and remote or deserialized records reach the same Apply by way of ApplyRemote.
 * TryGetCurrentItems then works on the resolved categories and the purchase counters in
 * CustomPrefs. Each offer carries an action that raises its category's counter, which in turn sets
 * the level of later offers.
 */
#include "economy/rewards/result_offer_settings.h"

#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

namespace {

// The reverse of the lookups in Apply. Null items are skipped, and a category without a price
// leaves costValueKey at its default.
ResultOfferSettings::SerializedCategoryInfo Keys(const ResultOfferSettings::CategoryInfo& category) {
    ResultOfferSettings::SerializedCategoryInfo keys;
    for (const ShopItemBase* item : category.shopItems)
        if (item) keys.shopItemKeys.push_back(item->ContentKey());
    if (category.costValue) keys.costValueKey = category.costValue->costKey;
    return keys;
}

}  // namespace

void to_json(nlohmann::json& j, const ResultOfferSettings::SerializedData& record) {
    j = nlohmann::json::object();
    j["usePurchaseCount"] = record.usePurchaseCount;
    // An absent category is left out rather than written as an empty one, because Apply and
    // ApplyRemote test for its presence.
    if (record.leftCategoryInfo) j["leftCategoryInfo"] = *record.leftCategoryInfo;
    if (record.rightCategoryInfo) j["rightCategoryInfo"] = *record.rightCategoryInfo;
}

void from_json(const nlohmann::json& j, ResultOfferSettings::SerializedData& record) {
    engine::json::ReadField(j, "usePurchaseCount", record.usePurchaseCount);
    engine::json::ReadField(j, "leftCategoryInfo", record.leftCategoryInfo);
    engine::json::ReadField(j, "rightCategoryInfo", record.rightCategoryInfo);
}

void ResultOfferSettings::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "serializedDataString", serializedDataString);
    // Starts from defaults, so a field the reader leaves untouched cannot carry over from an
    // earlier load.
    authored = SerializedData{};
    data.get_to(authored);
    usePurchaseCount = authored.usePurchaseCount;
}

void ResultOfferSettings::OnInstanceCreated() {
    // A category that still has its default null costValue is skipped by TryGetCurrentItems, so a
    // failed lookup costs only that side of the offer.
    const std::vector<std::string> kept = Apply(authored);
    for (const std::string& name : kept)
        engine::Log::Warning("ResultOfferSettings: the " + name +
                             " category names no coins-upgradable price and offers nothing");
}

int ResultOfferSettings::CurrentItemIndex() const {
    return StatisticsManager::Instance()->CurrentResultOfferIndex().Value();
}

void ResultOfferSettings::SetCurrentItemIndex(int value) {
    StatisticsManager::Instance()->CurrentResultOfferIndex() = value;
}

int ResultOfferSettings::LeftCategoryPurchaseCount() { return CustomPrefs::GetInt(LEFT_CATEGORY_PURCHASES_KEY, 0); }

int ResultOfferSettings::RightCategoryPurchaseCount() { return CustomPrefs::GetInt(RIGHT_CATEGORY_PURCHASES_KEY, 0); }

bool ResultOfferSettings::TryGetCurrentItems(std::vector<ItemInfo>& items) const {
    items.clear();
    const struct {
        const CategoryInfo& category;
        std::string_view key;
    } categories[] = {{leftCategoryInfo, LEFT_CATEGORY_PURCHASES_KEY}, {rightCategoryInfo, RIGHT_CATEGORY_PURCHASES_KEY}};
    for (const auto& [category, key] : categories) {
        if (!category.costValue) continue;
        std::vector<ShopItemBase*> candidates;
        // Opened items leave the rotation, so the list can shrink between calls and the same
        // number may then pick another item.
        for (ShopItemBase* item : category.shopItems)
            if (item && !item->IsOpen()) candidates.push_back(item);
        if (candidates.empty()) continue;
        // Read in both modes: even when the running index picks the item, the purchase count is
        // still the offer's price level.
        const int count = CustomPrefs::GetInt(key, 0);
        const long long n = usePurchaseCount ? count : CurrentItemIndex();
        const long long size = static_cast<long long>(candidates.size());
        // A modulo that stays in range for negative numbers too: with 3 candidates, 7 gives 1 and
        // -1 gives 2. A bare -1 % 3 would be -1 and turn into a huge index.
        ShopItemBase* offered = candidates[static_cast<size_t>(((n % size) + size) % size)];
        // The action holds the key, not the settings: it may run after they are gone.
        std::string prefsKey(key);
        items.emplace_back(offered, category.costValue, count,
                           [prefsKey] { CustomPrefs::SetInt(prefsKey, CustomPrefs::GetInt(prefsKey, 0) + 1); });
    }
    return !items.empty();
}

std::vector<std::string> ResultOfferSettings::Apply(const SerializedData& data) {
    std::vector<std::string> kept;
    const struct {
        const std::optional<SerializedCategoryInfo>& keys;
        CategoryInfo& category;
        const char* name;
    } categories[] = {{data.leftCategoryInfo, leftCategoryInfo, "left"}, {data.rightCategoryInfo, rightCategoryInfo, "right"}};
    const ShopManager& shop = Shop();
    for (const auto& [keys, category, name] : categories) {
        // The cast gives null for a price of another type, so that case ends in the same branch as
        // an absent category.
        auto* cost = keys ? dynamic_cast<CoinsUpgradableCostValue*>(FindCostByKey(shop.CostValues(), keys->costValueKey))
                          : nullptr;
        if (!cost) {
            kept.emplace_back(name);
            continue;
        }
        // Built aside and moved in whole, so old and new items never mix. Item keys that find
        // nothing are dropped; a category with a valid price but no items found still replaces the
        // old one.
        CategoryInfo replaced;
        replaced.costValue = cost;
        for (const std::string& key : keys->shopItemKeys)
            if (ShopItemBase* item = FindItemByKey(shop.ShopItems(), key)) replaced.shopItems.push_back(item);
        category = std::move(replaced);
    }
    usePurchaseCount = data.usePurchaseCount;
    return kept;
}

void ResultOfferSettings::ApplyRemote(const SerializedData* data) {
    // Checked before anything changes: a record with only the right category alters neither the
    // offers nor the switch. Authored data skips this check and may have one side only.
    if (!data || !data->leftCategoryInfo || !data->rightCategoryInfo) {
        engine::Log::Warning("ResultOfferSettings: the remote offers lack a category; the authored ones stay");
        return;
    }
    const std::vector<std::string> kept = Apply(*data);
    if (kept.empty()) {
        engine::Log::Info("ResultOfferSettings: remote offers applied");
        return;
    }
    std::string names;
    // Two kept names join as "left and right", one stands alone.
    for (const std::string& name : kept) names += (names.empty() ? "" : " and ") + name;
    engine::Log::Warning("ResultOfferSettings: the remote " + names +
                         " category names no coins-upgradable price; it keeps its offers, the switch applies");
}

void ResultOfferSettings::Serialize() {
    SerializedData data;
    data.usePurchaseCount = usePurchaseCount;
    // Both categories are written even when empty, so the text passes the presence check when
    // Deserialize hands it to ApplyRemote.
    data.leftCategoryInfo = Keys(leftCategoryInfo);
    data.rightCategoryInfo = Keys(rightCategoryInfo);
    serializedDataString = engine::json::ToJson(data);
}

void ResultOfferSettings::Deserialize() {
    SerializedData data;
    std::string error;
    // Parsing fills a local record, so a broken text leaves the live offers as they were.
    if (!engine::json::FromJson(serializedDataString, data, &error)) {
        engine::Log::Warning("ResultOfferSettings: the serialized offers do not parse (" + error + ")");
        return;
    }
    ApplyRemote(&data);
}

}  // namespace kitchen
