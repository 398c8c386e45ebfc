#pragma once

#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The base of the level and day result screens, and the day result's way
// on to the next day.
class ResultScreen : public CustomUI::Screen {
public:
    // Set when a day result screen led to the next level; the restaurant loop
    // reads it and clears it when the hub view closes.
    static inline bool IsDayResultScreenShown = false;

    // Leaves a day result for the first level of the next day: the
    // interstitial when asked (nothing waits for it), then the next level;
    // a boss day comes behind the boss transition, which covers the level
    // being dropped and the camera going back to the line. Without a boss
    // day the hub follows when the settings ask for it.
    void CreateNextLevel(bool showInterstitial);

protected:
    // The game's next level, or a warning when there is no game.
    static void NextLevel();

    // Derived screens that override these call the base: first when
    // waking, last when destroyed.
    void Awake() override {}
    void OnDestroy() override {}
};

}  // namespace kitchen
