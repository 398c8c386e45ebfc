#pragma once

#include <any>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/sdk_recorder.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/system_language.h"
#include "engine/util/json.h"

namespace engine::sdk {

// What the game hands the SDK when it starts it.
struct PlovixConfiguration {
    // Reads the game's remote configuration record out of the remote
    // document. On failure it leaves a default record in out and says why.
    using GameConfigReader = std::function<bool(const json::Value& document, std::any& out, std::string* error)>;

    std::string appKey;
    bool notificationsEnabled = true;
    GameConfigReader gameConfigReader;

    // The record type (a JSON record) the remote configuration fills.
    template <class T>
    PlovixConfiguration& setGameConfigType() {
        gameConfigReader = [](const json::Value& document, std::any& out, std::string* error) {
            try {
                out = document.get<T>();
                return true;
            } catch (const std::exception& e) {
                if (error) *error = e.what();
            }
            out = T{};
            return false;
        };
        return *this;
    }
};

// One localised message of the remote configuration: its texts by language
// code ("en", "ru", "zh-Hans", ...).
struct RemoteMessage {
    std::string key;
    std::map<std::string, std::string> texts;
};

// The publisher's SDK, as a headless stand-in: initialisation, the remote
// configuration, ads by placement name, analytics, localised texts, the
// rate-app prompt, privacy consent and the support page. Main thread only;
// every report back (initialised, ad closed) comes in a later frame from the
// frame pump. Engine::Reset drops all of its state.
//
// Analytics events are kept in recorder() and appended, one JSON line each,
// to analytics.jsonl in the player's data folder once the SDK is
// initialised; events sent before that are written when it is.
class Plovix {
public:
    Plovix() = delete;

    // Start-up. init reads the remote configuration at once; the progress
    // then rises over SdkSettings::initFrames frames, after which the SDK
    // reports itself initialised. A second init, or one without an app key,
    // is logged and ignored.
    static void init(const PlovixConfiguration& configuration);
    static bool isInitialized();
    static float getInitializationProgress();
    static void applicationLoaded();

    // The remote configuration file (assets/sdk/remote_config.json unless
    // set; an empty path restores that). Read when init runs: a missing file
    // gives the record's defaults, a malformed one the defaults and a warning.
    static void setRemoteConfigPath(const std::filesystem::path& path);
    static std::filesystem::path remoteConfigPath();
    // The game's record as the SDK holds it now: the record's defaults until
    // a configuration has been read into that type. The reference holds until
    // the record is replaced (setGameConfig, Engine::Reset).
    template <class T>
    static const T& getGameConfig();
    // Replaces the record the SDK holds (tests, debug tools).
    template <class T>
    static void setGameConfig(T config) {
        gameConfigSlot() = std::move(config);
    }
    static const std::vector<RemoteMessage>& getRemoteMessages();

    // Ads. One interstitial or rewarded ad shows at a time, for
    // SdkSettings::adShowFrames unscaled frames, and reports its close once.
    static void showBanner();
    static void hideBanner();
    static bool isBannerShown();
    // False, and no close report, when no interstitial is available at the
    // place or an ad is already on screen.
    static bool showInterstitial(std::string_view place, std::function<void()> onClose, int countdown = 0);
    static bool isRewardedAvailable(std::string_view place);
    // onClose gets whether the reward was earned; an ad that cannot show
    // reports false on the next frame.
    static void showRewarded(std::string_view place, std::function<void(bool)> onClose);
    static bool isAdShowing();

    // Analytics.
    static void trackLevelStarted(int level);
    static void trackLevelCompleted(int level, int score);
    static void trackLevelFailed(int level, int score);
    static void trackStageStarted(int level);
    static void trackStageCompleted(int stage, int level);
    static void trackStageFailed(int stage, int level);
    static void trackItem(std::string_view item);
    static void trackScreen(std::string_view screen);
    static void trackClick(std::string_view screen, std::string_view element);
    static void trackSoftIncome(int amount, int total);
    static void trackSoftOutcome(int amount, int total);
    static void trackHardIncome(int amount, int total);
    static void trackHardOutcome(int amount, int total);
    static void trackSoftIncome(int amount, int total, std::string_view place);
    static void trackSoftOutcome(int amount, int total, std::string_view place);
    static void trackHardIncome(int amount, int total, std::string_view place);
    static void trackHardOutcome(int amount, int total, std::string_view place);
    static void trackEvent(std::string_view name);
    static void trackEvent(std::string_view name, int param);
    static void trackEvent(std::string_view name, int param1, int param2);
    static void trackEvent(std::string_view name, std::string_view param);
    static void trackEvent(std::string_view name, int param1, int param2, std::string_view param3);
    static void trackEvent(std::string_view name, int param1, int param2, int param3, std::string_view param4);
    static void trackEvent(std::string_view name, std::string_view param1, std::string_view param2);
    static void trackEvent(std::string_view name, int param1, std::string_view param2, std::string_view param3);
    static void trackEvent(std::string_view name, int param1, int param2, std::string_view param3,
                           std::string_view param4);

    // The localised text of a key in SdkSettings::language, with up to five
    // values filled into its places {0}..{4}.
    template <class... Values>
    static std::string getLocalizedString(std::string_view key, const Values&... values) {
        static_assert(sizeof...(Values) <= 5, "a localised text takes up to five values");
        const std::string_view filled[] = {std::string_view(values)..., std::string_view()};
        return localize(key, std::span<const std::string_view>(filled, sizeof...(Values)));
    }
    // The table of localised remote messages: rebuilt for a language from
    // the remote configuration's messages (English where that language has
    // no text).
    static void rebuildLocalizedMessages(SystemLanguage language);
    static const std::map<std::string, std::vector<std::string>>& getLocalizedMessages();

    // Prompts, consent and support.
    static bool showRateAppPopup();
    static void showCustomRateAppPopup(bool force);
    // No value when the SDK cannot tell whether consent rules apply.
    static std::optional<bool> isGdprApplicable();
    static void revokeGdprConsent();
    static bool isGdprConsentRevoked();
    static void showSupportPage(std::string_view text);

    // The stand-in's own controls: its settings (read from
    // assets/sdk/sdk_settings.json on first use), per-placement answers,
    // what it received, and where analytics are written.
    static const SdkSettings& settings();
    static void setSettings(SdkSettings settings);
    static void setPlacement(std::string_view place, PlacementSettings placement);
    static SdkRecorder& recorder();
    static std::filesystem::path analyticsFilePath();

private:
    static std::any& gameConfigSlot();
    static std::string localize(std::string_view key, std::span<const std::string_view> values);
};

template <class T>
const T& Plovix::getGameConfig() {
    if (const T* held = std::any_cast<T>(&gameConfigSlot())) return *held;
    static const T defaults{};
    return defaults;
}

}  // namespace engine::sdk
