/*
 * Describes the drink stage of a recipe as a list of taps, each with its own look and filling
 * speed. The list starts empty, so a stage has no taps until some are added.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/recipes/recipe_stage.h"
#include "engine/animation/animation_curve.h"
#include "engine/util/math.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The taps of the drink machine.
KITCHEN_NAMED_ENUM(DrinkMachinePartType, int32_t,
    (Left, 0),
    (Center, 1),
    (Right, 2),
);

// One tap of the drink machine: what it pours and how fast.
struct DrinkMachinePartDesc {
    // An entry that names no part describes the left tap.
    DrinkMachinePartType machinePartType = DrinkMachinePartType::Left;
    engine::Color color = engine::Color::White;
    float transparency = 0.0f;
    float fillingDuration = 0.0f;
    // The default curve eases from value 0 at time 0 to value 1 at time 1.
    engine::AnimationCurve fillingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    ENGINE_JSON_RECORD(DrinkMachinePartDesc, machinePartType, color, transparency, fillingDuration, fillingCurve)
};

class DrinkRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Drink; }

    std::vector<DrinkMachinePartDesc> drinkMachinePartsDescs;
    RECIPE_STAGE_FIELDS(RecipeStage, drinkMachinePartsDescs)
};

}  // namespace kitchen
