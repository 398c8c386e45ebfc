#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/statistics/kinds/currency_type.h"
#include "engine/util/json.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen::content {

// The authored hub locations: per hub type its record key and the contents
// the player builds, each with the furniture it is made of (built in code,
// content/hub_art.cpp), where it stands, when it can be bought, its prices
// by cost key and how many decorative guests each level brings.
struct HubContentPrice {
    CurrencyType currencyType = CurrencyType::None;
    std::string costKey;
    ENGINE_JSON_RECORD(HubContentPrice, currencyType, costKey)
};

struct HubContentInfo {
    std::string itemKey;
    // The furniture kind: Table, Tree, Lamp, Stall, Fountain or Tent.
    std::string piece;
    float x = 0.0f;
    float z = 0.0f;
    int openLevel = 0;
    // The content's own price.
    std::string costKey;
    // One price per currency the classic popup can be set to.
    std::vector<HubContentPrice> prices;
    // Decorative guests of each level, once it is the highest built one.
    std::vector<int> guests;
    ENGINE_JSON_RECORD(HubContentInfo, itemKey, piece, x, z, openLevel, costKey, prices, guests)
};

struct HubSceneInfo {
    HubType hubType = HubType::None;
    std::string sceneKey;
    std::vector<HubContentInfo> contents;
    ENGINE_JSON_RECORD(HubSceneInfo, hubType, sceneKey, contents)
};

class HubCatalog : public ScriptableSingleton<HubCatalog> {
public:
    // The first entry of the type, or none.
    const HubSceneInfo* Find(HubType type) const;

    // A malformed list is logged and keeps what was there.
    void FromJson(const nlohmann::json& data) override;

    std::vector<HubSceneInfo> hubs;
};

}  // namespace kitchen::content
