/*
 * Picks a random pan tuning from the group that applies to the given pan number.
 */
#include "core/recipes/pan_controller_strategy_info.h"

#include <algorithm>

#include "engine/util/random.h"

namespace kitchen {

bool PanControllerStrategyInfo::TryGetDesc(int indexNumber, PanControllerStrategy5TimerDesc& desc) {
    if (descInfos.empty()) return false;
    // Reorders the member itself, and must come before chosen points into it. With starts 0, 5,
    // 10, number 7 picks 5; among equal starts the last listed wins.
    std::stable_sort(descInfos.begin(), descInfos.end(),
                     [](const PanControllerStrategyDescInfo& a, const PanControllerStrategyDescInfo& b) {
                         return a.startNumber < b.startNumber;
                     });
    const PanControllerStrategyDescInfo* chosen = &descInfos.front();
    for (const auto& info : descInfos)
        if (info.startNumber <= indexNumber) chosen = &info;
    // An empty group does not fall back to an earlier one, and desc stays untouched.
    if (chosen->descs.empty()) return false;
    desc = chosen->descs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chosen->descs.size())))];
    return true;
}

}  // namespace kitchen
