#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "stations/ingredients/fridge/fridge_container.h"
#include "stations/ingredients/fridge/fridge_data.h"

namespace kitchen {

// One fridge page: a grid of cells filled with compartments, the placed
// ones first and fillers in every cell they leave free.
class FridgeCell : public engine::Component {
public:
    struct ViewInfo {
        FridgeViewType viewType = FridgeViewType::Default;
        engine::Ref<engine::GameObject> viewTemplate;
    };

    // Authored.
    engine::Ref<engine::Transform> containersRoot;
    FridgeContainer::FridgeContainerData emptyContainerData;
    float containersAreaSizeByX = 4.0f;
    float containersAreaSizeByZ = 3.0f;
    int cellsCountByX = 4;
    int cellsCountByZ = 3;
    engine::Ref<engine::Transform> viewParent;
    std::vector<ViewInfo> viewInfos;

    // In creation order.
    std::vector<BaseFridgeContainer*> AllContainers() const;

    void Initialize(const FridgeData& fridgeData);
    // The centre of cell (x, z) under containersRoot; z = 0 is the back row (largest z).
    engine::Vector3 GetContainerLocalPosition(int x, int z) const;

private:
    FridgeContainer* TryCreateContainer(const FridgeContainer::FridgeContainerData& kind);

    // Run-time state: a clone builds its own.
    struct Built {
        std::vector<engine::Ref<BaseFridgeContainer>> containers;
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
    } _built;
};

}  // namespace kitchen
