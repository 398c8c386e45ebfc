/*
 * Gives a bead its colour through a material property block. Awake caches the renderer and resets
 * the two reactive flags, and SetColor writes the four colours under property ids that are looked
 * up by name once, on first use, and then kept in function statics.
 */
#include "stations/serving/bead_sort/bead_sort_object.h"

#include "engine/core/game_object.h"
#include "engine/render/shader.h"

namespace kitchen {

int BeadSortObject::TintColor() {
    static const int id = engine::Shader::PropertyToID("_TintColor");
    return id;
}

int BeadSortObject::ShadeColor() {
    static const int id = engine::Shader::PropertyToID("_ShadeColor");
    return id;
}

int BeadSortObject::VariationColor() {
    static const int id = engine::Shader::PropertyToID("_VariationColor");
    return id;
}

int BeadSortObject::ShadowColor() {
    static const int id = engine::Shader::PropertyToID("_ShadowColor");
    return id;
}

void BeadSortObject::Awake() {
    _cachedMeshRenderer = GetComponent<engine::MeshRenderer>();
    if (!_cachedMeshRenderer) _cachedMeshRenderer = GetGameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    _materialPropertyBlock = engine::MaterialPropertyBlock();
    _inUse.SetValue(false);
    _isOutside.SetValue(false);
}

// Also works before Awake has cached a renderer, by searching the object and then its children.
// Without a renderer the colour is still remembered and Color() returns it.
void BeadSortObject::SetColor(const MaterialProperties& color) {
    _color = color;
    engine::MeshRenderer* renderer = _cachedMeshRenderer.Get();
    if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = GetGameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    // The renderer's present block is read first, so the four writes are added to it.
    renderer->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetColor(ShadowColor(), color.shadowColor);
    _materialPropertyBlock.SetColor(VariationColor(), color.variationColor);
    _materialPropertyBlock.SetColor(ShadeColor(), color.shadeColor);
    _materialPropertyBlock.SetColor(TintColor(), color.tintColor);
    renderer->SetPropertyBlock(_materialPropertyBlock);
}

}  // namespace kitchen
