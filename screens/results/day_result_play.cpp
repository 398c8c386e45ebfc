/*
 * Plays a day result screen by finger taps and reports what it paid. The routine waits for No to
 * become usable, notes the balance, taps the claim or No, then waits for the balance to rise by
 * the expected credit before it writes one line. The screen may be destroyed during a wait, so the
 * routine holds a Ref, tests it before using the screen again, and keeps the amounts it needs in
 * locals.
 */
#include "screens/results/day_result_play.h"

#include <memory>
#include <string>

#include "screens/menu/current_day.h"
#include "economy/items/currency_shop_items.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "screens/results/day_result_screen.h"
#include "screens/results/day_result_screen_event.h"

namespace kitchen {

namespace {

// Game seconds the pay may take to land before the line is written anyway.
constexpr double kLandingSeconds = 10.0;

// Usable means active in the hierarchy and interactable; a missing wrapper or button counts as not
// ready.
bool Ready(const UIAnimatedButtonWrapper* button) {
    const engine::Button* b = button ? button->Button() : nullptr;
    return b && b->GetGameObject()->ActiveInHierarchy() && b->IsInteractable();
}

int Balance(CurrencyType currency) {
    StatisticsManager* stats = StatisticsManager::Instance();
    if (currency == CurrencyType::Gems) return stats->GemsCount().Value();
    if (currency == CurrencyType::Coins) return stats->CoinsCount().Value();
    return 0;
}

// What a watched ad pays in the day's currency.
int AdCredit(const DayResultScreenBase& screen) {
    // The plain screen pays the multiplied sum in place of the earnings. For the event screen the
    // earnings are counted plus the reward item, and the item only when it is of the day's
    // currency.
    if (auto* plain = dynamic_cast<const DayResultScreen*>(&screen)) return plain->MultipliedValue();
    int credit = screen.EarnedValue();
    ShopItemBase* item = DayResultScreenEvent::DrawRewardItem();
    const CurrencyType currency = DayResultScreenBase::EarningsCurrency();
    if (auto* gems = dynamic_cast<GemsShopItem*>(item); gems && currency == CurrencyType::Gems) credit += gems->gemsCount;
    if (auto* coins = dynamic_cast<CoinsShopItem*>(item); coins && currency == CurrencyType::Coins)
        credit += coins->coinsCount;
    return credit;
}

UIAnimatedButtonWrapper* Claim(DayResultScreenBase& screen) {
    if (auto* event = dynamic_cast<DayResultScreenEvent*>(&screen)) return event->CurrentGetRewardButton();
    return screen.collectXButton.Get();
}

engine::Routine Tap(AutoplayFinger& finger, UIAnimatedButtonWrapper* button) {
    if (auto* rect = button ? engine::GetRectTransform(button->GetGameObject()) : nullptr) co_await finger.TapUI(*rect);
}

}  // namespace

engine::Routine PlayDayResult(DayResultScreenBase& shown, AutoplayFinger& finger, std::function<int(int)> choose,
                              std::function<void(const std::string&)> write) {
    engine::Ref<DayResultScreenBase> screen(&shown);
    if (!screen || screen->HasLedOn()) co_return;
    const engine::WaitUntil buttons{[&] { return !screen || Ready(screen->noButton.Get()); }};
    co_await buttons;
    if (!screen) co_return;
    const CurrencyType currency = DayResultScreenBase::EarningsCurrency();
    // Read before any tap, because the landing check below compares against it.
    const int before = Balance(currency);
    const int day = CurrentDay::Get(false).index;
    const int earned = screen->EarnedValue();
    std::string reactions;
    for (CustomerReactionType reaction : DayResultScreenBase::DayReactions())
        reactions += (reactions.empty() ? "" : ", ") + EnumToString(reaction);

    UIAnimatedButtonWrapper* claim = Claim(*screen);
    std::string choice = "no";
    int credit = earned;
    // choose is called only when the claim is ready, so a day without one draws nothing from the
    // run.
    if (Ready(claim) && choose(2) == 0) {
        co_await Tap(finger, claim);
        // The ad answers in a later frame; declined, the screen is as it was.
        const engine::WaitUntil closed{[&] { return !screen || screen->IsDeciding() || screen->HasLedOn(); }};
        co_await closed;
        if (screen && screen->HasLedOn()) {
            choice = "ad";
            credit = AdCredit(*screen);
        } else {
            choice = "ad declined, no";
        }
    }
    // Reached both when No was chosen and after a declined ad; a watched ad has already led on and
    // needs no tap.
    if (screen && !screen->HasLedOn()) co_await Tap(finger, screen->noButton.Get());
    // Balance reads None as 0, so a zero credit lets the wait below end at once.
    if (currency == CurrencyType::None) credit = 0;
    const double since = engine::Time::UnscaledTime();
    const engine::WaitUntil landed{[&] {
        // From 100 with a credit of 20 the wait ends at 120, or once more than 10 seconds have
        // passed.
        return Balance(currency) >= before + credit || engine::Time::UnscaledTime() - since > kLandingSeconds;
    }};
    co_await landed;
    write("day " + std::to_string(day + 1) + " | reactions " + (reactions.empty() ? "none" : reactions) +
          " | earned " + std::to_string(earned) + " " + EnumToString(currency) + " | " + choice + " | credit +" +
          std::to_string(credit) + " | balance " + std::to_string(Balance(currency)));
}

}  // namespace kitchen
