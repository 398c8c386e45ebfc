/*
 * Keeps one effect reference for coins and one for gems, and routes each collect request to the
 * matching slot. Register fills a slot, Find reads it, and Play either hands the flight to the
 * effect found or completes it on the spot.
 */
#include "economy/statistics/currency_collect_effect.h"

#include "engine/core/object.h"

namespace kitchen {

namespace {

engine::Ref<ICurrencyCollectEffect>& Slot(CurrencyType currency) {
    static engine::Ref<ICurrencyCollectEffect> coins;
    static engine::Ref<ICurrencyCollectEffect> gems;
    static engine::Ref<ICurrencyCollectEffect> none;
    switch (currency) {
        case CurrencyType::Coins:
            return coins;
        case CurrencyType::Gems:
            return gems;
        default:
            // Cleared on each request, so a lookup for another currency finds nothing.
            none = nullptr;
            return none;
    }
}

}  // namespace

void CurrencyCollectEffects::Register(CurrencyType currency, ICurrencyCollectEffect* effect) {
    if (currency != CurrencyType::Coins && currency != CurrencyType::Gems) return;
    Slot(currency) = engine::Ref<ICurrencyCollectEffect>(effect);
}

ICurrencyCollectEffect* CurrencyCollectEffects::Find(CurrencyType currency) {
    return Slot(currency).Get();
}

void CurrencyCollectEffects::Play(CurrencyType currency, int count, int value,
                                  const engine::Vector3* position, std::function<void()> onLanded) {
    ICurrencyCollectEffect* effect = Find(currency);
    if (!effect) {
        if (onLanded) onLanded();
        return;
    }
    const engine::Vector3 from = position ? *position : effect->EffectPosition();
    // The callback is moved into the effect, which from here decides when it runs.
    effect->Collect(count, value, from, std::move(onLanded));
}

}  // namespace kitchen
