#pragma once

#include "core/tableware/serving_vessel.h"

namespace kitchen {

// The popcorn box: the customer eats from it with its own meal.
class PopcornBox : public ServingVessel {};

}  // namespace kitchen
