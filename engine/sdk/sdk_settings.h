#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

// How the stand-in answers ad requests at one placement; an unset member
// falls back to the answer of SdkSettings.
struct PlacementSettings {
    std::optional<bool> available;
    std::optional<bool> rewardedSuccess;
};

// The headless SDK stand-in's own settings, authored in
// assets/sdk/sdk_settings.json and scriptable by tests.
struct SdkSettings {
    // The game's app key, handed back to the SDK when it is initialised.
    std::string appKey;
    // Language code of the localised texts (assets/localization/<code>.json).
    std::string language = "en";
    // Frames over which the initialisation progress rises to 1.
    int initFrames = 10;
    // Unscaled frames an interstitial or rewarded ad stays on screen.
    int adShowFrames = 60;
    bool adsAvailable = true;
    bool rewardedSuccess = true;
    // The privacy-consent answer; no value means the SDK cannot tell.
    std::optional<bool> gdprApplicable;
    // What the rate-app prompt answers.
    bool rateAppAnswer = true;
    std::map<std::string, PlacementSettings, std::less<>> placements;

    bool IsAdAvailable(std::string_view place) const;
    bool IsRewardedSuccess(std::string_view place) const;

    // Reads settings from JSON text. Members that are missing keep their
    // defaults; a member of the wrong type or out of range is logged and
    // keeps its default. False (logged, out untouched) on malformed text.
    static bool Parse(std::string_view text, SdkSettings& out);
    // assets/sdk/sdk_settings.json, or the defaults with a warning when it
    // is missing or malformed.
    static SdkSettings LoadAuthored();
};

}  // namespace engine::sdk
