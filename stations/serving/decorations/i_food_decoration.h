#pragma once

#include <functional>

#include "core/recipes/food_decoration_value_type.h"
#include "core/recipes/ingredient_type.h"
#include "engine/core/event.h"
#include "stations/serving/decorations/i_decoration_plate_object.h"
#include "stations/serving/decorations/kinds/food_decoration_state.h"

namespace kitchen {

class IFoodDecoration;
class Level;
class LevelStage;

// Raised with the decoration that reports.
using FoodDecorationEvent = engine::Action<IFoodDecoration*>;

// A decoration tool as a decoration stage sees it: made from a template,
// bound to the level, started when the player picks it and stopped when
// another is picked or the stage ends.
class IFoodDecoration {
public:
    virtual ~IFoodDecoration() = default;
    // What the decoration adds to the dish; the stage's scoring reads it.
    virtual kitchen::IngredientType IngredientType() const = 0;
    // Raised once, when the decoration has done enough to count.
    virtual FoodDecorationEvent& OnMinProgressReached() = 0;
    // Raised once, when the decoration is exhausted or complete.
    virtual FoodDecorationEvent& OnMaxProgressReached() = 0;
    virtual FoodDecorationState CurrentState() const = 0;
    virtual IDecorationPlateObject* DecorationPlateObject() const = 0;
    virtual FoodDecorationValueType ValueType() const = 0;
    // True once the decoration has put anything on the dish.
    virtual bool IsUsed() const = 0;
    virtual void Initialize(Level* level, LevelStage* levelStage, bool isPurchased,
                            FoodDecorationValueType valueType) = 0;
    // onFinish once the tool is ready to use (or done).
    virtual void StartDecoration(std::function<void()> onFinish) = 0;
    // onFinish, when given, once the tool is put away.
    virtual void StopDecoration(std::function<void()> onFinish) = 0;
};

}  // namespace kitchen
