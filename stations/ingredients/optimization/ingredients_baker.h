#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_combiner.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kitchen {

// Draws the pieces of one ingredient type as one combined mesh, through the
// mesh combiner it is authored with.
class IngredientsBaker : public engine::Component {
public:
    engine::Ref<engine::MeshCombiner> meshCombiner;

    // The combined mesh's renderer, from the first bake on.
    engine::Renderer* Renderer() const { return renderer.Get(); }

    // The material set the pieces are drawn with.
    void Initialize(const std::vector<engine::Material*>& materials);
    // Adds the current objects not yet combined and takes out the combined
    // ones no longer current.
    void Bake(const std::vector<engine::GameObject*>& currentObjects);
    // Adds the current objects not yet combined and takes out the ids.
    void Bake(const std::vector<engine::GameObject*>& currentObjects, const std::vector<int64_t>& idsToRemove);
    // Takes out the ids.
    void Bake(const std::vector<int64_t>& idsToRemove);
    // Once: keeps the combined renderer and puts the combined mesh's holder
    // under this baker.
    void ProcessMesh();

protected:
    void OnDestroy() override;

private:
    std::vector<engine::GameObject*> NotYetCombined(const std::vector<engine::GameObject*>& objects) const;
    void Change(const std::vector<engine::GameObject*>& add, const std::vector<int64_t>& remove);

    bool _isMeshProcessed = false;
    engine::Ref<engine::Renderer> renderer;
};

}  // namespace kitchen
