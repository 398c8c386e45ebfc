#pragma once

#include <string>

#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// How the last order ended, as the result screen shows it: a level that
// could not be played earns nothing and has no reaction.
struct LevelOutcome {
    bool played = false;
    int levelNumber = 0;
    float result = 0.0f;
    int coins = 0;
    CustomerReactionType reaction = CustomerReactionType::None;
};

}  // namespace kitchen
