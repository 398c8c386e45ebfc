#pragma once

#include <functional>

#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/routine.h"
#include "stations/cooking/dough/dough_bag.h"

namespace kitchen {

// How a player pipes with the bag: the finger goes down on the table and
// steers the bag's nozzle round a widening and narrowing spiral over the
// centre, while keepOn holds, then lifts. A bag that follows the finger's
// motion is steered by the gap between nozzle and spiral; one that chases
// the finger's point gets the spiral's point itself.
engine::Routine PipeInSpiral(engine::Ref<DoughBag> bag, engine::Vector3 centre, float radius, AutoplayFinger& finger,
                             std::function<bool()> keepOn);

}  // namespace kitchen
