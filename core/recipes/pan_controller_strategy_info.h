#pragma once

#include <vector>

#include "engine/util/json.h"
#include "stations/cooking/kinds/pan_controller_strategy5_timer_desc.h"

namespace kitchen {

// The hold-to-heat pan tunings that apply from the startNumber-th such pan on.
struct PanControllerStrategyDescInfo {
    int startNumber = 0;
    std::vector<PanControllerStrategy5TimerDesc> descs;

    ENGINE_JSON_RECORD(PanControllerStrategyDescInfo, startNumber, descs)
};

// Tuning of the hold-to-heat pan by how many such pans the player has played.
struct PanControllerStrategyInfo {
    int seed = 0;
    std::vector<PanControllerStrategyDescInfo> descInfos;

    // Sorts descInfos by startNumber (stably), takes the last info starting
    // at or below indexNumber (the first info when none does) and gives one
    // of its descs drawn by the engine's generator. False, with no draw, when
    // there is nothing to draw from.
    bool TryGetDesc(int indexNumber, PanControllerStrategy5TimerDesc& desc);

    ENGINE_JSON_RECORD(PanControllerStrategyInfo, seed, descInfos)
};

}  // namespace kitchen
