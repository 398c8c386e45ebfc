/*
 * Marks the vertices of the graphic on the same object dirty when the effect is enabled or
 * disabled, if there is one.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() { SetGraphicDirty(); }
void BaseMeshEffect::OnDisable() { SetGraphicDirty(); }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

}  // namespace engine
