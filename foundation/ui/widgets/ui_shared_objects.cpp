#include "foundation/ui/widgets/ui_shared_objects.h"

#include "economy/statistics/statistics_manager.h"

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
    counter->SetValue(StatisticsManager::Instance()->CoinsCount().Value());
}

void UISharedObjects::UpdateGemsCounter() {
    UIValueCounter* counter = gemsCounter.Get();
    if (!counter) return;
    counter->StopAllCoroutines();
    counter->SetValue(StatisticsManager::Instance()->GemsCount().Value());
}

}  // namespace kitchen
