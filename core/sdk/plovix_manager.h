#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/sdk/system_language.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// The game's one door to the publisher's SDK for ads and analytics. Every
// call goes straight to the SDK; with showLogs on, each first writes a line
// beginning "-----[Plovix]: ". Interstitials are held back below the remote
// minLevelNumberForInterstitial, and tutorial steps go out by name only
// while the player is a new user.
class PlovixManager : public SceneSingleton<PlovixManager> {
public:
    bool showLogs = false;
    engine::sdk::SystemLanguage systemLanguage = engine::sdk::SystemLanguage::English;

    bool IsBannerActive() const { return isBannerActive; }
    // From a rewarded request until the SDK reports the ad closed.
    bool IsVideoActive() const { return isVideoActive; }
    // From an interstitial request that passed the level gate until the SDK
    // reports the ad closed or answers that it showed none.
    bool IsInterstitialActive() const { return isInterstitialActive; }

    // Step number -> analytics name of the tutorial steps.
    static const std::map<int, std::string>& TutorialStepToName();

    // Ads.
    void ShowBanner();
    void HideBanner();
    // Returns whether the SDK showed an interstitial.
    bool ShowInterstitial(std::string_view place);
    // onCloseCallback runs once: when the ad closes, or at once when the
    // level gate refuses or the SDK shows nothing.
    bool ShowInterstitial(std::string_view place, std::function<void()> onCloseCallback);
    bool IsRewardedAvailable(std::string_view place);
    // onCloseCallback gets whether the reward was earned, once, when the ad
    // has closed (false when it failed or was declined).
    void ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback);

    // Analytics.
    void TrackLevelStarted(int level);
    void TrackLevelCompleted(int level, int score);
    void TrackLevelFailed(int level, int score);
    void TrackStageStarted(int level);
    void TrackStageCompleted(int stage, int level);
    void TrackStageFailed(int stage, int level);
    void TrackItem(std::string_view item);
    void TrackScreen(std::string_view screen);
    void TrackClick(std::string_view screen, std::string_view element);
    void TrackSoftIncome(int amount, int total);
    void TrackSoftOutcome(int amount, int total);
    void TrackHardIncome(int amount, int total);
    void TrackHardOutcome(int amount, int total);
    void TrackSoftIncome(int amount, int total, std::string_view place);
    void TrackSoftOutcome(int amount, int total, std::string_view place);
    void TrackHardIncome(int amount, int total, std::string_view place);
    void TrackHardOutcome(int amount, int total, std::string_view place);
    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, int eventParam);
    void TrackEvent(std::string_view eventName, int eventParam, int eventParam2);
    void TrackEvent(std::string_view eventName, std::string_view eventParam);
    void TrackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam);
    void TrackEvent(std::string_view eventName, int eventParam1, int eventParam2, int eventParam3,
                    std::string_view eventParam);
    void TrackEvent(std::string_view eventName, std::string_view eventParam, std::string_view eventParam2);
    void TrackEvent(std::string_view eventName, int eventParam1, std::string_view eventParam2,
                    std::string_view eventParam3);
    void TrackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam3,
                    std::string_view eventParam4);

    // Tutorial: "tutor_step" with (step, 0, its name or "unknown", ""), only
    // while the player is a new user.
    void TrackTutorialStep(int step);
    // Only during the level the step belongs to (levelNumber counted from 1).
    void TryTrackTutorialStep(int levelNumber, int step);

    // Other.
    bool ShowRateAppPopup();
    bool IsGdprApplicable();
    void RevokeGdprConsent();
    bool IsInitialized();
    // Rebuilds the SDK's table of localised remote messages for
    // systemLanguage.
    void OnSystemLanguageChange();

protected:
    // A copy of the manager starts with no ad on screen.
    void Awake() override;

private:
    void WriteLog(std::string_view text) const;
    // False when the player's level is below the remote minimum for
    // interstitials.
    bool PassesInterstitialLevelGate() const;

    bool isBannerActive = false;
    bool isVideoActive = false;
    bool isInterstitialActive = false;
};

}  // namespace kitchen
