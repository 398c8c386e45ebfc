#pragma once

#include <functional>
#include <string>

#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/ui/screens/screen.h"

namespace kitchen {

// How the autoplayer plays the prize and ingredient customers' screens, only
// through taps: the free card, then the others while an ad is ready; on the
// ingredient screen what it can pay, the ad offers and the coin ad by its
// policy; on the pick screen one free pick and the rest by ad; then it
// closes (or waits for the screen to close itself) and writes one line:
// screen, rewards, charges and credits. Started again on the same screen, it
// reads the screen's state and goes on from there.
struct RewardScreenAutoplay {
    AutoplayFinger& finger;
    // Draws 0..count-1 for a choice, from the run's seeded generator.
    std::function<int(int)> choose;
    std::function<void(const std::string&)> write;

    static bool IsRewardScreen(const CustomUI::Screen& screen);
    // The screen has been closed and hands over to the next order.
    static bool HasLeft(const CustomUI::Screen& screen);
    static engine::Routine Play(engine::Ref<CustomUI::Screen> screen, RewardScreenAutoplay& policy);
};

}  // namespace kitchen
