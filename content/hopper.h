#pragma once

#include "engine/core/game_object.h"

namespace kitchen::content {

// A see-through hopper over a small vessel's rim, worn while the cutting
// board is scraped into it: the board's front edge is as wide as the board,
// the vessel's mouth is not. Four sloped walls from the rim up to a mouth
// that spans the board's front edge and reaches far enough forward to stop
// what the scrape throws ahead; they overlap at the corners, so nothing
// slips between them. All lengths in the vessel's local units, centred on
// its axis; the board's front edge comes to rest over the mouth's back part.
struct HopperSize {
    float rim = 0.0f;     // height of the rim the walls stand on
    float inner = 0.0f;   // distance of the walls' feet from the axis
    float height = 2.0f;  // from the rim to the mouth
    float halfWidth = 2.6f;
    float front = 4.5f;  // reach of the mouth toward the camera
    float back = 0.7f;   // and away from it
};

// Built hidden under root; the vessel's states show it.
engine::GameObject* BuildHopper(engine::GameObject& root, const HopperSize& size);

}  // namespace kitchen::content
