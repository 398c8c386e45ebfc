#pragma once

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// Makes renderers share one material per shader while keeping their own
// colours and shading values in their property blocks.
class MaterialsManager : public SceneSingleton<MaterialsManager> {
public:
    // One shared material per shader (authored).
    std::vector<engine::Ref<engine::Material>> materials;

    // Gives the renderer the manager's material of its shader and carries
    // the old material's values of the shading properties over into the
    // renderer's property block. A renderer without a material, or whose
    // shader the manager has no material for, is left as it is.
    void Optimize(engine::Renderer* renderer) const;
    // The first shared material with that shader, or none.
    engine::Material* FindMaterial(std::string_view shaderName) const;
};

// Optimises every active renderer of its object and children when it starts.
class MaterialsOptimizer : public engine::Component {
protected:
    void Start() override;
};

}  // namespace kitchen
