/*
 * Turns the static Plovix calls into records, state changes and delayed callbacks on one
 * PlovixService object, which holds the shared state. Calls reach the recorder as a name with text
 * arguments; tracked events become JSON that is kept there and also queued for, or appended to,
 * the analytics file. The frame update drives the rest: it counts the start-up frames, writes the
 * queued lines when start-up ends and fires the ad callbacks whose frame has come. The remote
 * messages are filled by init, so the localised table has to be rebuilt after it. Ads and
 * localised texts do not wait for init.
 */
#include "engine/sdk/plovix.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/localization.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"

namespace engine::sdk {

// The code is used as an exact key into the texts of a remote message, so changing one here makes
// the texts stored under the old code unreachable. ChineseSimplified looks for "zh-Hans" and does
// not try "zh". The views point to literals and stay valid for the whole run.
std::string_view LanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "en";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::German: return "de";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::Italian: return "it";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Chinese: return "zh";
        case SystemLanguage::ChineseSimplified: return "zh-Hans";
        case SystemLanguage::ChineseTraditional: return "zh-Hant";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::Arabic: return "ar";
        // Unknown leaves the switch and ends at the English code below, as does a value outside
        // the enumeration. Without a default case, a compiler can warn about a new enumerator that
        // has no code yet.
        case SystemLanguage::Unknown: break;
    }
    return "en";
}

namespace {

using OrderedJson = nlohmann::ordered_json;

// Relative to the assets root; the analytics file below is relative to the player's data
// directory.
constexpr const char* kDefaultRemoteConfig = "sdk/remote_config.json";
constexpr const char* kAnalyticsFile = "analytics.jsonl";
// Events sent before initialisation wait in memory; a run whose SDK never
// starts must not grow without bound.
constexpr size_t kMaxQueuedLines = 10000;

enum class AdKind { Interstitial, Rewarded };

// A close report owed to the game. OnUpdate moves it out of the list once its frame has come, so
// its callback runs at most once. The callback that does not match kind is null.
struct PendingClose {
    AdKind kind;
    std::string place;
    int64_t closeFrame;
    bool shown;    // false: a rewarded ad that could not show reports failure
    bool success;  // rewarded only
    std::function<void()> onInterstitialClose;
    std::function<void(bool)> onRewardedClose;
};

std::string BoolText(bool v) { return v ? "true" : "false"; }

// The frame-driven side of the SDK and all of its state.
class PlovixService final : public Subsystem {
public:
    // Registers with the engine when built, which Service() puts off until the first use.
    PlovixService() : Subsystem(800) { Engine::AddSubsystem(this); }

    // Settings
    SdkSettings& Settings() {
        // The file is read on first use only. ReplaceSettings sets the same flag, so settings
        // given before that first use are not overwritten by the file later.
        if (!settingsLoaded) {
            settings = SdkSettings::LoadAuthored();
            settingsLoaded = true;
        }
        return settings;
    }
    void ReplaceSettings(SdkSettings replacement) {
        settings = std::move(replacement);
        settingsLoaded = true;
    }

    // Start-up
    bool initStarted = false;
    bool initialized = false;
    // Copied from the settings by init and kept at 1 or more, so the progress fraction never
    // divides by zero and a later setSettings does not alter a start-up under way.
    int initFrames = 1;
    int initFramesDone = 0;

    // Remote configuration
    std::filesystem::path remoteConfigPathOverride;
    std::any gameConfig;
    std::vector<RemoteMessage> remoteMessages;
    // Holds a list for each key because several remote messages may share one. It changes in
    // rebuildLocalizedMessages and OnReset; loading the remote configuration does not refresh it.
    std::map<std::string, std::vector<std::string>> localizedMessages;

    // Ads
    bool bannerShown = false;
    // Holds ads on screen together with refused rewarded ads that still owe a report. At most one
    // entry has shown set, because both show methods check AdOnScreen before adding.
    std::vector<PendingClose> closes;

    // Analytics
    SdkRecorder recorder;
    std::vector<std::string> queuedLines;
    bool queueOverflowLogged = false;
    bool writeErrorLogged = false;

    // Localisation
    Localization localization;
    // The language of the last load request, which localize compares with the settings to notice a
    // change.
    std::string localizationRequested;

    bool gdprRevoked = false;

