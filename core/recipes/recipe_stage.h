#pragma once

#include <nlohmann/json.hpp>

#include "core/level/level_stage_type.h"

namespace kitchen {

// What a level stage reads of its recipe: the penalty for failing the
// station's main action and the kind of station.
class IRecipeStage {
public:
    virtual ~IRecipeStage() = default;
    virtual float MisconductPenalty() const = 0;
    virtual LevelStageType CurrentLevelStageType() const = 0;
};

// Base of the authored recipe stages, one class per station. A template's
// stages are shared by every recipe generated from it and are read-only at
// run time.
class RecipeStage : public IRecipeStage {
public:
    float MisconductPenalty() const override { return misconductPenalty; }

    // Reads the authored fields; missing members keep their values and a
    // member of the wrong type throws, so that the whole record fails.
    virtual void FromJson(const nlohmann::json& data);

    float misconductPenalty = 0.0f;
};

}  // namespace kitchen
