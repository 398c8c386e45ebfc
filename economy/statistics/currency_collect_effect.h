#pragma once

#include <functional>

#include "economy/statistics/currency_type.h"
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

// The collect effect of each currency, registered by whoever shows them.
class CurrencyCollectEffects {
public:
    CurrencyCollectEffects() = delete;
    // None unregisters. An effect is dropped once its object is destroyed.
    static void Register(CurrencyType currency, ICurrencyCollectEffect* effect);
    static ICurrencyCollectEffect* Find(CurrencyType currency);

    // Flies count icons worth value from position (the effect's own position
    // when none), then calls onLanded; with no effect registered onLanded runs
    // at once, so the currency is never lost.
    static void Play(CurrencyType currency, int count, int value, const engine::Vector3* position,
                     std::function<void()> onLanded);
};

}  // namespace kitchen
