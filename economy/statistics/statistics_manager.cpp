/*
 * Creates the single manager on first use and changes the coin and gem balances through it. The
 * four balance methods share one sequence: read the balance, report to analytics if its manager
 * exists, then store the new balance. The debug buttons leave out the report.
 */
#include "economy/statistics/statistics_manager.h"

#include "core/sdk/plovix_manager.h"
#include "economy/statistics/currency_collect_effect.h"
#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

namespace kitchen {

namespace {

constexpr int kDebugAmount = 1000;
constexpr int kDebugCoinPieces = 20;

std::unique_ptr<StatisticsManager>& Holder() {
    static std::unique_ptr<StatisticsManager> instance;
    return instance;
}

// Drops the manager when the engine is reset, so that a test starts from the
// store it set up.
class StatisticsResetHook : public engine::Subsystem {
public:
    // Pointers to the manager, and references to its counters, dangle after this; fetch them again
    // through Instance.
    void OnReset() override { Holder().reset(); }
};

}  // namespace

StatisticsManager* StatisticsManager::Instance() {
    auto& holder = Holder();
    if (!holder) {
        // Static, so the registered address stays valid while managers are dropped and created
        // again.
        static StatisticsResetHook hook;
        engine::Engine::AddSubsystem(&hook);
        // The constructor is private, so std::make_unique could not call it, but this member can.
        holder.reset(new StatisticsManager());
    }
    return holder.get();
}

// The counters are created in this order; the equipped items are loaded last.
StatisticsManager::StatisticsManager()
    : currentLevelNumber("current_level_number", 0),
      coinsCount("coins_count", 0),
      gemsCount("gems_count", 0),
      currentProgressionItemIndex("current_progression_item_index", 0),
      currentProgressionValue("current_progression_value", 0.0f),
      currentSurpriseBoxRewardIndex("current_surprise_box_reward_index", 0),
      currentFryingPanQteIndex("current_frying_pan_qte_index", 0),
      isFirstLaunch("is_first_launch", true),
      wasDecorationTutorialShown("was_decoration_tutorial_shown", false),
      wasFridgeTutorialShown("was_fridge_tutorial_shown", false),
      isNewUser("is_new_user", false),
      currentResultOfferIndex("current_result_offer_index", 0),
      currentShopEquippedItems(ShopEquippedItems::LoadData()) {}

void StatisticsManager::AddCoins(int amount, std::string_view place) {
    // One reading serves both the report and the sum: adding 20 to 50 reports 20 with 50 before,
    // then stores 70.
    const int before = coinsCount.Value();
    if (auto* sdk = PlovixManager::Instance()) sdk->TrackSoftIncome(amount, before, place);
    coinsCount = before + amount;
}

void StatisticsManager::RemoveCoins(int amount, std::string_view place) {
    const int before = coinsCount.Value();
    if (auto* sdk = PlovixManager::Instance()) sdk->TrackSoftOutcome(amount, before, place);
    coinsCount = before - amount;
}

void StatisticsManager::AddGems(int amount, std::string_view place) {
    const int before = gemsCount.Value();
    if (auto* sdk = PlovixManager::Instance()) sdk->TrackHardIncome(amount, before, place);
    gemsCount = before + amount;
}

void StatisticsManager::RemoveGems(int amount, std::string_view place) {
    const int before = gemsCount.Value();
    if (auto* sdk = PlovixManager::Instance()) sdk->TrackHardOutcome(amount, before, place);
    // There is no lower bound: removing 50 from 30 stores -20.
    gemsCount = before - amount;
}

void StatisticsManager::AddCoinsButton() {
    // Added on landing rather than set to a target taken before the flight,
    // so coins earned while the pieces fly are kept.
    CurrencyCollectEffects::Play(CurrencyType::Coins, kDebugCoinPieces, kDebugAmount, nullptr, [] {
        // The manager is looked up on landing instead of captured, because an engine reset during
        // the flight may have replaced it.
        auto& coins = StatisticsManager::Instance()->CoinsCount();
        coins = coins.Value() + kDebugAmount;
    });
}

void StatisticsManager::AddGemsButton() {
    gemsCount = gemsCount.Value() + kDebugAmount;
}

}  // namespace kitchen