    // Settings set in code skip the file's range checks: an ad stays at least
    // one frame, so its close always comes in a later frame.
    int AdShowFrames() { return std::max(1, Settings().adShowFrames); }

    bool AdOnScreen() const {
        return std::any_of(closes.begin(), closes.end(), [](const PendingClose& c) { return c.shown; });
    }

    std::filesystem::path RemoteConfigPath() const {
        if (!remoteConfigPathOverride.empty()) return remoteConfigPathOverride;
        return std::filesystem::path(Assets::Root()) / kDefaultRemoteConfig;
    }

    // The document starts as an empty object and is replaced only by a file that parsed to an
    // object, so the steps below can rely on one and the reader runs even when the file is
    // missing. ReadMessages has to run before the reader, since it takes the messages out of the
    // document the game's record is read from.
    void LoadRemoteConfig(const PlovixConfiguration::GameConfigReader& reader) {
        const std::filesystem::path path = RemoteConfigPath();
        json::Value document = json::Value::object();
        std::string text;
        std::string error;
        const FileRead read = ReadFile(path, text, &error);
        if (read == FileRead::Missing) {
            Log::Info("Remote configuration not found at " + path.string() + "; using defaults");
        } else if (read == FileRead::Refused) {
            Log::Warning("Remote configuration " + path.string() + " was not read (" + error + "); using defaults");
        } else {
            json::Value parsed;
            if (!json::Parse(text, parsed, &error)) {
                Log::Warning("Remote configuration " + path.string() + " is malformed (" + error + "); using defaults");
            } else if (!parsed.is_object()) {
                Log::Warning("Remote configuration " + path.string() +
                             " is malformed (not a JSON object); using defaults");
            } else {
                document = std::move(parsed);
            }
        }
        // A member set to null carries no value: the record keeps its default.
        for (auto it = document.begin(); it != document.end();) {
            // Only top-level members are checked: {"a":null,"b":{"c":null}} becomes
            // {"b":{"c":null}}. erase gives the iterator of the next member, so the loop must not
            // advance again after it.
            if (it->is_null())
                it = document.erase(it);
            else
                ++it;
        }
        ReadMessages(document, path);
        // Without a reader gameConfig stays as it is, and getGameConfig gives its own defaults if
        // no record of the asked type is held.
        if (reader) {
            std::any record;
            std::string error;
            if (!reader(document, record, &error))
                Log::Warning("Remote configuration " + path.string() + " does not fit the game's record (" + error +
                             "); using defaults");
            // Stored after a failed read too. A reader made by setGameConfigType leaves T{} in the
            // record then, so the slot still holds the game's type.
            gameConfig = std::move(record);
        }
    }

    // Moves the messages into remoteMessages, first dropping the earlier ones, and keeps what is
    // usable. An entry without a string key or an object of texts is skipped whole, while a text
    // that is not a string costs only itself: {"key":"hi","texts":{"en":"Hi","de":5}} keeps "en".
    // However many entries are bad, one warning is logged.
    void ReadMessages(json::Value& document, const std::filesystem::path& path) {
        remoteMessages.clear();
        auto it = document.find("messages");
        if (it == document.end()) return;
        bool bad = !it->is_array();
        if (!bad) {
            for (const auto& entry : *it) {
                auto key = entry.find("key");
                auto texts = entry.find("texts");
                if (!entry.is_object() || key == entry.end() || !key->is_string() || texts == entry.end() ||
                    !texts->is_object()) {
                    bad = true;
                    continue;
                }
                RemoteMessage message;
                message.key = key->get<std::string>();
                for (const auto& [language, text] : texts->items()) {
                    if (text.is_string())
                        message.texts[language] = text.get<std::string>();
                    else
                        bad = true;
                }
                remoteMessages.push_back(std::move(message));
            }
        }
        if (bad) Log::Warning("Remote configuration " + path.string() + ": malformed messages were skipped");
        // The game's record has no such member.
        document.erase("messages");
    }

    // The line is made first because the event is then moved into the recorder. The recorder gets
    // the event in each case; the file gets it at once when initialised, or later through the
    // queue. An event that finds the queue full never reaches the file.
    void Record(OrderedJson data) {
        AnalyticsEvent event{std::move(data)};
        std::string line = event.Line();
        recorder.AddEvent(std::move(event));
        if (initialized) {
            WriteLines({std::move(line)});
        } else if (queuedLines.size() < kMaxQueuedLines) {
            queuedLines.push_back(std::move(line));
        } else if (!queueOverflowLogged) {
            queueOverflowLogged = true;
            Log::Warning("Plovix: too many analytics events before initialisation; later ones are not written");
        }
    }

