/*
 * Passes ad, analytics, rating and consent requests to the static Plovix calls and keeps three
 * flags recording which ads have been asked for. Each ad method sets its flag before calling the
 * SDK; HideBanner clears the banner flag, while the other two are cleared by closures handed to
 * the SDK. Those closures reach the manager through an engine::Ref that they test first, so the
 * caller's callback still runs when the manager is gone. The Track methods keep no state. A
 * tutorial step passes the level test in TryTrackTutorialStep, then the new-user test in
 * TrackTutorialStep, and leaves through a TrackEvent overload.
 */
#include "core/sdk/plovix_manager.h"

#include <memory>
#include <string>

#include "core/config/plovix_game_config.h"
#include "core/progress/player_progress.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

using engine::sdk::Plovix;

constexpr std::string_view kLogPrefix = "-----[Plovix]: ";
constexpr std::string_view kTutorialStepEvent = "tutor_step";

// Give these helpers a string_view, not a bare literal: a char pointer converts to bool more
// readily than to string_view, so Str("x") would pick the bool overload and yield "True".
std::string Str(std::string_view text) { return std::string(text); }
std::string Str(int value) { return std::to_string(value); }
std::string Str(bool value) { return value ? "True" : "False"; }

// Counts from 0, so both users below add 1 before comparing with a level number that counts from
// 1.
int CurrentLevelNumber() { return PlayerProgress::CurrentLevelNumber(); }
bool IsNewUser() { return PlayerProgress::IsNewUser(); }

}  // namespace

// The table is built on the first call and lives until the program ends, so references and views
// into it stay valid. The numbering has a gap: 37 is followed by 39, so a lookup must allow for a
// missing step.
const std::map<int, std::string>& PlovixManager::TutorialStepToName() {
    static const std::map<int, std::string> table = {
        {1, "start_loading"},
        {2, "finish_loading"},
        {3, "level1_start_pressed"},
        {4, "level1_ingredients_picked_first"},
        {5, "level1_ingredients_finish"},
        {6, "level1_cutting_start"},
        {7, "level1_cutting_finish"},
        {8, "level1_decoration_start"},
        {9, "level1_decoration_pressed_done"},
        {10, "level1_finish"},
        {11, "level1_map_finish"},
        {12, "level1_screen_ingredients_show"},
        {13, "level1_screen_ingredients_get"},
        {14, "level1_screen_ingredients_finish"},
        {15, "level2_start"},
        {16, "level2_ingredients_finish"},
        {17, "level2_cutting_finish"},
        {18, "level2_decoration_finish"},
        {19, "level2_finish"},
        {20, "level2_delivery"},
        {21, "level2_delivery_get"},
        {22, "level2_prize_delivery_show"},
        {23, "level2_prize_delivery_finish"},
        {24, "level3_start"},
        {25, "level3_ingredients_finish"},
        {26, "level3_cutting_finish"},
        {27, "level3_cooking_finish"},
        {28, "level3_decoration_finish"},
        {29, "level3_finish"},
        {30, "level3_rate_us_show"},
        {31, "level3_rate_us_close"},
        {32, "level3_surprise_box_show"},
        {33, "day1_completed"},
        {34, "day2_hub_show"},
        {35, "day2_hub_press_day_button"},
        {36, "level4_start"},
        {37, "level4_progression_reward"},
        {39, "level5_start"},
        {40, "level5_prize_delivery_show"},
        {41, "level5_prize_delivery_finish"},
    };
    return table;
}

// Resetting the flags changes only this object's record; no call goes to the SDK, so nothing on
// screen is closed here.
void PlovixManager::Awake() {
    SceneSingleton<PlovixManager>::Awake();
    isBannerActive = false;
    isVideoActive = false;
    isInterstitialActive = false;
}

// Callers build their text before this test, so turning showLogs off stops the output but not the
// string building.
void PlovixManager::WriteLog(std::string_view text) const {
    if (!showLogs) return;
    std::string line(kLogPrefix);
    line += text;
    engine::Log::Info(line);
}

