#pragma once

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace kitchen {

class AutoplayContext;

// Plays one kind of screen or popup between the levels as a player would,
// only through the context's finger. `shown` is the screen or the popup the
// driver was made for. The runner stops the routine once the screen is no
// longer shown or the popup closes, and starts a screen's driver again after
// a driven popup over it has closed: Play reads the screen's state and goes
// on from there. A driver keeps no raw pointer across frames.
class ScreenDriver {
public:
    virtual ~ScreenDriver() = default;
    virtual engine::Routine Play(engine::Component& shown, AutoplayContext& context) = 0;
};

}  // namespace kitchen
