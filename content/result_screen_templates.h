#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace kitchen {
class LocationMap;
}

namespace kitchen::content {

// The days map's strip and point.
inline const std::string kMapSplinePath = "UI/Results/MapSpline";
inline const std::string kMapPointPath = "UI/Results/MapPoint";

// A days map under parent, centred at position from the parent's middle:
// the hub's picture and name over the strips and points.
LocationMap* AddLocationMap(engine::GameObject& parent, const engine::Vector2& position);

// Registers the level result screen, its panels and the days map.
void RegisterResultScreenTemplates();

}  // namespace kitchen::content
