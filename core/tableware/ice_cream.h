#pragma once

#include "core/tableware/serving_vessel.h"

namespace kitchen {

// The ice-cream cup: the customer eats from it with its own meal.
class IceCream : public ServingVessel {};

}  // namespace kitchen
