#pragma once

#include <string>

#include "engine/core/event.h"

namespace kitchen::MTweens {

// Bit flags: in which playing direction a tween event fires.
enum class ExecuteFlag : int { Forward = 2, Backward = 4 };
inline int operator|(ExecuteFlag a, ExecuteFlag b) { return static_cast<int>(a) | static_cast<int>(b); }
inline bool HasFlag(int flags, ExecuteFlag f) { return (flags & static_cast<int>(f)) != 0; }

// One named moment of a tween.
class TweenEvent {
public:
    // Raised with the event name after currentEvent.
    engine::Action<const std::string&> OnExecute;
    std::string eventName;
    float time = 0.0f;  // seconds from the tween's start
    float relativeTime = 0.0f;
    int executeFlag = ExecuteFlag::Forward | ExecuteFlag::Backward;
    bool executeForever = true;
    int loopsCount = 1;
    engine::Event<> currentEvent;
    int currentLoop = 0;

    // Records the loop number, logs, then raises currentEvent and OnExecute.
    void Execute(int loopCount);
    void SetLoop(int loop) { currentLoop = loop; }
    void Reset() { currentLoop = 0; }
};

}  // namespace kitchen::MTweens