    // Opens the file for appending on each call. The error from create_directories is not
    // examined, because a folder that is still missing makes the open fail, and the stream check
    // below catches that. Binary mode keeps the line end a single newline character on every
    // platform.
    void WriteLines(const std::vector<std::string>& lines) {
        const std::filesystem::path path = PlayerPrefs::DataDirectory() / kAnalyticsFile;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        for (const auto& line : lines) out << line << '\n';
        // Flushing before the check brings out errors, such as a full disk, that buffered output
        // could hide until the stream is closed.
        out.flush();
        if (!out) {
            if (!writeErrorLogged) {
                writeErrorLogged = true;
                Log::Error("Plovix: cannot write analytics to " + path.string() + "; events stay in memory only");
            }
            return;
        }
        // A success arms the message again, so each unbroken run of failures is logged once.
        writeErrorLogged = false;
    }

    void Call(std::string name, std::vector<std::string> args = {}) {
        recorder.AddCall(SdkCall{std::move(name), std::move(args)});
    }

    void OnUpdate(const FrameTimes& now) override {
        if (initStarted && !initialized) {
            // With initFrames at 3, the progress reads 1/3 and 2/3 after the first two updates,
            // and the third sets initialized.
            ++initFramesDone;
            if (initFramesDone >= initFrames) {
                // Set before the queue is emptied, so events recorded from here on go straight to
                // the file, behind the older lines written just below. Lines that fail to be
                // written are not queued again; the recorder still has their events.
                initialized = true;
                Call("initialized");
                std::vector<std::string> lines;
                lines.swap(queuedLines);
                if (!lines.empty()) WriteLines(lines);
            }
        }
        if (closes.empty()) return;
        // Due entries move to a local list before a callback runs. A callback that shows an ad
        // adds to closes, which could invalidate the iterators of a loop still walking it. The
        // closed ad is also off the list by then, so AdOnScreen no longer refuses the next one on
        // its account.
        std::vector<PendingClose> due;
        for (auto it = closes.begin(); it != closes.end();) {
            if (it->closeFrame <= now.frame) {
                due.push_back(std::move(*it));
                it = closes.erase(it);
            } else {
                ++it;
            }
        }
        // Callbacks may ask for the next ad; the list is already settled.
        for (auto& c : due) {
            if (c.kind == AdKind::Interstitial) {
                Call("interstitialClosed", {c.place});
                if (c.onInterstitialClose) c.onInterstitialClose();
            } else {
                Call("rewardedClosed", {c.place, BoolText(c.success)});
                if (c.onRewardedClose) c.onRewardedClose(c.success);
            }
        }
    }

    // Puts each member back to its starting value; a new member needs a line here too, or it
    // carries over. Pending ad callbacks are dropped without being called, and the cleared
    // settingsLoaded makes the next Settings() read the file again.
    void OnReset() override {
        settings = SdkSettings{};
        settingsLoaded = false;
        initStarted = initialized = false;
        initFrames = 1;
        initFramesDone = 0;
        remoteConfigPathOverride.clear();
        gameConfig.reset();
        remoteMessages.clear();
        localizedMessages.clear();
        bannerShown = false;
        closes.clear();
        recorder.Clear();
        queuedLines.clear();
        queueOverflowLogged = writeErrorLogged = false;
        localization.Clear();
        localizationRequested.clear();
        gdprRevoked = false;
    }

private:
    SdkSettings settings;
    bool settingsLoaded = false;
};

// Built on the first call and kept at one address until the program ends, so the pointer given to
// the engine in the constructor stays valid while frames run.
PlovixService& Service() {
    static PlovixService service;
    return service;
}

// ordered_json keeps members in the order they are added, so type comes first and the callers'
// order of assignments is the order in the written line.
OrderedJson Event(const char* type) {
    OrderedJson data = OrderedJson::object();
    data["type"] = type;
    return data;
}

// A null place leaves the member out, whereas an empty one is written as "". Income of 50 with a
// total of 120 at "shop" gives {"type":"soft_income","amount":50,"total":120,"place":"shop"}.
void Currency(const char* type, int amount, int total, const std::string_view* place) {
    OrderedJson data = Event(type);
    data["amount"] = amount;
    data["total"] = total;
    if (place) data["place"] = std::string(*place);
    Service().Record(std::move(data));
}

// All trackEvent overloads end here. The name "buy" with the values 3 and 5 gives
// {"type":"event","name":"buy","params":[3,5]}.
void CustomEvent(std::string_view name, OrderedJson params) {
    OrderedJson data = Event("event");
    data["name"] = std::string(name);
    data["params"] = std::move(params);
    Service().Record(std::move(data));
}

}  // namespace

