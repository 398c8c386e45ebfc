#pragma once

#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/ui/widgets/i_currency_collect_effect.h"

namespace kitchen {

// What the UI framework needs of the player's coins and gems. The economy
// sits above the UI, so it links itself here when the game boots.
class ICurrencyLink {
public:
    virtual ~ICurrencyLink() = default;
    // The balances the shared counters show.
    virtual IntPrefsReactiveProperty& CoinsCount() = 0;
    virtual IntPrefsReactiveProperty& GemsCount() = 0;
    // Hands over the effects that fly coins and gems to their counters;
    // either may be none.
    virtual void OfferCollectEffects(ICurrencyCollectEffect* coins, ICurrencyCollectEffect* gems) = 0;
};

class CurrencyLink {
public:
    CurrencyLink() = delete;
    // Kept for the whole run, across engine resets; none unlinks.
    static void Set(ICurrencyLink* link);
    // None before the game has booted: the counters then stay as they are.
    static ICurrencyLink* Current();
};

}  // namespace kitchen
