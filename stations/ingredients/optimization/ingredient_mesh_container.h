#pragma once

#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/render/mesh.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The per-type meshes used when ingredients are made paintable: the mesh as
// drawn and one whose seams are closed for painting.
class IngredientMeshContainer : public ScriptableSingleton<IngredientMeshContainer> {
public:
    struct IngredientMeshInfo {
        IngredientType ingredientType = IngredientType::None;
        engine::Ref<engine::Mesh> defaultMesh;
        engine::Ref<engine::Mesh> seamFixedMesh;
    };

    std::vector<IngredientMeshInfo> ingredientMeshInfos;

    // The first entry of the type, or none.
    const IngredientMeshInfo* FindIngredientMeshInfo(IngredientType type) const;
};

}  // namespace kitchen
