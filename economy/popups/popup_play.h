#pragma once

#include <functional>
#include <string>

#include "core/level/autoplay/autoplay_finger.h"
#include "economy/popups/shop_popup.h"
#include "economy/popups/wardrobe_popup.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace kitchen {

class AutoplayContext;

// What the autoplayer's popup routines are given: the finger they tap with,
// where they write what they did, and the run's seeded choice of 0..count-1.
struct PopupPlayer {
    AutoplayFinger* finger = nullptr;
    std::function<void(const std::string&)> note;
    std::function<int(int)> choose;
};

// A player's visit to the shop, through touches only: a tab picked by the
// player's choice, the roulette when the balance pays for it, else the
// equip of another open item, then the close. Ends when it has tapped close
// or the popup is gone; every wait is bounded.
engine::Routine PlayShop(engine::Ref<ShopPopup> popup, PopupPlayer player);
// A visit to the wardrobe: a tab picked by choice, a closed skin tried on,
// bought with a second tap when it can be paid (or for an ad), then the close.
engine::Routine PlayWardrobe(engine::Ref<WardrobePopup> popup, PopupPlayer player);
// The player of a run's driver: its finger, its notes and its seeded choice.
PopupPlayer PopupPlayerOf(AutoplayContext& context);

}  // namespace kitchen
