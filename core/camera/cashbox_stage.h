#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace kitchen {

// The cashbox's place in the restaurant scene; it plays no part in a level.
class CashboxStage : public engine::Component {
public:
    enum class State : int32_t { None = 0, Starting = 1, Started = 2, Finishing = 3, Finished = 4 };

    void Initialize() {}
};

}  // namespace kitchen
