/*
 * Builds one page of the fridge from its data: its look, the placed compartments and the fillers
 * around them. Initialize keeps a list of free cells that placed compartments shorten and fillers
 * use up, so the placed ones have to come first. Both kinds are made by TryCreateContainer, which
 * records them in the list that AllContainers reads.
 */
#include "stations/ingredients/fridge/fridge_cell.h"

#include <algorithm>
#include <utility>

#include "core/assets/resource_manager.h"
#include "engine/reactive/rx.h"

namespace kitchen {

std::vector<BaseFridgeContainer*> FridgeCell::AllContainers() const {
    std::vector<BaseFridgeContainer*> all;
    // A compartment destroyed since it was created is left out.
    for (const auto& container : _built.containers)
        if (BaseFridgeContainer* c = container.Get()) all.push_back(c);
    return all;
}

// With the default area of 4 x 3 and 4 x 3 cells, a cell is 1 x 1: cell (0, 0) lies at (-1.5, 0,
// 1) and cell (3, 2) at (1.5, 0, -1).
engine::Vector3 FridgeCell::GetContainerLocalPosition(int x, int z) const {
    const float w = containersAreaSizeByX / float(cellsCountByX);
    const float d = containersAreaSizeByZ / float(cellsCountByZ);
    return engine::Vector3(w * float(x) + w / 2.0f - containersAreaSizeByX / 2.0f, 0.0f,
                           d * float(cellsCountByZ - 1 - z) + d / 2.0f - containersAreaSizeByZ / 2.0f);
}

FridgeContainer* FridgeCell::TryCreateContainer(const FridgeContainer::FridgeContainerData& kind) {
    ResourceManager::FridgeContainerInfo info;
    if (!ResourceManager::Instance()->TryGetFridgeContainerInfo(kind, info)) return nullptr;
    engine::GameObject* original = info.asset.LoadTemplate();
    if (!original) return nullptr;
    engine::GameObject* object = engine::Instantiate(original, containersRoot.Get(), false);
    auto* container = object->GetComponent<FridgeContainer>();
    // A template without the component would leave a stray object on the page, so its clone is
    // removed and nothing is recorded.
    if (!container) {
        engine::Destroy(object);
        return nullptr;
    }
    object->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    _built.containers.emplace_back(container);
    return container;
}

void FridgeCell::Initialize(const FridgeData& fridgeData) {
    for (const ViewInfo& view : viewInfos) {
        if (view.viewType != fridgeData.viewType) continue;
        if (engine::GameObject* look = view.viewTemplate.Get()) {
            engine::GameObject* made = engine::Instantiate(look, viewParent.Get(), false);
            engine::Transform* t = made->GetTransform();
            t->SetLocalPosition(engine::Vector3(0.0f));
            t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            t->SetLocalScale(engine::Vector3(1.0f));
        }
        break;
    }

    std::vector<std::pair<int, int>> freeCells;
    for (int x = 0; x < cellsCountByX; ++x)
        for (int z = 0; z < cellsCountByZ; ++z) freeCells.emplace_back(x, z);

    std::vector<engine::Ref<FridgeContainer>> unfilled;
    for (const FridgeContainerData& placed : fridgeData.containerDatas) {
        FridgeContainer* container = TryCreateContainer(placed.fridgeContainerData);
        // The cells of a compartment that could not be made stay free and get fillers.
        if (!container) continue;
        const int x0 = placed.cellIndexByX;
        const int z0 = placed.cellIndexByZ;
        container->GetTransform()->SetLocalPosition(GetContainerLocalPosition(x0, z0));
        // The placed cell is the corner with the lowest indices: a 2 x 1 compartment at (1, 0)
        // takes cells (1, 0) and (2, 0).
        std::erase_if(freeCells, [&](const std::pair<int, int>& cell) {
            return cell.first >= x0 && cell.first < x0 + container->SizeByX() && cell.second >= z0 &&
                   cell.second < z0 + container->SizeByZ();
        });
        if (container->IngredientType() == IngredientType::None) unfilled.emplace_back(container);
    }
    // The references are captured by value, so the list outlives this call and a compartment
    // destroyed before the next frame is skipped.
    if (!unfilled.empty())
        engine::Rx::NextFrame()
            .Subscribe([unfilled] {
                for (const auto& container : unfilled)
                    if (FridgeContainer* c = container.Get()) c->PlayCoverAnimation(true, true);
            })
            .AddTo(this);

    for (const auto& [x, z] : freeCells) {
        FridgeContainer* filler = TryCreateContainer(emptyContainerData);
        if (!filler) continue;
        filler->GetTransform()->SetLocalPosition(GetContainerLocalPosition(x, z));
        filler->PlayCoverAnimation(false, true);
    }
}

}  // namespace kitchen
