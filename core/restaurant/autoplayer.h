#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_driver.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kitchen {

class Level;
class LevelStage;
class ScreenDriver;

// Plays the running game without a person, only through touches. Between
// the levels it plays whatever screen or popup is up through the driver
// registered for its type (the order screen's taps start, the result
// screen's lead on); in a level it plays each stage with the driver of its
// kind (a kind without one is skipped with the next button). It writes one
// line per level. Every wait has a bound in game time: a stuck level is
// reported, dropped and the next order asked for, so the run goes on; when
// the game brings no order after that, the run ends.
class Autoplayer : public engine::Component {
public:
    // Levels to play; the run ends after them, once the next order is up.
    int levels = 1;
    // Seeds the drivers' choices (take an ad or not), not the game's draws.
    int seed = 0;
    // Game seconds a stage may take before the run skips it, and a level
    // (or the way to the next one) before the run gives it up.
    float stageTimeLimit = 120.0f;
    float levelTimeLimit = 900.0f;
    // Receives each line as it is written; none keeps them only in Lines().
    std::function<void(const std::string&)> onLine;

    Autoplayer();
    ~Autoplayer() override;

    bool IsDone() const { return _done; }
    int LevelsPlayed() const { return _levelsPlayed; }
    // The levels' lines and the drivers' own lines, in the order written.
    const std::vector<std::string>& Lines() const { return _lines; }
    // Levels given up because a wait ran out.
    int Failures() const { return _failures; }

protected:
    void Start() override;

private:
    struct LevelRecord;
    enum class Turn { LevelBegan, Unplayable, OrderUp, TimedOut };

    class Context : public AutoplayContext {
    public:
        explicit Context(Autoplayer& owner) : _owner(owner) {}
        AutoplayFinger& Finger() override { return _owner._finger; }
        void Note(const std::string& text) override;
        void Write(const std::string& line) override;
        bool Once(const std::string& key) override;
        int Choose(int count) override;
        int LevelsLeft() const override;

    private:
        Autoplayer& _owner;
    };

    engine::Routine Run();
    // Plays the screens and popups until a level begins, an order ends with
    // nothing to play, the run has played its levels and the next order is
    // up, or the wait runs out.
    engine::Routine BetweenLevels(Turn& turn);
    engine::Routine PlayStages(LevelRecord& record);
    engine::Routine PlayStage(LevelStage* stage, LevelRecord& record);
    // Reports the level, drops it and asks for the next order; the run ends
    // when none comes.
    engine::Routine GiveUp(LevelRecord& record);

    // One frame's look at the UI: starts or stops the drivers.
    void Drive();
    void StartDriver(std::unique_ptr<ScreenDriver> driver, engine::Component* shown, bool popup);
    void StopDriver();
    engine::Routine RunDriver(std::unique_ptr<ScreenDriver> driver, engine::Ref<engine::Component> shown, int token);

    LevelRecord NewRecord();
    bool OutcomeArrived();
    void Format(LevelRecord& record);
    void Flush();
    void Emit(const std::string& line);

    AutoplayFinger _finger{0};
    Context _context{*this};
    std::mt19937 _random;
    std::set<std::string> _once;
    std::vector<std::string> _lines;
    // The level in play, or the last until the next begins.
    std::unique_ptr<LevelRecord> _record;
    // Notes taken at an order before its level begins.
    std::vector<std::string> _upcoming;
    int _levelsPlayed = 0;
    int _failures = 0;
    bool _stuck = false;
    // Why the way to the last level was given up.
    std::string _stall;
    bool _done = false;

    // The level last played, and the outcomes of the director seen so far.
    int64_t _lastLevel = 0;
    int64_t _director = 0;
    int _outcomesSeen = 0;

    // The driver playing now, and the screen whose driver a popup broke off.
    struct Driving {
        engine::RoutineHandle handle;
        int64_t target = 0;
        bool popup = false;
        bool running = false;
        int token = 0;
    } _driving;
    int64_t _screenDriven = 0;
};

}  // namespace kitchen
