#pragma once

#include <string>

namespace kitchen {

class AutoplayFinger;

// What the autoplayer's screen drivers get from the run: its finger, its
// output and a seeded choice, so a run with one seed plays the same way.
class AutoplayContext {
public:
    virtual ~AutoplayContext() = default;

    virtual AutoplayFinger& Finger() = 0;
    // Adds " | " and the text to the line of the current level: the one in
    // play or, once it has ended, the last until the next one begins.
    virtual void Note(const std::string& text) = 0;
    // A line of its own, written after the pending level line.
    virtual void Write(const std::string& line) = 0;
    // True the first time the key is asked in the run.
    virtual bool Once(const std::string& key) = 0;
    // 0 to count - 1 from the run's seeded generator; 0 when count < 2.
    virtual int Choose(int count) = 0;
    // Levels the run still plays; 0 after the last, when no detour is taken.
    virtual int LevelsLeft() const = 0;
};

}  // namespace kitchen
