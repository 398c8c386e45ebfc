#pragma once

#include <functional>
#include <memory>

#include "core/level/autoplay/stage_driver.h"
#include "core/level/kinds/level_stage_type.h"

namespace kitchen {

// The autoplayer's drivers by stage kind. Each station registers its own
// through one call listed in RegisterAllStageDrivers (content/stage_drivers.h);
// registration is explicit since static libraries drop self-registering
// objects nothing references. The table outlives engine resets.
class StageDrivers {
public:
    using Factory = std::function<std::unique_ptr<StageDriver>()>;

    // A second registration of a kind replaces the first.
    static void Register(LevelStageType kind, Factory factory);
    // A new driver for the kind; null when none is registered.
    static std::unique_ptr<StageDriver> Make(LevelStageType kind);
    static bool Has(LevelStageType kind);
};

}  // namespace kitchen
