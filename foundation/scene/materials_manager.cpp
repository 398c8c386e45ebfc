/*
 * Moves renderers onto shared materials, matched by shader name, while the old material's listed
 * shading values go into the renderer's property block. MaterialsOptimizer::Start drives this for
 * the enabled renderers it finds, and Optimize asks FindMaterial for the replacement. Optimize
 * walks the property table and the cached ids with one index, so the two must keep the same order.
 */
#include "foundation/scene/materials_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"

namespace kitchen {
namespace {

struct CarriedProperty {
    const char* name;
    bool isColor;
};

constexpr CarriedProperty kProperties[] = {
    {"_ShadowColor", true}, {"_ShadeColor", true},    {"_ShadeMin", false},     {"_ShadeMax", false},
    {"_TintColor", true},   {"_HighliteColor", true}, {"_SpecularColor", true}, {"_Shininess", false},
    {"_AlphaX", false},     {"_AlphaY", false},
};

// Identifiers looked up once.
const std::vector<int>& PropertyIds() {
    // Built on the first call, in the order of kProperties.
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const CarriedProperty& p : kProperties) out.push_back(engine::Shader::PropertyToID(p.name));
        return out;
    }();
    return ids;
}

}  // namespace

engine::Material* MaterialsManager::FindMaterial(std::string_view shaderName) const {
    for (const auto& m : materials)
        if (m && m->GetShaderName() == shaderName) return m.Get();
    return nullptr;
}

void MaterialsManager::Optimize(engine::Renderer* renderer) const {
    if (!renderer) return;
    engine::Material* old = renderer->GetSharedMaterial();
    if (!old) return;
    engine::Material* shared = FindMaterial(old->GetShaderName());
    if (!shared) return;
    renderer->SetSharedMaterial(shared);
    engine::MaterialPropertyBlock block;
    // Starting from the renderer's present block keeps entries outside the table when the block is
    // written back.
    renderer->GetPropertyBlock(block);
    const std::vector<int>& ids = PropertyIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        // A property the old material lacks gets no entry from this loop.
        if (!old->HasProperty(ids[i])) continue;
        if (kProperties[i].isColor)
            block.SetColor(ids[i], old->GetColor(ids[i]));
        else
            block.SetFloat(ids[i], old->GetFloat(ids[i]));
    }
    renderer->SetPropertyBlock(block);
}

void MaterialsOptimizer::Start() {
    MaterialsManager* manager = MaterialsManager::Instance();
    // Instance can return null once the last manager has been destroyed.
    if (!manager) return;
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(false))
        if (renderer->IsEnabled()) manager->Optimize(renderer);
}

}  // namespace kitchen
