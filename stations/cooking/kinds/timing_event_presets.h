#pragma once

#include "engine/core/scriptable_object.h"

namespace kitchen {

// Authored presets of the timed events that the frying pan, blender and oven
// play. Recipe stages hold them; their content comes with those stations.

// The frying pan's queue of quick-time events.
class QuickTimeEvents : public engine::ScriptableObject {};
// The frying pan's queue of paired timing-bar and quick-time events.
class QuickTimeEventsPairs : public engine::ScriptableObject {};
// The frying pan's queue of multi-window timing bars.
class MultiReleaseInTimeEvents : public engine::ScriptableObject {};
// Timed release windows of the blender and the oven.
class ReleaseInTimeEvents : public engine::ScriptableObject {};

}  // namespace kitchen
