#pragma once

#include <functional>
#include <string>

#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/routine.h"

namespace kitchen {

class DayResultScreenBase;

// Plays a day result as a player would, only through taps: once its
// buttons have come it takes the ad (when a claim is offered and choose(2)
// draws 0) or No, falls back to No when the ad is declined, and once the
// pay has landed writes the day's line: day, reactions, earned, choice,
// credit and balance.
engine::Routine PlayDayResult(DayResultScreenBase& shown, AutoplayFinger& finger, std::function<int(int)> choose,
                              std::function<void(const std::string&)> write);

}  // namespace kitchen
