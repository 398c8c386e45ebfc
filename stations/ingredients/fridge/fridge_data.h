#pragma once

#include <utility>
#include <vector>

#include "core/recipes/fridge_container_data.h"
#include "stations/ingredients/fridge/kinds/fridge_view_type.h"

namespace kitchen {

// One fridge page: its look and the compartments placed on it.
struct FridgeData {
    FridgeViewType viewType = FridgeViewType::Default;
    std::vector<FridgeContainerData> containerDatas;

    FridgeData() = default;
    FridgeData(FridgeViewType type, std::vector<FridgeContainerData> datas)
        : viewType(type), containerDatas(std::move(datas)) {}
};

}  // namespace kitchen
