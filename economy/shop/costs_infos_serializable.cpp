/*
 * Carries prices between cost objects and a keyed table of texts, skipping null costs in both
 * directions.
 */
#include "economy/shop/costs_infos_serializable.h"

namespace kitchen {

CostsInfosSerializable CostsInfosSerializable::CreateData(const std::vector<CostValue*>& costs) {
    CostsInfosSerializable table;
    // Costs sharing a key share one entry, and the later one in the list overwrites the earlier.
    for (const CostValue* cost : costs)
        if (cost) table.data[cost->CostKey()] = cost->Serialize();
    return table;
}

void CostsInfosSerializable::SetValuesData(const CostsInfosSerializable& table, const std::vector<CostValue*>& costs) {
    for (CostValue* cost : costs) {
        if (!cost) continue;
        const auto entry = table.data.find(cost->CostKey());
        if (entry != table.data.end()) cost->Deserialize(entry->second);
    }
}

}  // namespace kitchen