// The minimum is fetched on each call, so a changed configuration counts from the next request.
// With a minimum of 3, CurrentLevelNumber() 1 gives 2 and is refused, while 2 gives 3 and passes.
bool PlovixManager::PassesInterstitialLevelGate() const {
    const int minLevel = Plovix::getGameConfig<PlovixGameConfig>().minLevelNumberForInterstitial;
    return CurrentLevelNumber() + 1 >= minLevel;
}

// ---- Ads ----

void PlovixManager::ShowBanner() {
    WriteLog("ShowBanner");
    // Records that a banner was requested; nothing from the SDK is consulted to confirm that one
    // is visible.
    isBannerActive = true;
    Plovix::showBanner();
}

void PlovixManager::HideBanner() {
    WriteLog("HideBanner");
    isBannerActive = false;
    Plovix::hideBanner();
}

// The nullptr becomes an empty std::function, which the other overload tests for before calling.
bool PlovixManager::ShowInterstitial(std::string_view place) { return ShowInterstitial(place, nullptr); }

// The callback may run before this method returns, so a caller should put its follow-up work
// either in the callback or after a false result, not in both.
bool PlovixManager::ShowInterstitial(std::string_view place, std::function<void()> onCloseCallback) {
    WriteLog("ShowInterstitial  place:" + Str(place));
    if (!PassesInterstitialLevelGate()) {
        // No flag has been set at this point, so a refusal by the gate has nothing to undo.
        if (onCloseCallback) onCloseCallback();
        return false;
    }
    // Must come before the SDK call: if the close step ran inside showInterstitial, setting the
    // flag afterwards would leave it true with no ad open.
    isInterstitialActive = true;
    // The close step may be reached twice (no ad shown, then a late close
    // report); the caller hears of it once.
    auto pending = std::make_shared<std::function<void()>>(std::move(onCloseCallback));
    // A raw this in the closure could dangle if the scene's manager were destroyed while the ad is
    // open.
    engine::Ref<PlovixManager> self(this);
    // The closure is copied when it goes to the SDK and is also called directly below. Copying the
    // shared_ptr rather than the function makes both copies see the same pending callback, so
    // whichever runs first uses it up.
    auto closeStep = [self, pending] {
        // Cleared before the callback runs, so a callback that requests another interstitial keeps
        // the true flag that request sets.
        if (PlovixManager* manager = self.Get()) manager->isInterstitialActive = false;
        if (!*pending) return;
        // The callback is taken out and the shared slot emptied before the call, so a close step
        // reached from inside the callback finds nothing to run. The explicit nullptr is needed
        // because a moved-from std::function has no guaranteed state.
        std::function<void()> callback = std::move(*pending);
        *pending = nullptr;
        callback();
    };
    const bool shown = Plovix::showInterstitial(place, closeStep, 0);
    // With no ad there may be no close report, so the step is run here to clear the flag and
    // release the caller.
    if (!shown) closeStep();
    return shown;
}

// The SDK is asked before logging so that the line can carry the answer. ShowRewarded does not
// make this check itself; a caller that needs it must ask first.
bool PlovixManager::IsRewardedAvailable(std::string_view place) {
    const bool result = Plovix::isRewardedAvailable(place);
    WriteLog("IsRewardedAvailable  place:" + Str(place) + "  result:" + Str(result));
    return result;
}

// There is no level gate and no local fallback as in ShowInterstitial: the flag and the caller's
// callback both wait for the SDK's report.
void PlovixManager::ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    WriteLog("ShowRewarded  place:" + Str(place));
    isVideoActive = true;
    engine::Ref<PlovixManager> self(this);
    Plovix::showRewarded(place, [self, callback = std::move(onCloseCallback)](bool success) {
        // The flag drops before the callback runs, so the callback may start another rewarded ad
        // without its new flag being wiped.
        if (PlovixManager* manager = self.Get()) manager->isVideoActive = false;
        if (callback) callback(success);
    });
}

// ---- Analytics ----

void PlovixManager::TrackLevelStarted(int level) {
    WriteLog("TrackLevelStarted  level:" + Str(level));
    Plovix::trackLevelStarted(level);
}

// Level comes before score; both are int, so swapped arguments would compile unnoticed.
void PlovixManager::TrackLevelCompleted(int level, int score) {
    WriteLog("TrackLevelCompleted  level:" + Str(level) + " score:" + Str(score));
    Plovix::trackLevelCompleted(level, score);
}

