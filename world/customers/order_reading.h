#pragma once

#include "engine/core/routine.h"

namespace kitchen {

// Whether a player could read the order at the counter now: the customer has
// shown it (a boss shows none: being there is enough), or no one is coming.
bool OrderReadable(bool boss);

// The autoplayer's pause before it starts cooking: until the order is
// readable, for a few game seconds at most.
engine::Routine ReadOrder(bool boss);

}  // namespace kitchen
