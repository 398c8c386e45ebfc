#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kitchen {

// One drop of piped dough: 0.3 s of game time after it appears it moves to
// its result layer, from which later drops and the pan's checks see it.
class DoughDrop : public engine::Component {
public:
    static constexpr float kSettleSeconds = 0.3f;

    std::string resultLayer;

protected:
    void Awake() override;

private:
    engine::Routine Settle();
};

}  // namespace kitchen
