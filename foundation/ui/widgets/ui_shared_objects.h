#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

// The coin and gem counters shown above every screen; either may be unset.
class UISharedObjects : public engine::Component {
public:
    engine::Ref<UIValueCounter> coinsCounter;
    engine::Ref<UIValueCounter> gemsCounter;

    UIValueCounter* CoinsCounter() const { return coinsCounter.Get(); }
    UIValueCounter* GemsCounter() const { return gemsCounter.Get(); }

    // Both counters show the player's balances at once.
    void UpdateCurrencyCounters();
    // Stops a running count and shows the coin balance.
    void UpdateCoinsCounter();
    // Stops a running count and shows the gem balance.
    void UpdateGemsCounter();

protected:
    void Start() override;
};

}  // namespace kitchen
