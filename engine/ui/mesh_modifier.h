#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Graphic;

// Something that changes a UI graphic's mesh after the graphic built it
// (gradients, shadows, ...). Components on the graphic's object that
// implement it run, in component order, every time the mesh is rebuilt;
// disabled ones are skipped. Vertices come four per quad: bottom-left,
// top-left, top-right, bottom-right.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

// Base of mesh-changing components: rebuilds the graphic's mesh when the
// effect is switched on or off.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    // The graphic on the same object, or none.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Asks the graphic to rebuild its mesh (after a setting changed).
    void SetGraphicDirty() const;
};

}  // namespace engine
