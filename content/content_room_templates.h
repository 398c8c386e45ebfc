#pragma once

#include <string>

#include "engine/util/math.h"

namespace kitchen::content {

// The delivery of new kitchen equipment: the room with its camera pose and
// the box's place, the box that drops in, opens and lets its item be
// collected, a model per item kind, and the unlock screen with its gift and
// collect buttons.
inline const std::string kContentRoomPath = "Content/Room";
inline const std::string kContentBoxPath = "Content/Box";
// "Content/Items/<kind>".
std::string ContentItemPath(const std::string& kind);
void RegisterContentRoomTemplates();

// Where the room stands in the main scene: far from the kitchen, the
// counter and the hubs.
inline const engine::Vector3 kContentRoomPosition{0.0f, -14.2f, -2500.0f};

}  // namespace kitchen::content
