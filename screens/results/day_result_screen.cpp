/*
 * Runs the result screen of an ordinary day, where the earnings are paid either plain or
 * multiplied by a rewarded ad. Awake works out both sums and wires the buttons, ShowStart starts
 * the timers that reveal them, and a tap ends in OnClaim or OnDecline. Both meet in PayAndLeadOn,
 * which pays once and then creates the next level.
 */
#include "screens/results/day_result_screen.h"

#include <memory>
#include <string>

#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

constexpr int kTutorialLevel = 3;
constexpr int kTutorialDayResult = 33;

}  // namespace

int DayResultScreen::Multiplier(CurrencyType currency) {
    const GameSettings* settings = GameSettings::Instance();
    // A currency other than gems or coins keeps this 1.
    int multiplier = 1;
    if (currency == CurrencyType::Gems) multiplier = settings->gemsRewardMultiplier;
    if (currency == CurrencyType::Coins) multiplier = settings->coinsRewardMultiplier;
    if (multiplier < 1) {
        // The ad must never take from the day's earnings.
        engine::Log::Warning("Day result: reward multiplier " + std::to_string(multiplier) + " counts as 1");
        multiplier = 1;
    }
    return multiplier;
}

void DayResultScreen::Awake() {
    DayResultScreenBase::Awake();
    // Must come before the sum below, as it fills _earned.
    PrepareDay();
    const int multiplier = Multiplier(EarningsCurrency());
    // Earnings of 40 with a multiplier of 3 give 120, which is the whole payment and not an
    // addition to the 40.
    _multiplied = _earned * multiplier;
    for (const auto& label : collectXButtonMultiplierLabels)
        if (label) label->SetText("X" + std::to_string(multiplier));
    for (const auto& label : collectXButtonLabels)
        if (label) label->SetText(std::to_string(_multiplied));
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    RecipeManager::Instance()->GetCurrentRecipe(set, day);
    if (engine::Text* label = dayNumberLabel.Get()) label->SetText(std::to_string(day + 1));
    if (UIAnimatedButtonWrapper* claim = collectXButton.Get()) {
        // The button stays hidden until StartButtonTimers shows it.
        claim->Hide(true);
        OnTap(claim->Button(), true);
    }
    if (UIAnimatedButtonWrapper* no = noButton.Get()) {
        no->Hide(true);
        OnTap(no->Button(), false);
    }
    OnTap(additionalCollectXButton.Get(), true);
}

void DayResultScreen::ShowStart() {
    DayResultScreenBase::ShowStart();
    PlovixManager::Instance()->TryTrackTutorialStep(kTutorialLevel, kTutorialDayResult);
    PlovixManager::Instance()->TrackScreen("day_result_screen");
    TrackSlot();
    StartPanelTimers();
    StartButtonTimers(collectXButton.Get());
    ShowCounters();
}

void DayResultScreen::HideStart() {
    DayResultScreenBase::HideStart();
    HideCounters();
}

void DayResultScreen::OnClaim() {
    PlovixManager::Instance()->TrackClick("collect_x", "day_result_screen");
    engine::Ref<DayResultScreen> self(this);
    AskForAd([self](bool watched) {
        // An unwatched ad pays nothing and doesn't lead on, so the player may claim again or take
        // No.
        if (watched && self) self->PayAndLeadOn(self->_multiplied, false);
    });
}

void DayResultScreen::OnDecline() {
    PlovixManager::Instance()->TrackClick("cancel", "day_result_screen");
    PayAndLeadOn(_earned, true);
}

void DayResultScreen::PayAndLeadOn(int count, bool showInterstitial) {
    // Taken before anything is paid, so a second call returns without paying or leading on again.
    if (!LeadOn()) return;
    HideButtons();
    engine::Ref<DayResultScreen> self(this);
    const CurrencyType currency = EarningsCurrency();
    // For gems and coins this runs after the credit, so the next level is created with the balance
    // already updated.
    auto next = [self, showInterstitial] {
        if (self) self->CreateNextLevel(showInterstitial);
    };
    if (currency == CurrencyType::Gems)
        PlayGemsCollectEffect(count, next);
    else if (currency == CurrencyType::Coins)
        PlayCoinsCollectEffect(count, next);
    else
        next();
}

}  // namespace kitchen
