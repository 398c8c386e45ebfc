/*
 * Turns JSON text into an SdkSettings and answers ad questions from the result. LoadAuthored
 * fetches the text through Assets and hands it to Parse, which fills a fresh object through the
 * Read helpers and moves it to the caller at the very end. A bad member costs just that member its
 * value, while text that is no JSON object fails the whole parse. The two placement lookups prefer
 * the placement's own answer to the general one.
 */
#include "engine/sdk/sdk_settings.h"

#include "engine/core/assets.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace engine::sdk {

namespace {

constexpr const char* kSettingsPath = "sdk/sdk_settings.json";

void WrongMember(std::string_view name, std::string_view expected) {
    Log::Warning("SDK settings: '" + std::string(name) + "' should be " + std::string(expected) +
                 "; keeping its default");
}

// The default is whatever out already holds: an absent member returns silently, while a present
// one of another type, null or the number 1 included, is logged and out is left alone.
void ReadBool(const json::Value& data, const char* name, bool& out) {
    auto it = data.find(name);
    if (it == data.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        WrongMember(name, "true or false");
}

void ReadOptionalBool(const json::Value& data, const char* name, std::optional<bool>& out) {
    auto it = data.find(name);
    if (it == data.end()) return;
    // Null is a valid answer here and clears out to "no value", unlike in ReadBool, where it is a
    // wrong type.
    if (it->is_null())
        out.reset();
    else if (it->is_boolean())
        out = it->get<bool>();
    else
        WrongMember(name, "true, false or null");
}

void ReadString(const json::Value& data, const char* name, std::string& out) {
    auto it = data.find(name);
    if (it == data.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        WrongMember(name, "a text");
}

void ReadFrames(const json::Value& data, const char* name, int& out) {
    auto it = data.find(name);
    if (it == data.end()) return;
    // The range is checked as long long before narrowing to int, so a huge number can't wrap into
    // range. 10.0 is refused too, as JSON parsing makes it a floating-point number.
    if (it->is_number_integer() && it->get<long long>() >= 1 && it->get<long long>() <= 100000)
        out = it->get<int>();
    else
        WrongMember(name, "a whole number of frames from 1 to 100000");
}

}  // namespace

bool SdkSettings::IsAdAvailable(std::string_view place) const {
    auto it = placements.find(place);
    // The test asks whether the optional holds a value, so an authored false is answered as false
    // and does not fall back to adsAvailable.
    if (it != placements.end() && it->second.available) return *it->second.available;
    return adsAvailable;
}

bool SdkSettings::IsRewardedSuccess(std::string_view place) const {
    auto it = placements.find(place);
    if (it != placements.end() && it->second.rewardedSuccess) return *it->second.rewardedSuccess;
    return rewardedSuccess;
}

bool SdkSettings::Parse(std::string_view text, SdkSettings& out) {
    json::Value data;
    std::string error;
    if (!json::Parse(text, data, &error)) {
        Log::Warning("SDK settings are malformed (" + error + ")");
        return false;
    }
    if (!data.is_object()) {
        Log::Warning("SDK settings are malformed (not a JSON object)");
        return false;
    }
    // Filling a fresh object means that earlier contents of out are replaced, not merged: absent
    // members end up with the struct's defaults.
    SdkSettings s;
    ReadString(data, "appKey", s.appKey);
    ReadString(data, "language", s.language);
    ReadFrames(data, "initFrames", s.initFrames);
    ReadFrames(data, "adShowFrames", s.adShowFrames);
    ReadBool(data, "adsAvailable", s.adsAvailable);
    ReadBool(data, "rewardedSuccess", s.rewardedSuccess);
    ReadOptionalBool(data, "gdprApplicable", s.gdprApplicable);
    ReadBool(data, "rateAppAnswer", s.rateAppAnswer);
    if (auto it = data.find("placements"); it != data.end()) {
        if (!it->is_object()) {
            WrongMember("placements", "an object of placement names");
        } else {
            for (const auto& [place, entry] : it->items()) {
                if (!entry.is_object()) {
                    WrongMember("placements." + place, "an object");
                    continue;
                }
                PlacementSettings p;
                ReadOptionalBool(entry, "available", p.available);
                ReadOptionalBool(entry, "rewardedSuccess", p.rewardedSuccess);
                s.placements[place] = p;
            }
        }
    }
    out = std::move(s);
    return true;
}

SdkSettings SdkSettings::LoadAuthored() {
    SdkSettings settings;
    std::string text;
    std::string refused;
    if (!Assets::ReadText(kSettingsPath, text, &refused)) {
        const std::string path = Assets::Root() + "/" + kSettingsPath;
        Log::Warning(refused.empty() ? "SDK settings not found at " + path + "; using defaults"
                                     : "SDK settings at " + path + " were not read (" + refused + "); using defaults");
        return settings;
    }
    // The result can be ignored: on failure Parse has logged the reason and settings still holds
    // its defaults.
    Parse(text, settings);
    return settings;
}

}  // namespace engine::sdk
