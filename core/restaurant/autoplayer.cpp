/*
 * Runs the game level by level from one coroutine, Run, which alternates between playing the
 * screens that lead to a level and playing the level's stages. Each level gets one record: it is
 * created when the way to it ends, formatted once when its result is known or it is given up, and
 * flushed later so that notes taken on the result screens still join its line. Drivers run as
 * separate coroutines that share one finger, so a driver is stopped and the finger released before
 * another takes over. Objects are remembered by instance id or weak reference, because levels,
 * screens and the director can vanish during a wait.
 */
#include "core/restaurant/autoplayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_screen/next_button_stage_driver.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/screen_drivers.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_day_set.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"

namespace kitchen {

namespace {

using CustomUI::ScreenType;

// The director of the running scene, looked up again only once it is gone.
Restaurant* Director() {
    static engine::Ref<Restaurant> cached;
    if (!cached) cached = engine::FindObjectOfType<Restaurant>();
    return cached.Get();
}

// Null when the GUI, its screen manager or the screen itself is absent; callers treat that as an
// empty screen.
CustomUI::Screen* Shown() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    return screens ? screens->ActualScreen() : nullptr;
}

// The screens an order begins with: a prize or ingredient customer's, the
// customer's order, the boss's.
bool OrderUp(const CustomUI::Screen* screen) {
    if (!screen) return false;
    switch (screen->CurrentScreenType()) {
        case ScreenType::CustomerScreen:
        case ScreenType::ShowdownStart:
        case ScreenType::BossCustomer:
        case ScreenType::RewardCustomer:
        case ScreenType::RewardIngredientsScreen:
        case ScreenType::GetIngredientScreen:
            return true;
        default:
            return false;
    }
}

// The last opened popup that has a driver and is not closing.
Popup* DrivenPopup() {
    PopupManager* popups = PopupManager::InstanceIfExist();
    if (!popups) return nullptr;
    Popup* driven = nullptr;
    for (Popup* popup : popups->ActivePopups())
        if (popup && !popup->IsHiding() && ScreenDrivers::HasPopup(popup->Type())) driven = popup;
    return driven;
}

// Game seconds the next order may take to come after a level was given up,
// and after the last level before the run ends anyway.
constexpr float kOrderReturnSeconds = 60.0f;
// Game seconds a screen may stand with no driver playing on it before the
// way to the next level is given up.
constexpr float kStandingSeconds = 60.0f;

double Now() { return engine::Time::UnscaledTime(); }

// The limit itself still counts as in time: with a limit of 60, 60.0 seconds have not expired and
// 60.1 have.
bool Expired(double since, float limit) { return Now() - since > limit; }

// Null gives 0, so "no object" can be compared like an id. An id can also be kept after its object
// is destroyed, when a pointer could not.
int64_t IdOf(const engine::Object* object) { return object ? object->GetInstanceID() : 0; }

std::string Join(const std::vector<std::string>& parts, const char* none) {
    if (parts.empty()) return none;
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

// An empty failure means the level went through, and an empty line means Format has not run yet.
// Once written is set the line is out, and later notes go to the next level.
struct Autoplayer::LevelRecord {
    int levelNumber = 0;
    std::string customer = "none";
    std::string recipe = "none";
    std::vector<std::string> stages;
    engine::Ref<Level> level;
    bool playable = true;
    std::string failure;
    std::string line;
    std::vector<std::string> notes;
    bool written = false;
};

// Both are defined here because the header only declares LevelRecord, and the unique_ptr holding
// it needs the complete type to delete it.
Autoplayer::Autoplayer() = default;
Autoplayer::~Autoplayer() = default;

void Autoplayer::Context::Note(const std::string& text) {
    // What a player does at an order belongs to that order; what follows a
    // level, to the level.
    if (OrderUp(Shown()) || !_owner._record || _owner._record->written)
        _owner._upcoming.push_back(text);
    else
        _owner._record->notes.push_back(text);
}

// The finished level's line goes out first, so a driver's own line never lands ahead of the level
// it follows. A level still in play has no line yet, and Flush leaves it alone.
void Autoplayer::Context::Write(const std::string& line) {
    _owner.Flush();
    _owner.Emit(line);
}

// True the first time a key is given in the run, false for each repeat; the set is not cleared
// between levels.
bool Autoplayer::Context::Once(const std::string& key) { return _owner._once.insert(key).second; }

// With fewer than two choices the answer is 0 and no number is drawn, which also keeps a count of
// 0 out of the modulo. Otherwise a draw of 7 with count 3 gives 1.
int Autoplayer::Context::Choose(int count) {
    if (count < 2) return 0;
    return static_cast<int>(_owner._random() % static_cast<uint32_t>(count));
}

int Autoplayer::Context::LevelsLeft() const { return std::max(0, _owner.levels - _owner._levelsPlayed); }

// Outcomes the director counted before the run are taken as seen, so the first level is not
// mistaken for one that already ended.
void Autoplayer::Start() {
    _random.seed(static_cast<uint32_t>(seed));
    if (Restaurant* director = Director()) {
        _director = IdOf(director);
        _outcomesSeen = director->OutcomeCount();
    }
    StartCoroutine(Run());
}

// Each pass ends in exactly one Format, directly or through GiveUp, and Format is what advances
// _levelsPlayed; a pass without it would play one level too many.
engine::Routine Autoplayer::Run() {
    while (_levelsPlayed < levels && !_stuck) {
        Turn turn = Turn::TimedOut;
        co_await BetweenLevels(turn);
        // The previous record is about to be replaced, so its line has to be written now if no
        // order screen has done so already.
        Flush();
        _record = std::make_unique<LevelRecord>(NewRecord());
        LevelRecord& record = *_record;
        if (turn == Turn::TimedOut) {
            record.failure = _stall;
            co_await GiveUp(record);
            continue;
        }
        if (turn == Turn::Unplayable) {
            record.playable = false;
            Format(record);
            continue;
        }
        record.level = Director()->Current();
        // BetweenLevels skips the level with this id, since the finished level may still be the
        // current one when the next search starts.
        _lastLevel = IdOf(record.level.Get());
        co_await PlayStages(record);
        if (record.failure.empty()) {
            const double since = Now();
            bool arrived = false;
            // OutcomeArrived reports an outcome just once, so the answer is latched; asking again
            // after a true would give false and lose the result.
            const engine::WaitUntil outcome{[&] {
                arrived = arrived || OutcomeArrived();
                return arrived || Expired(since, levelTimeLimit);
            }};
            co_await outcome;
            if (!arrived) record.failure = "the level's result never came";
        }
        if (!record.failure.empty()) {
            co_await GiveUp(record);
            continue;
        }
        Format(record);
    }
    // The last level's result is played through to the next order.
    if (!_stuck) {
        Turn turn = Turn::OrderUp;
        co_await BetweenLevels(turn);
    }
    Flush();
    // These notes have no following level to carry them, so they get a line of their own.
    if (!_upcoming.empty()) {
        std::string line = "after level " + std::to_string(_record ? _record->levelNumber : 0);
        for (const std::string& note : _upcoming) line += " | " + note;
        Emit(line);
    }
    _done = true;
}

// Each frame first checks for a reason to stop and only then lets Drive touch the UI, so no tap is
// made after the wait is over. With levels left the wait is bound by levelTimeLimit; with none
// left it ends at the next order or after kOrderReturnSeconds, never as TimedOut.
engine::Routine Autoplayer::BetweenLevels(Turn& turn) {
    const double since = Now();
    // The screen that stands with nothing to play on it, and since when.
    int64_t standing = -1;
    // The -1 above differs from the 0 of an empty screen, so the first pass restarts this clock
    // even when nothing is shown.
    double standingSince = Now();
    for (;;) {
        Restaurant* director = Director();
        Level* level = director ? director->Current() : nullptr;
        // A level counts only once it is in GamePlay; until then the screens are still being
        // played.
        if (level && IdOf(level) != _lastLevel && level->CurrentState().Value() == Level::State::GamePlay) {
            turn = Turn::LevelBegan;
            break;
        }
        // An outcome with no new level in play means the order ended without anything to play.
        if (OutcomeArrived()) {
            turn = Turn::Unplayable;
            break;
        }
        if (_context.LevelsLeft() == 0) {
            if (OrderUp(Shown()) || Expired(since, kOrderReturnSeconds)) {
                turn = Turn::OrderUp;
                break;
            }
        } else if (Expired(since, levelTimeLimit)) {
            _stall = "no level began";
            turn = Turn::TimedOut;
            break;
        }
        // The next order is up: the last level's line is complete.
        if (OrderUp(Shown())) Flush();
        Drive();
        CustomUI::Screen* shown = Shown();
        // A running driver or a change of screen counts as progress. Only an unchanged screen with
        // no driver on it lets the clock run out.
        if (_driving.running || IdOf(shown) != standing) {
            standing = IdOf(shown);
            standingSince = Now();
        } else if (_context.LevelsLeft() > 0 && Expired(standingSince, kStandingSeconds)) {
            _stall = "nothing went on at the " +
                     (shown ? EnumToString(shown->CurrentScreenType()) + " screen" : std::string("empty screen"));
            turn = Turn::TimedOut;
            break;
        }
        co_await engine::NextFrame{};
    }
    // No screen driver may go on tapping once the level begins. The id is cleared separately
    // because StopDriver returns early when the driver had already ended.
    StopDriver();
    _screenDriven = 0;
}

// A popup takes precedence over the screen beneath it. Called every frame, this leaves a driver
// alone as long as its target is still the thing shown, and replaces it otherwise.
void Autoplayer::Drive() {
    if (Popup* popup = DrivenPopup()) {
        // The screen's driver goes on once the popup has closed, also when it
        // had ended on the tap that opened it.
        _screenDriven = 0;
        if (_driving.running && _driving.popup && _driving.target == IdOf(popup)) return;
        StopDriver();
        StartDriver(ScreenDrivers::MakePopup(popup->Type()), popup, true);
        return;
    }
    // The popup has closed or is closing, so its driver gives up the finger before the screen's
    // driver starts.
    if (_driving.running && _driving.popup) StopDriver();
    CustomUI::Screen* screen = Shown();
    const int64_t id = IdOf(screen);
    if (_driving.running && _driving.target == id) return;
    StopDriver();
    // A driver that played its screen through is not started on it again.
    if (!screen || _screenDriven == id) return;
    // With no levels left the run must stop at the order; driving this screen could start another
    // level.
    if (_context.LevelsLeft() == 0 && OrderUp(screen)) return;
    // A screen type without a driver leaves _screenDriven unset and nothing running, so the
    // standing clock in BetweenLevels keeps counting.
    if (std::unique_ptr<ScreenDriver> driver = ScreenDrivers::MakeScreen(screen->CurrentScreenType())) {
        StartDriver(std::move(driver), screen, false);
        _screenDriven = id;
    }
}

void Autoplayer::StartDriver(std::unique_ptr<ScreenDriver> driver, engine::Component* shown, bool popup) {
    if (!driver || !shown) return;
    _driving.target = IdOf(shown);
    _driving.popup = popup;
    _driving.running = true;
    // Each start gets a new number. If driver 4 is replaced by driver 5, a late end of 4 sees that
    // its token is old and leaves the running flag to 5.
    const int token = ++_driving.token;
    _driving.handle = StartCoroutine(RunDriver(std::move(driver), engine::Ref<engine::Component>(shown), token));
}

// The finger is released because a driver can be cut off in the middle of a touch, which would
// otherwise stay down for the next one.
void Autoplayer::StopDriver() {
    if (!_driving.running) return;
    StopCoroutine(_driving.handle);
    _finger.Release();
    _driving.running = false;
    // A screen's driver broken off is started again once it can go on.
    if (!_driving.popup) _screenDriven = 0;
}

// The coroutine owns the driver, which therefore lives as long as its Play. The reference is
// tested first because the screen may be gone before playing begins.
engine::Routine Autoplayer::RunDriver(std::unique_ptr<ScreenDriver> driver, engine::Ref<engine::Component> shown,
                                      int token) {
    if (shown) co_await driver->Play(*shown, _context);
    if (token == _driving.token) _driving.running = false;
}

// Takes over the notes made at the order. The level number is one past the statistics' count, so 4
// gives level 5; without a director, customer and recipe stay "none".
Autoplayer::LevelRecord Autoplayer::NewRecord() {
    LevelRecord record;
    record.notes = std::move(_upcoming);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _upcoming.clear();
    record.levelNumber = StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1;
    if (Restaurant* director = Director()) {
        if (director->CurrentRecipe()) record.recipe = director->CurrentRecipe()->RecipeName();
        if (director->CurrentRecipeSet()) record.customer = EnumToString(director->CurrentRecipeSet()->CustomerType());
    }
    return record;
}

// Asking consumes the answer: with 2 seen and a count of 3 it returns true, then false until the
// count changes again. Several outcomes between two calls are reported as one.
bool Autoplayer::OutcomeArrived() {
    Restaurant* director = Director();
    if (!director) return false;
    // A new scene's director counts from nothing.
    if (IdOf(director) != _director) {
        _director = IdOf(director);
        _outcomesSeen = 0;
    }
    if (director->OutcomeCount() == _outcomesSeen) return false;
    _outcomesSeen = director->OutcomeCount();
    return true;
}

engine::Routine Autoplayer::GiveUp(LevelRecord& record) {
    _finger.Release();
    // Formatting must come before DestroyLevel, as it reads the ratings from the living level.
    Format(record);
    Flush();
    // The level is dropped as the day's end drops one, and the next order is
    // asked for; a game that brings none is stuck, and the run ends there.
    const engine::Ref<CustomUI::Screen> before(Shown());
    Restaurant* director = Director();
    GameManager* game = GameManager::InstanceIfExist();
    if (director && game) {
        director->DestroyLevel();
        game->CreateNextLevel();
    }
    // Every order comes on a screen of its own.
    auto returned = [&before] { return Shown() != before.Get() && OrderUp(Shown()); };
    const double since = Now();
    const engine::WaitUntil back{[&] { return returned() || Expired(since, kOrderReturnSeconds); }};
    co_await back;
    // The condition is tested again because the wait also ends on the time limit. Setting _stuck
    // below ends Run's loop and skips its closing wait for an order.
    if (returned()) co_return;
    _stuck = true;
    engine::Log::Error("Autoplayer: no order came after level " + std::to_string(record.levelNumber) +
                       " was given up; the run ends");
}

// Returns when the level leaves play or disappears, with failure left empty, or when a limit sets
// failure. Run then waits for the result only in the first case.
engine::Routine Autoplayer::PlayStages(LevelRecord& record) {
    const double since = Now();
    int64_t lastStage = 0;
    // The stage and state the level last stood at, and since when: a level
    // that stands still between its stages longer than a stage may take is
    // stuck there.
    int64_t standingStage = 0;
    LevelBehaviourState standingState = LevelBehaviourState::None;
    double standingSince = Now();
    while (record.failure.empty()) {
        Level* level = record.level.Get();
        if (!level) break;
        const Level::State state = level->CurrentState().Value();
        // LastStageFinishing still belongs to the level, so its time limits go on applying while
        // the last stage closes.
        if (state != Level::State::GamePlay && state != Level::State::LastStageFinishing) break;
        LevelStage* stage = level->CurrentLevelStage().Value();
        const LevelBehaviourState stageState = stage ? stage->CurrentState().Value() : LevelBehaviourState::None;
        // Either a new stage or a new state of the same stage is progress and restarts the
        // standstill clock.
        if (IdOf(stage) != standingStage || stageState != standingState) {
            standingStage = IdOf(stage);
            standingState = stageState;
            standingSince = Now();
        }
        const std::string at = stage ? " at its " + EnumToString(stage->StageType()) + " stage" : "";
        if (Expired(since, levelTimeLimit)) {
            record.failure = "the level never finished" + at;
            break;
        }
        if (Expired(standingSince, stageTimeLimit)) {
            record.failure = "the level stood still" + at + " (" + EnumToString(stageState) + ")";
            break;
        }
        // A stage is played once, and only after it has Started; lastStage keeps a stage that
        // remains current from being played again.
        if (stage && IdOf(stage) != lastStage && stageState == LevelBehaviourState::Started) {
            lastStage = IdOf(stage);
            co_await PlayStage(stage, record);
            continue;
        }
        co_await engine::NextFrame{};
    }
}

// Plays one stage under two limits. With stageTimeLimit at 120, the driver is stopped after 120
// seconds and the next button tried, and after 240 seconds the level is marked as failed.
engine::Routine Autoplayer::PlayStage(LevelStage* stage, LevelRecord& record) {
    // The stage can be destroyed while this coroutine waits, so the loop looks at it through the
    // reference and ends when it is gone.
    engine::Ref<LevelStage> ref(stage);
    const LevelStageType kind = stage->StageType();
    std::unique_ptr<StageDriver> driver = StageDrivers::Make(kind);
    const bool own = driver != nullptr;
    if (!own) driver = std::make_unique<NextButtonStageDriver>();
    // A kind without a driver of its own is played by the next button driver and marked as skipped
    // in the line.
    record.stages.push_back(EnumToString(kind) + (own ? "" : " (skipped)"));
    const engine::RoutineHandle playing = StartCoroutine(driver->Play(*stage, _finger));
    const double since = Now();
    bool skipped = false;
    while (ref && ref->CurrentState().Value() == LevelBehaviourState::Started) {
        if (!skipped && Expired(since, stageTimeLimit)) {
            engine::Log::Warning("Autoplayer: " + EnumToString(kind) + " took too long; it is skipped");
            StopCoroutine(playing);
            _finger.Release();
            skipped = true;
            record.stages.back() += " (timed out)";
            // The button is tapped once, and only if it is ready; the loop then waits for the
            // stage to end by itself.
            if (NextButtonStageDriver::NextButtonReady()) co_await NextButtonStageDriver::TapNextButton(_finger);
            continue;
        }
        if (skipped && Expired(since, stageTimeLimit * 2.0f)) {
            record.failure = "the " + EnumToString(kind) + " stage went on after it was skipped";
            break;
        }
        co_await engine::NextFrame{};
    }
    // The driver is a local object that its Play coroutine works on, so that coroutine has to stop
    // before this method returns and destroys it.
    StopCoroutine(playing);
    _finger.Release();
}

// Builds the line and counts the level, but writes nothing; Flush does that once the notes are
// complete. It must run once per record, or levels and failures are counted twice.
void Autoplayer::Format(LevelRecord& record) {
    std::vector<std::string> ratings;
    std::string complaint = "none";
    if (const Level* level = record.level.Get()) {
        if (const LevelStageRatingController* controller = level->RatingController()) {
            for (const auto& rating : controller->LevelStageRatings()) {
                if (!rating) continue;
                // Both kinds of complaint are added up: two negative ratings and one unsuitable
                // ingredient read as "3 off", none as "ok".
                const size_t complaints = rating->NegativeRatingTypes().size() + rating->UnsuitableIngredients().size();
                ratings.push_back(EnumToString(rating->GetLevelStageType()) +
                                  (complaints == 0 ? std::string(" ok") : " " + std::to_string(complaints) + " off"));
            }
            LevelStageNegativeRatingType type = LevelStageNegativeRatingType::None;
            LevelStageRating* worst = nullptr;
            // The call fills both variables. The stage is named only when one is given, since
            // worst can stay null.
            if (controller->TryGetNegativeInfo(type, worst))
                complaint = EnumToString(type) + (worst ? " at " + EnumToString(worst->GetLevelStageType()) : "");
        }
    }
    const Restaurant* director = Director();
    const LevelOutcome* outcome = director ? director->LastOutcome() : nullptr;
    // A level given up was never paid: the last outcome is an earlier one's.
    const bool paid = outcome && outcome->played && record.playable && record.level && record.failure.empty();
    std::string line = "level " + std::to_string(record.levelNumber) + " | customer " + record.customer +
                       " | recipe " + record.recipe + " | stages " +
                       (record.playable ? Join(record.stages, "none") : std::string("none (not playable)")) +
                       " | ratings " + Join(ratings, "-") + " | complaint " + complaint + " | coins +" +
                       std::to_string(paid ? outcome->coins : 0) + " | reaction " +
                       EnumToString(paid ? outcome->reaction : CustomerReactionType::None);
    if (!record.failure.empty()) {
        line += " | gave up: " + record.failure;
        ++_failures;
        engine::Log::Error("Autoplayer: level " + std::to_string(record.levelNumber) + ": " + record.failure);
    }
    record.line = line;
    // This lowers LevelsLeft, which switches BetweenLevels to its closing rules after the last
    // level.
    ++_levelsPlayed;
}

// Can be called at any time: it does nothing without a record, before Format has made the line, or
// after the line was written.
void Autoplayer::Flush() {
    if (!_record || _record->written || _record->line.empty()) return;
    _record->written = true;
    std::string line = _record->line;
    for (const std::string& note : _record->notes) line += " | " + note;
    Emit(line);
}

void Autoplayer::Emit(const std::string& line) {
    // The line is stored before the callback runs, so a receiver that reads Lines() already finds
    // it there.
    _lines.push_back(line);
    if (onLine) onLine(line);
}

}  // namespace kitchen
