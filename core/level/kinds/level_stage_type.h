#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The station mini-game of a level stage. Recipes, the level builder, the game
// screen and the camera pick by it; 5 to 9, 11 to 19 and 40 to 49 name nothing.
KITCHEN_NAMED_ENUM(LevelStageType, int32_t,
    (None, 0),
    (DragObjects, 1),
    (CutObjects, 2),
    (CleanTable, 3),
    (Grill, 4),
    (PutOnPlate, 10),
    (CuttingBoardStage, 20),
    (FryingPanStage, 21),
    (PlateStage, 22),
    (BlenderStage, 23),
    (Glass, 24),
    (Bowl, 25),
    (Fridge, 26),
    (Dough, 27),
    (Baker, 28),
    (PiePlate, 29),
    (Wafflemaker, 30),
    (WafflePlate, 31),
    (HotDishDecoration, 32),
    (DrinkDecoration, 33),
    (SaladDecoration, 34),
    (PieDecoration, 35),
    (WaffleDecoration, 36),
    (RotatingBallDecoration, 37),
    (BeadSort, 38),
    (KebabDecoration, 39),
    (Drink, 50),
    (Clean, 51),
    (RotatingBall, 52),
    (IceCream, 53),
    (Skewer, 54),
    (SkewerBreading, 55),
    (SkewerRoasting, 56),
    (SkewerPlate, 57),
    (PopcornCooking, 58),
    (PopcornServing, 59),
);

}  // namespace kitchen