void PlovixManager::TrackLevelFailed(int level, int score) {
    WriteLog("TrackLevelFailed  level:" + Str(level) + " score:" + Str(score));
    Plovix::trackLevelFailed(level, score);
}

// Takes only the level, whereas the completed and failed calls take the stage first and the level
// second.
void PlovixManager::TrackStageStarted(int level) {
    WriteLog("TrackStageStarted  level:" + Str(level));
    Plovix::trackStageStarted(level);
}

void PlovixManager::TrackStageCompleted(int stage, int level) {
    WriteLog("TrackStageCompleted  stage:" + Str(stage) + " level:" + Str(level));
    Plovix::trackStageCompleted(stage, level);
}

void PlovixManager::TrackStageFailed(int stage, int level) {
    WriteLog("TrackStageFailed  stage:" + Str(stage) + " level:" + Str(level));
    Plovix::trackStageFailed(stage, level);
}

void PlovixManager::TrackItem(std::string_view item) {
    WriteLog("TrackItem  item:" + Str(item));
    Plovix::trackItem(item);
}

void PlovixManager::TrackScreen(std::string_view screen) {
    WriteLog("TrackScreen  screen:" + Str(screen));
    Plovix::trackScreen(screen);
}

void PlovixManager::TrackClick(std::string_view screen, std::string_view element) {
    WriteLog("TrackClick  screen:" + Str(screen) + " element:" + Str(element));
    Plovix::trackClick(screen, element);
}

// For all the currency methods, the direction lies in the method chosen: amount is forwarded with
// its sign unchanged, and total is whatever the caller supplies, not computed here.
void PlovixManager::TrackSoftIncome(int amount, int total) {
    WriteLog("TrackSoftIncome  amount:" + Str(amount) + " total:" + Str(total));
    Plovix::trackSoftIncome(amount, total);
}

void PlovixManager::TrackSoftOutcome(int amount, int total) {
    WriteLog("TrackSoftOutcome  amount:" + Str(amount) + " total:" + Str(total));
    Plovix::trackSoftOutcome(amount, total);
}

void PlovixManager::TrackHardIncome(int amount, int total) {
    WriteLog("TrackHardIncome  amount:" + Str(amount) + " total:" + Str(total));
    Plovix::trackHardIncome(amount, total);
}

void PlovixManager::TrackHardOutcome(int amount, int total) {
    WriteLog("TrackHardOutcome  amount:" + Str(amount) + " total:" + Str(total));
    Plovix::trackHardOutcome(amount, total);
}

// The overloads with a place forward it as a third argument; the shorter ones above give the SDK
// no place at all.
void PlovixManager::TrackSoftIncome(int amount, int total, std::string_view place) {
    WriteLog("TrackSoftIncome  amount:" + Str(amount) + " total:" + Str(total) + " place:" + Str(place));
    Plovix::trackSoftIncome(amount, total, place);
}

void PlovixManager::TrackSoftOutcome(int amount, int total, std::string_view place) {
    WriteLog("TrackSoftOutcome  amount:" + Str(amount) + " total:" + Str(total) + " place:" + Str(place));
    Plovix::trackSoftOutcome(amount, total, place);
}

void PlovixManager::TrackHardIncome(int amount, int total, std::string_view place) {
    WriteLog("TrackHardIncome  amount:" + Str(amount) + " total:" + Str(total) + " place:" + Str(place));
    Plovix::trackHardIncome(amount, total, place);
}

void PlovixManager::TrackHardOutcome(int amount, int total, std::string_view place) {
    WriteLog("TrackHardOutcome  amount:" + Str(amount) + " total:" + Str(total) + " place:" + Str(place));
    Plovix::trackHardOutcome(amount, total, place);
}

// The argument types select among the TrackEvent overloads, and each forwards its arguments in the
// same order. Changing an argument from int to text can therefore move a call to a different
// overload.
void PlovixManager::TrackEvent(std::string_view eventName) {
    WriteLog("TrackEvent  eventName:" + Str(eventName));
    Plovix::trackEvent(eventName);
}

void PlovixManager::TrackEvent(std::string_view eventName, int eventParam) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + "  eventParam:" + Str(eventParam));
    Plovix::trackEvent(eventName, eventParam);
}