// ---- Start-up ----

void Plovix::init(const PlovixConfiguration& configuration) {
    PlovixService& s = Service();
    if (s.initStarted) {
        Log::Warning("Plovix: init was called again; ignored");
        return;
    }
    // Returns before initStarted is set, so a later init with a key can still succeed. After a
    // successful one, further calls are refused until OnReset.
    if (configuration.appKey.empty()) {
        Log::Error("Plovix: init needs the app key (appKey in sdk_settings.json); the SDK stays uninitialised");
        return;
    }
    s.Call("init", {configuration.appKey, BoolText(configuration.notificationsEnabled)});
    // The reader runs inside this call, so the game's record and the remote messages are ready
    // when init returns, before isInitialized turns true in a later update.
    s.LoadRemoteConfig(configuration.gameConfigReader);
    s.initStarted = true;
    s.initFrames = std::max(1, s.Settings().initFrames);
    s.initFramesDone = 0;
}

bool Plovix::isInitialized() { return Service().initialized; }

// Stays below 1 during start-up, because the update that completes the count also sets
// initialized.
float Plovix::getInitializationProgress() {
    const PlovixService& s = Service();
    if (s.initialized) return 1.0f;
    if (!s.initStarted) return 0.0f;
    return static_cast<float>(s.initFramesDone) / static_cast<float>(s.initFrames);
}

void Plovix::applicationLoaded() { Service().Call("applicationLoaded"); }

// ---- Remote configuration ----

void Plovix::setRemoteConfigPath(const std::filesystem::path& path) { Service().remoteConfigPathOverride = path; }

// The path as it stands now; one set after init has run does not cause another read.
std::filesystem::path Plovix::remoteConfigPath() { return Service().RemoteConfigPath(); }

std::any& Plovix::gameConfigSlot() { return Service().gameConfig; }

const std::vector<RemoteMessage>& Plovix::getRemoteMessages() { return Service().remoteMessages; }

// ---- Ads ----

void Plovix::showBanner() {
    Service().bannerShown = true;
    Service().Call("showBanner");
}

void Plovix::hideBanner() {
    Service().bannerShown = false;
    Service().Call("hideBanner");
}

bool Plovix::isBannerShown() { return Service().bannerShown; }

// A refused request is recorded as well, with "false" as its last argument, but nothing is added
// to closes, so onClose is dropped.
bool Plovix::showInterstitial(std::string_view place, std::function<void()> onClose, int countdown) {
    PlovixService& s = Service();
    const bool shown = !s.AdOnScreen() && s.Settings().IsAdAvailable(place);
    s.Call("showInterstitial", {std::string(place), std::to_string(countdown), BoolText(shown)});
    if (!shown) return false;
    // Shown in frame 100 with adShowFrames at 30, the ad comes due at frame 130.
    s.closes.push_back(PendingClose{AdKind::Interstitial, std::string(place),
                                    Time::FrameCount() + s.AdShowFrames(), true, false, std::move(onClose),
                                    nullptr});
    return true;
}

// Looks at the placement alone. showRewarded also refuses while another ad is on screen, so true
// here does not promise that the ad will show.
bool Plovix::isRewardedAvailable(std::string_view place) { return Service().Settings().IsAdAvailable(place); }

void Plovix::showRewarded(std::string_view place, std::function<void(bool)> onClose) {
    PlovixService& s = Service();
    const bool shown = !s.AdOnScreen() && s.Settings().IsAdAvailable(place);
    s.Call("showRewarded", {std::string(place), BoolText(shown)});
    // From frame 100 with adShowFrames at 30, a shown ad closes at frame 130 and a refused one
    // reports at 101. Both lie after the current frame, so onClose does not run inside this call.
    const int64_t closeFrame = Time::FrameCount() + (shown ? s.AdShowFrames() : 1);
    s.closes.push_back(PendingClose{AdKind::Rewarded, std::string(place), closeFrame, shown,
                                    shown && s.Settings().IsRewardedSuccess(place), nullptr, std::move(onClose)});
}

