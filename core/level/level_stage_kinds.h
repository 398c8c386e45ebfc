#pragma once

#include <span>

#include "core/level/kinds/level_stage_type.h"

namespace kitchen {

// One stage kind: the stage class that plays it and the subsystem that
// supplies that class (0 and none when no station plays the kind), its UI
// plug-in, and the interstitial place asked for when such a stage finishes.
// A null place shows no ad; the ice-cream stage has an empty place, which
// shows none either.
struct LevelStageKind {
    LevelStageType type;
    const char* stageClass;
    int subsystem;
    const char* uiPlugin;
    const char* interstitialPlace;
};

// Every stage kind, in the enumeration's order.
std::span<const LevelStageKind> LevelStageKinds();
// The kind of a type; none for a number that names no kind.
const LevelStageKind* FindLevelStageKind(LevelStageType type);

}  // namespace kitchen