void PlovixManager::TrackEvent(std::string_view eventName, int eventParam, int eventParam2) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + "  eventParam:" + Str(eventParam) +
             "  eventParam2:" + Str(eventParam2));
    Plovix::trackEvent(eventName, eventParam, eventParam2);
}

void PlovixManager::TrackEvent(std::string_view eventName, std::string_view eventParam) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + "  eventParam:" + Str(eventParam));
    Plovix::trackEvent(eventName, eventParam);
}

// Chosen for two numbers and a text, as in (name, 1, 2, "a"); (name, 1, "a", "b") goes to the
// overload with one number and two texts.
void PlovixManager::TrackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                               std::string_view eventParam) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + " eventParam1:" + Str(eventParam1) +
             " eventParam2:" + Str(eventParam2) + "  eventParam:" + Str(eventParam));
    Plovix::trackEvent(eventName, eventParam1, eventParam2, eventParam);
}

void PlovixManager::TrackEvent(std::string_view eventName, int eventParam1, int eventParam2, int eventParam3,
                               std::string_view eventParam) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + " eventParam1:" + Str(eventParam1) +
             " eventParam2:" + Str(eventParam2) + " eventParam3:" + Str(eventParam3) +
             "  eventParam:" + Str(eventParam));
    Plovix::trackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam);
}

void PlovixManager::TrackEvent(std::string_view eventName, std::string_view eventParam,
                               std::string_view eventParam2) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + " eventParam:" + Str(eventParam) +
             " eventParam2:" + Str(eventParam2));
    Plovix::trackEvent(eventName, eventParam, eventParam2);
}

void PlovixManager::TrackEvent(std::string_view eventName, int eventParam1, std::string_view eventParam2,
                               std::string_view eventParam3) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + " eventParam1:" + Str(eventParam1) +
             " eventParam2:" + Str(eventParam2) + " eventParam3:" + Str(eventParam3));
    Plovix::trackEvent(eventName, eventParam1, eventParam2, eventParam3);
}

// TrackTutorialStep lands here, because its fourth argument is a string_view rather than an int.
void PlovixManager::TrackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                               std::string_view eventParam3, std::string_view eventParam4) {
    WriteLog("TrackEvent  eventName:" + Str(eventName) + " eventParam1:" + Str(eventParam1) +
             " eventParam2:" + Str(eventParam2) + " eventParam3:" + Str(eventParam3) +
             " eventParam4:" + Str(eventParam4));
    Plovix::trackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam4);
}

// ---- Tutorial ----

void PlovixManager::TrackTutorialStep(int step) {
    // Returns before any logging, so a returning player's steps leave no trace even with showLogs
    // on.
    if (!IsNewUser()) return;
    const auto& table = TutorialStepToName();
    auto it = table.find(step);
    // Step 6 goes out as ("tutor_step", 6, 0, "level1_cutting_start", ""), and step 38, which has
    // no entry, as "unknown" with its number intact. The view into the table needs no copy because
    // the table is static.
    TrackEvent(kTutorialStepEvent, step, 0, it != table.end() ? std::string_view(it->second) : "unknown", "");
}

// With CurrentLevelNumber() at 0 only levelNumber 1 gets through; other levels are dropped
// silently. The new-user test still applies afterwards.
void PlovixManager::TryTrackTutorialStep(int levelNumber, int step) {
    if (levelNumber == CurrentLevelNumber() + 1) TrackTutorialStep(step);
}

// ---- Other ----

bool PlovixManager::ShowRateAppPopup() {
    WriteLog("ShowRateAppPopup");
    return Plovix::showRateAppPopup();
}

// False covers both a definite no and the case where the SDK has no answer yet, so a caller cannot
// tell them apart.
bool PlovixManager::IsGdprApplicable() { return Plovix::isGdprApplicable().value_or(false); }

void PlovixManager::RevokeGdprConsent() { Plovix::revokeGdprConsent(); }

bool PlovixManager::IsInitialized() { return Plovix::isInitialized(); }

// Reads the systemLanguage field rather than taking an argument, so the field must be set before
// this call.
void PlovixManager::OnSystemLanguageChange() { Plovix::rebuildLocalizedMessages(systemLanguage); }

}  // namespace kitchen
