#pragma once

#include <string>
#include <vector>

#include "core/recipes/recipe_stage.h"
#include "engine/util/math.h"
#include "stations/serving/kinds/bead_sort_containers_set_type.h"

namespace kitchen {

// Bead-sort board data: how many bead kinds and beads a board holds.
struct BeadSortRecipeInfo {
    int ingredientsTypesCount = 0;
    int ingredientsCount = 0;

    ENGINE_JSON_RECORD(BeadSortRecipeInfo, ingredientsTypesCount, ingredientsCount)
};

// The colours of one bead kind.
struct MaterialProperties {
    engine::Color shadowColor = engine::Color::White;
    engine::Color shadeColor = engine::Color::White;
    engine::Color variationColor = engine::Color::White;
    engine::Color tintColor = engine::Color::White;

    ENGINE_JSON_RECORD(MaterialProperties, shadowColor, shadeColor, variationColor, tintColor)
};

struct ColorsSet {
    std::vector<MaterialProperties> colors;

    ENGINE_JSON_RECORD(ColorsSet, colors)
};

// An alternative set of bead templates.
struct BeadSortRecipeObjectsSet {
    std::vector<RecipeObjectLink> ingredients;

    ENGINE_JSON_RECORD(BeadSortRecipeObjectsSet, ingredients)
};

// Row r: a start container; column c: a destination container; an entry is
// the share of column c's beads that start in container r.
struct BeadSortRecipeMatrix {
    BeadSortContainersSetType type = BeadSortContainersSetType::Containers3;
    std::vector<std::vector<float>> sortMatrix = std::vector<std::vector<float>>(3, std::vector<float>(3, 0.0f));

    BeadSortContainersSetType Type() const { return type; }
    const std::vector<std::vector<float>>& SortMatrix() const { return sortMatrix; }
    int Rows() const { return static_cast<int>(sortMatrix.size()); }
    // The entry, or 0 outside the authored array (a short row included).
    float Entry(int row, int column) const;
    // Whether every entry of the first rows and columns is authored.
    bool Covers(int rows, int columns) const;
    // Bead counts of column objectIndex for count beads, one per row: each
    // entry's share of the column's sum times count, rounded half to even;
    // all 0 when the sum is not above 0. The counts add up to count only up
    // to rounding.
    void GetWeights(int objectIndex, int count, std::vector<int>& outCounts) const;
    // The same along row objectIndex, one per column of that row.
    void GetWeights2(int objectIndex, int count, std::vector<int>& outCounts) const;

    ENGINE_JSON_RECORD(BeadSortRecipeMatrix, type, sortMatrix)
};

// One bead-sort board kind.
struct BeadSortRecipeSettings {
    BeadSortContainersSetType type = BeadSortContainersSetType::Containers3;
    std::string key;
    std::vector<BeadSortRecipeInfo> infos;
    std::vector<BeadSortRecipeObjectsSet> objectsSets;
    std::vector<ColorsSet> colorsSets;
    std::vector<BeadSortRecipeMatrix> beadSortRecipeMatrices;

    ENGINE_JSON_RECORD(BeadSortRecipeSettings, type, key, infos, objectsSets, colorsSets, beadSortRecipeMatrices)
};

class BeadSortRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::BeadSort; }

    float finishDelay = 1.3f;
    std::vector<RecipeObjectLink> ingredients;
    std::vector<BeadSortRecipeSettings> settings;
    RECIPE_STAGE_FIELDS(RecipeStage, finishDelay, ingredients, settings)
};

}  // namespace kitchen
