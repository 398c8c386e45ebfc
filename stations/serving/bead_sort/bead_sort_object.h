#pragma once

#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "engine/core/component.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"

namespace kitchen {

// One bead of the bead-sort board: its colour id, its colour written into
// its renderer's four colour properties, and the flags the board, the
// containers and the bottle set on it.
class BeadSortObject : public engine::Component {
public:
    static int TintColor();
    static int ShadeColor();
    static int VariationColor();
    static int ShadowColor();

    int id = 0;

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const MaterialProperties& Color() const { return _color; }
    void SetColor(const MaterialProperties& color);

    // Counted by the container of its colour.
    bool InsideCurrentContainer() const { return _insideCurrentContainer; }
    void SetInsideCurrentContainer(bool inside) { _insideCurrentContainer = inside; }
    // Held by the bottle's suction.
    engine::ReactiveProperty<bool>& InUse() { return _inUse; }
    // Out of the board's volume.
    engine::ReactiveProperty<bool>& IsOutside() { return _isOutside; }
    // False while the bead is flown back to the board.
    bool CanBeUsed() const { return _canBeUsed; }
    void SetCanBeUsed(bool canBeUsed) { _canBeUsed = canBeUsed; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::MeshRenderer> _cachedMeshRenderer;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    MaterialProperties _color;
    bool _insideCurrentContainer = false;
    engine::ReactiveProperty<bool> _inUse{false};
    engine::ReactiveProperty<bool> _isOutside{false};
    bool _canBeUsed = true;
};

}  // namespace kitchen
