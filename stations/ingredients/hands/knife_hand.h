#pragma once

#include <vector>

#include "engine/core/object.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// Mounts the hand of the first equipped item that is exactly a knife at the
// place; nothing without a place or a knife.
void CreateKnifeHand(HandPlace* place, const std::vector<engine::Object*>& contentItems);

}  // namespace kitchen
