#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace kitchen {

// A timer advanced by hand that counts its periods and reports each one
// through OnFinished. It keeps counting until stopped; isLoop is kept for
// the owner and never consulted here.
class LoopTimer {
public:
    // None, with an error, for a negative or not-a-number maxTime.
    static std::unique_ptr<LoopTimer> Create(float maxTime, bool isLoop);
    // A stopped timer.
    LoopTimer(float maxTime, bool isLoop);

    engine::Action<LoopTimer&> OnFinished;

    void Start();
    void Pause();
    void Resume();
    void Stop();
    // Advances a started, running timer; a period of 0 or less counts none.
    void LoopUpdate(float deltaTime);

    float MaxTime() const { return maxTime; }
    // Negative values are ignored.
    void SetMaxTime(float value);
    bool IsLoop() const { return isLoop; }
    float CurrentTime() const { return currentTimer; }
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }
    bool IsFinished() const { return isFinished; }
    int32_t LoopCount() const { return loopCount; }
    // Elapsed share of one period, 0..1.
    float CurrentT() const;
    // Position within the current period, 0..1.
    float LoopCurrentT() const;

    // "HH:MM:SS" of whole hours, minutes and seconds, each clamped to 0..60.
    static std::string GetTimeHHMMSS(float seconds);

private:
    float maxTime = 0.0f;
    float currentTimer = 0.0f;
    bool isStarted = false;
    bool isPaused = false;
    bool isFinished = true;
    bool isLoop = false;
    int32_t loopCount = 0;
};

}  // namespace kitchen
