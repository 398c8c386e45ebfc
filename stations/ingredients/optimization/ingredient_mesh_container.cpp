/*
 * Finds a type's meshes by a linear scan; the returned pointer aims into ingredientMeshInfos and
 * is invalid once that vector reallocates.
 */
#include "stations/ingredients/optimization/ingredient_mesh_container.h"

namespace kitchen {

const IngredientMeshContainer::IngredientMeshInfo* IngredientMeshContainer::FindIngredientMeshInfo(
    IngredientType type) const {
    for (const auto& info : ingredientMeshInfos)
        if (info.ingredientType == type) return &info;
    return nullptr;
}

}  // namespace kitchen
