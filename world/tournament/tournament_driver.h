#pragma once

#include <functional>
#include <string>

#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"

namespace kitchen {

class CustomerScreen;

// The order screen's tournament button: the newer layout's main button of
// the tournament kind; null while that layout is off or has none.
engine::Button* OrderScreenTournamentButton(const CustomerScreen& screen);

// The autoplayer's visit to the tournament, for the order screen's driver:
// taps the screen's tournament button, waits for the podium, looks at it a
// moment, notes the player's rating and position ("tournament rating R
// position P") and taps the podium's close button, ending once the order
// screen is back. A screen without the button, or a podium that never comes
// (none covers the position), ends the visit with nothing noted. Every wait
// is bounded in game frames.
engine::Routine VisitTournament(AutoplayFinger& finger, engine::Ref<CustomerScreen> orderScreen,
                                std::function<void(const std::string&)> note);

}  // namespace kitchen
