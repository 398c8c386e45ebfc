#include "foundation/utilities/loop_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/util/log.h"

namespace kitchen {
namespace {

// Nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

std::unique_ptr<LoopTimer> LoopTimer::Create(float maxTime, bool isLoop) {
    if (maxTime < 0.0f || std::isnan(maxTime)) {
        engine::Log::Error("Create Timer ERROR : maxTime < 0!!!");
        return nullptr;
    }
    return std::make_unique<LoopTimer>(maxTime, isLoop);
}

LoopTimer::LoopTimer(float maxTime_, bool isLoop_) : maxTime(maxTime_), isLoop(isLoop_) {}

void LoopTimer::Start() {
    if (isStarted) return;
    isFinished = false;
    isStarted = true;
    isPaused = false;
    currentTimer = 0.0f;
}

void LoopTimer::Pause() {
    if (isStarted && !isFinished) isPaused = true;
}

void LoopTimer::Resume() {
    if (isStarted && !isFinished) isPaused = false;
}

void LoopTimer::Stop() {
    if (!isStarted || isFinished) return;
    isStarted = false;
    isPaused = false;
    isFinished = true;
    currentTimer = 0.0f;
}

void LoopTimer::LoopUpdate(float deltaTime) {
    if (!isStarted || isPaused || isFinished) return;
    currentTimer += deltaTime;
    // A period of 0 or less (or not a number) would count without end.
    if (!(maxTime > 0.0f)) return;
    if (!(currentTimer > maxTime * static_cast<float>(loopCount + 1))) return;
    const double periods = RoundHalfEven(static_cast<double>(currentTimer / maxTime));
    const int32_t newCount = periods >= static_cast<double>(std::numeric_limits<int32_t>::max())
                                 ? std::numeric_limits<int32_t>::max()
                                 : static_cast<int32_t>(periods);
    for (int32_t i = loopCount; i < newCount; ++i) OnFinished.Invoke(*this);
    loopCount = newCount;
}

void LoopTimer::SetMaxTime(float value) {
    if (value < 0.0f) return;
    maxTime = value;
}

float LoopTimer::CurrentT() const {
    if (!(maxTime > 0.0f)) return 0.0f;
    return Clamp01(currentTimer / maxTime);
}

float LoopTimer::LoopCurrentT() const {
    if (!(maxTime > 0.0f)) return 0.0f;
    return Clamp01((currentTimer - maxTime * std::floor(currentTimer / maxTime)) / maxTime);
}

std::string LoopTimer::GetTimeHHMMSS(float seconds) {
    const auto part = [](double v) { return static_cast<int>(std::clamp(std::floor(v), 0.0, 60.0)); };
    const double s = seconds;
    const int hours = part(s / 3600.0);
    const int minutes = part(std::fmod(s / 60.0, 60.0));
    const int secs = part(std::fmod(s, 60.0));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", hours, minutes, secs);
    return buffer;
}

}  // namespace kitchen
