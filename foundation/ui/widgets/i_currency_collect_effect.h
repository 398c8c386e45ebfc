#pragma once

#include <functional>

#include "engine/util/math.h"

namespace kitchen {

// The on-screen effect of icons flying to a currency counter. The economy
// credits a currency pack when its effect lands; the screen manager supplies
// the effects (implemented by a scene object).
class ICurrencyCollectEffect {
public:
    virtual ~ICurrencyCollectEffect() = default;
    // Flies up to count icons (capped by the effect) worth resultValue in all
    // from position to the counter, then calls onFinish; with count <= 0
    // calls onFinish at once. Changes no balance.
    virtual void Collect(int count, int resultValue, const engine::Vector3& position,
                         std::function<void()> onFinish) = 0;
    // Where the effect flies from when no start is given.
    virtual engine::Vector3 EffectPosition() const = 0;
};

}  // namespace kitchen
