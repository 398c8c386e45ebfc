/*
 * Brings the coin and gem counters in line with the balances of the current currency link, at
 * start and again on request. Each refresh uses the one-argument SetValue, so it also raises a
 * growth or decrease event.
 */
#include "foundation/ui/widgets/ui_shared_objects.h"

#include "foundation/ui/widgets/currency_link.h"

namespace kitchen {

void UISharedObjects::Start() { UpdateCurrencyCounters(); }

void UISharedObjects::UpdateCurrencyCounters() {
    UpdateCoinsCounter();
    UpdateGemsCounter();
}

void UISharedObjects::UpdateCoinsCounter() {
    UIValueCounter* counter = coinsCounter.Get();
    if (!counter) return;
    // A counted change is the counter's only routine.
    counter->StopAllCoroutines();
    // Without a current link the counter keeps its last number, though its count has already been
    // stopped.
    if (ICurrencyLink* link = CurrencyLink::Current()) counter->SetValue(link->CoinsCount().Value());
}

void UISharedObjects::UpdateGemsCounter() {
    UIValueCounter* counter = gemsCounter.Get();
    if (!counter) return;
    counter->StopAllCoroutines();
    if (ICurrencyLink* link = CurrencyLink::Current()) counter->SetValue(link->GemsCount().Value());
}

}  // namespace kitchen