// Neither the banner nor a refused rewarded ad waiting to report counts as showing.
bool Plovix::isAdShowing() { return Service().AdOnScreen(); }

// ---- Analytics ----

void Plovix::trackLevelStarted(int level) {
    OrderedJson data = Event("level_started");
    data["level"] = level;
    Service().Record(std::move(data));
}

void Plovix::trackLevelCompleted(int level, int score) {
    OrderedJson data = Event("level_completed");
    data["level"] = level;
    data["score"] = score;
    Service().Record(std::move(data));
}

void Plovix::trackLevelFailed(int level, int score) {
    OrderedJson data = Event("level_failed");
    data["level"] = level;
    data["score"] = score;
    Service().Record(std::move(data));
}

void Plovix::trackStageStarted(int level) {
    OrderedJson data = Event("stage_started");
    data["level"] = level;
    Service().Record(std::move(data));
}

void Plovix::trackStageCompleted(int stage, int level) {
    OrderedJson data = Event("stage_completed");
    data["stage"] = stage;
    data["level"] = level;
    Service().Record(std::move(data));
}

void Plovix::trackStageFailed(int stage, int level) {
    OrderedJson data = Event("stage_failed");
    data["stage"] = stage;
    data["level"] = level;
    Service().Record(std::move(data));
}

// The text is copied into the event, which outlives the caller's view.
void Plovix::trackItem(std::string_view item) {
    OrderedJson data = Event("item");
    data["item"] = std::string(item);
    Service().Record(std::move(data));
}

void Plovix::trackScreen(std::string_view screen) {
    OrderedJson data = Event("screen");
    data["screen"] = std::string(screen);
    Service().Record(std::move(data));
}

void Plovix::trackClick(std::string_view screen, std::string_view element) {
    OrderedJson data = Event("click");
    data["screen"] = std::string(screen);
    data["element"] = std::string(element);
    Service().Record(std::move(data));
}

// Amounts are written as given: an outcome is not negated, so only the event type tells the
// direction.
void Plovix::trackSoftIncome(int amount, int total) { Currency("soft_income", amount, total, nullptr); }
void Plovix::trackSoftOutcome(int amount, int total) { Currency("soft_outcome", amount, total, nullptr); }
void Plovix::trackHardIncome(int amount, int total) { Currency("hard_income", amount, total, nullptr); }
void Plovix::trackHardOutcome(int amount, int total) { Currency("hard_outcome", amount, total, nullptr); }
void Plovix::trackSoftIncome(int amount, int total, std::string_view place) {
    Currency("soft_income", amount, total, &place);
}
void Plovix::trackSoftOutcome(int amount, int total, std::string_view place) {
    Currency("soft_outcome", amount, total, &place);
}
void Plovix::trackHardIncome(int amount, int total, std::string_view place) {
    Currency("hard_income", amount, total, &place);
}
void Plovix::trackHardOutcome(int amount, int total, std::string_view place) {
    Currency("hard_outcome", amount, total, &place);
}

// params is an array in every overload, even for no value ([]) or a single one ([7]), so a reader
// of the file can treat them alike.
void Plovix::trackEvent(std::string_view name) { CustomEvent(name, OrderedJson::array()); }

void Plovix::trackEvent(std::string_view name, int param) { CustomEvent(name, OrderedJson::array({param})); }

void Plovix::trackEvent(std::string_view name, int param1, int param2) {
    CustomEvent(name, OrderedJson::array({param1, param2}));
}

void Plovix::trackEvent(std::string_view name, std::string_view param) {
    CustomEvent(name, OrderedJson::array({std::string(param)}));
}

void Plovix::trackEvent(std::string_view name, int param1, int param2, std::string_view param3) {
    CustomEvent(name, OrderedJson::array({param1, param2, std::string(param3)}));
}

void Plovix::trackEvent(std::string_view name, int param1, int param2, int param3, std::string_view param4) {
    CustomEvent(name, OrderedJson::array({param1, param2, param3, std::string(param4)}));
}

