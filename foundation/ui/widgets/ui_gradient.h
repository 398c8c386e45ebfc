#pragma once

#include <vector>

#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_vertex.h"

namespace kitchen {

// Colours a UI graphic's vertices from bottomColor at its lowest vertex to
// topColor at its highest. A mesh whose vertices all lie at one height takes
// the bottom colour.
class UIGradient : public engine::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    const engine::Color32& TopColor() const { return topColor; }
    void SetTopColor(const engine::Color32& color);
    const engine::Color32& BottomColor() const { return bottomColor; }
    void SetBottomColor(const engine::Color32& color);
    bool DoNotResetColors() const { return doNotResetColors; }
    void SetDoNotResetColors(bool value) { doNotResetColors = value; }

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;

private:
    bool doNotResetColors = false;
};

}  // namespace kitchen
