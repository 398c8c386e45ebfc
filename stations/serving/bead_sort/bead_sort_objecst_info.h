#pragma once

#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "foundation/utilities/deep_copy.h"

namespace kitchen {

// Start beads of one colour in a container: how many, from which template,
// in which colour (the container's nested record).
struct BeadSortObjecstInfo : IDuplicatable<BeadSortObjecstInfo> {
    int id = 0;
    int count = 0;
    engine::Ref<engine::GameObject> beadTemplate;
    MaterialProperties materialProperties;

    BeadSortObjecstInfo() = default;
    BeadSortObjecstInfo(int id, int count, engine::GameObject* beadTemplate, const MaterialProperties& properties)
        : id(id), count(count), beadTemplate(beadTemplate), materialProperties(properties) {}

    BeadSortObjecstInfo Duplicate() const override { return {id, count, beadTemplate.Get(), materialProperties}; }
};

}  // namespace kitchen