void Plovix::trackEvent(std::string_view name, std::string_view param1, std::string_view param2) {
    CustomEvent(name, OrderedJson::array({std::string(param1), std::string(param2)}));
}

void Plovix::trackEvent(std::string_view name, int param1, std::string_view param2, std::string_view param3) {
    CustomEvent(name, OrderedJson::array({param1, std::string(param2), std::string(param3)}));
}

void Plovix::trackEvent(std::string_view name, int param1, int param2, std::string_view param3,
                        std::string_view param4) {
    CustomEvent(name, OrderedJson::array({param1, param2, std::string(param3), std::string(param4)}));
}

// ---- Localisation ----

std::string Plovix::localize(std::string_view key, std::span<const std::string_view> values) {
    PlovixService& s = Service();
    const std::string& language = s.Settings().language;
    // Texts load on the first lookup and again once the language in the settings differs from the
    // last one requested, so a change through setSettings takes effect at the next lookup.
    if (!s.localization.IsLoaded() || s.localizationRequested != language) {
        s.localizationRequested = language;
        s.localization.Load(language);
    }
    return s.localization.Get(key, values);
}

// Gives each message exactly one text, in the order of the remote messages. An empty text counts
// as missing: for German, {"de":"","en":"Hi"} yields "Hi". Two messages with the same key give
// that key two texts.
void Plovix::rebuildLocalizedMessages(SystemLanguage language) {
    PlovixService& s = Service();
    const std::string code(LanguageCode(language));
    s.Call("rebuildLocalizedMessages", {code});
    s.localizedMessages.clear();
    for (const RemoteMessage& message : s.remoteMessages) {
        auto local = message.texts.find(code);
        if (local != message.texts.end() && !local->second.empty()) {
            s.localizedMessages[message.key].push_back(local->second);
            continue;
        }
        auto english = message.texts.find("en");
        // Without English either, an empty string is added, so the list for a key still has one
        // entry per message.
        s.localizedMessages[message.key].push_back(english != message.texts.end() ? english->second : std::string());
    }
}

const std::map<std::string, std::vector<std::string>>& Plovix::getLocalizedMessages() {
    return Service().localizedMessages;
}

// ---- Prompts, consent and support ----

bool Plovix::showRateAppPopup() {
    // The answer is taken from the settings and returned at once; no later callback follows.
    PlovixService& s = Service();
    const bool answer = s.Settings().rateAppAnswer;
    s.Call("showRateAppPopup", {BoolText(answer)});
    return answer;
}

void Plovix::showCustomRateAppPopup(bool force) { Service().Call("showCustomRateAppPopup", {BoolText(force)}); }

// The three outcomes are recorded as "true", "false" and "none", so an unknown answer stays
// distinct from a negative one.
std::optional<bool> Plovix::isGdprApplicable() {
    PlovixService& s = Service();
    const std::optional<bool> answer = s.Settings().gdprApplicable;
    s.Call("isGdprApplicable", {answer ? BoolText(*answer) : std::string("none")});
    return answer;
}

void Plovix::revokeGdprConsent() {
    Service().gdprRevoked = true;
    Service().Call("revokeGdprConsent");
}

bool Plovix::isGdprConsentRevoked() { return Service().gdprRevoked; }

void Plovix::showSupportPage(std::string_view text) { Service().Call("showSupportPage", {std::string(text)}); }

// ---- Stand-in controls ----

const SdkSettings& Plovix::settings() { return Service().Settings(); }

// Replaces the settings whole, including placements added by setPlacement, so the placements have
// to be set afterwards.
void Plovix::setSettings(SdkSettings settings) { Service().ReplaceSettings(std::move(settings)); }

// Adds the placement or overwrites the one of that name. Going through Settings() loads the file
// first if needed, so the other placements in it are kept.
void Plovix::setPlacement(std::string_view place, PlacementSettings placement) {
    Service().Settings().placements[std::string(place)] = placement;
}

SdkRecorder& Plovix::recorder() { return Service().recorder; }

// Has to build the same path as WriteLines, or callers would look for the events in the wrong
// place.
std::filesystem::path Plovix::analyticsFilePath() { return PlayerPrefs::DataDirectory() / kAnalyticsFile; }

}  // namespace engine::sdk
