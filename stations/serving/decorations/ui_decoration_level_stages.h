/*
 * Gives each dish's decoration stage its own overlay class by pairing two answers: the decoration
 * enumeration, bound through the template argument and returned by DecorationKind(), and the stage
 * type, returned by StageType(). The shared behaviour stays in UIDecorationLevelStage, and only
 * the rotating ball's overlay adds a step of its own when a stage is set.
 */
#pragma once

#include "stations/serving/decorations/kinds/drink_decoration_type.h"
#include "stations/serving/decorations/kinds/hot_dish_decoration_type.h"
#include "stations/serving/decorations/kinds/pie_decoration_type.h"
#include "stations/serving/decorations/kinds/rotating_ball_decoration_type.h"
#include "stations/serving/decorations/kinds/salad_decoration_type.h"
#include "stations/serving/decorations/kinds/waffle_decoration_type.h"
#include "stations/serving/decorations/ui_decoration_level_stage.h"

namespace kitchen {

class UIHotDishDecorationLevelStage : public UIBaseDecorationLevelStage<HotDishDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::HotDishDecoration; }
};

// The drink's decoration stage is not a generic one, so this binds nothing.
class UIDrinkDecorationLevelStage : public UIBaseDecorationLevelStage<DrinkDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::DrinkDecoration; }
};

class UISaladDecorationLevelStage : public UIBaseDecorationLevelStage<SaladDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::SaladDecoration; }
};

class UIPieDecorationLevelStage : public UIBaseDecorationLevelStage<PieDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::PieDecoration; }
};

class UIWaffleDecorationLevelStage : public UIBaseDecorationLevelStage<WaffleDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::WaffleDecoration; }
};

// Kebabs are decorated with the salad's enumeration, so DecorationKind() gives the same answer
// here as in the salad overlay; only StageType() tells the two apart.
class UIKebabDecorationLevelStage : public UIBaseDecorationLevelStage<SaladDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::KebabDecoration; }
};

// The ice-cream ball's overlay also shows its next button once the ball's
// stage has rolled up enough toppings.
class UIRotatingBallDecorationLevelStage : public UIBaseDecorationLevelStage<RotatingBallDecorationType> {
public:
    LevelStageType StageType() const override { return LevelStageType::RotatingBallDecoration; }
    // Runs the shared binding first and then listens to the stage, if it is a rotating ball stage;
    // with another stage, or null, only the shared binding happens.
    void SetLevelStage(LevelStage* stage) override;
};

}  // namespace kitchen
