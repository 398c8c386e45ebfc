#pragma once

#include "core/level/level_stage.h"

namespace kitchen {

// What every decoration stage is, whatever its dish: the director looks at
// a level's last stage through it to see whether a premium decoration made
// the dish perfect.
class FoodDecorationLevelStage : public LevelStage {};

}  // namespace kitchen
