#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_driver.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kitchen {

class Level;
class LevelStage;

// Plays the running game without a person, only through touches: taps the
// order screen's start button, plays each stage of the level with the
// driver of its kind (a kind without one is skipped with the next button),
// and taps through the result screen to the next customer. It writes one
// line per level. Every wait has a bound in game time: a stuck level is
// reported, dropped and the next order asked for, so the run goes on; when
// the game brings no order after that, the run ends.
class Autoplayer : public engine::Component {
public:
    // Levels to play; the run ends after them.
    int levels = 1;
    // Game seconds a stage may take before the run skips it, and a level
    // before the run gives it up.
    float stageTimeLimit = 120.0f;
    float levelTimeLimit = 900.0f;
    // Receives each line as it is written; none keeps them only in Lines().
    std::function<void(const std::string&)> onLine;

    bool IsDone() const { return _done; }
    int LevelsPlayed() const { return static_cast<int>(_lines.size()); }
    const std::vector<std::string>& Lines() const { return _lines; }
    // Levels given up because a wait ran out.
    int Failures() const { return _failures; }

protected:
    void Start() override;

private:
    struct LevelRecord;

    engine::Routine Run();
    engine::Routine PlayLevel();
    engine::Routine StartOrder(bool& started);
    engine::Routine PlayStages(LevelRecord& record);
    engine::Routine PlayStage(LevelStage* stage, LevelRecord& record);
    engine::Routine LeaveResult(LevelRecord& record);
    // Writes the showdown into the line, then restarts or goes on to the new location.
    engine::Routine LeaveShowdown(LevelRecord& record);
    // Reports the level, drops it and asks for the next order; the run ends
    // when none comes.
    engine::Routine GiveUp(LevelRecord& record);
    void Write(const LevelRecord& record);

    AutoplayFinger _finger{0};
    std::vector<std::string> _lines;
    int _failures = 0;
    bool _stuck = false;
    bool _done = false;
};

}  // namespace kitchen
