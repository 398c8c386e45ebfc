#pragma once

#include <functional>

#include "economy/statistics/kinds/currency_type.h"
#include "engine/util/math.h"
#include "foundation/ui/widgets/i_currency_collect_effect.h"

namespace kitchen {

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
