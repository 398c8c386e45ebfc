#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "engine/util/json.h"

namespace kitchen {

// The remote price table: costKey -> the cost's data form as JSON text.
struct CostsInfosSerializable {
    std::map<std::string, std::string> data;

    // Every cost's data form under its key (export).
    static CostsInfosSerializable CreateData(const std::vector<CostValue*>& costs);
    // Each cost whose key the table names takes that entry; the others keep
    // their values, and keys naming no cost are ignored (import).
    static void SetValuesData(const CostsInfosSerializable& table, const std::vector<CostValue*>& costs);

    ENGINE_JSON_RECORD(CostsInfosSerializable, data)
};

}  // namespace kitchen
