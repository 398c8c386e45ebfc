#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/util/math.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen::content {

// The hub locations, made in code from the hub catalogue: a ground with its
// two looks, a backdrop, and per content a building plot whose furniture
// grows level by level with room for its decorative guests. Registered at
// every path the hub list links to (a type the catalogue does not list is a
// bare location with nothing to build).
void RegisterHubArt();

// The colour a location's furniture is accented in; the classic popup names
// each hub in it.
engine::Color HubAccent(HubType type);

// Where the hubs stand in the main scene, and the camera's pose over the
// current one, both from the hub root.
inline const engine::Vector3 kHubCameraOffset{0.0f, 430.0f, -600.0f};
inline constexpr float kHubCameraPitch = 33.0f;
// Half the width of the ground; the hub list stands hubWidth apart.
inline constexpr float kHubHalfWidth = 600.0f;
// The anchor above a content where the classic popup puts its button.
inline constexpr float kHubButtonAnchorHeight = 130.0f;

}  // namespace kitchen::content
