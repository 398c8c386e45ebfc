#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {
class ShopItemBase;
}

namespace kitchen::reward_screens {

// Asks the restaurant for the order of the next customer; false, with a
// warning, when there is none.
bool ShowOrderCustomer(const char* screen);

// After delay, the customer at the counter (if any) is glad; the timer ends
// with owner.
void PlayCustomerReaction(engine::Component& owner, float delay);

// The analytics "slot_on_screen" event: {"slotsOnScreen":[...]}, then
// whether a rewarded ad is ready for the place.
void TrackSlotsOnScreen(const std::vector<std::string>& slots, const std::string& adPlace);

// Plays the animation forward (from its start when asked) and calls back
// once at its end state, removing every listener of that event first;
// without an animation calls back at once.
void PlayToEnd(MTweens::MTweenAnimation* animation, bool fromStart, std::function<void()> callback);

// "item_lose" for an item the player passed over: (open items of its type -
// 1, rewarded ? 1 : 2, its name, its type's name), only when some item of
// its type is open.
void TrackItemLose(const ShopItemBase* item, bool rewarded);

// The token one input lock holds by: its own component on the owner's
// object, so two locks of one screen never release each other, and the lock
// goes when the owner is destroyed (the lock drops dead holders).
class InputLockToken : public engine::Component {};

// One input lock: taken once, released once.
class InputLock {
public:
    void Take(engine::Component* owner);
    void Release();
    bool IsTaken() const { return static_cast<bool>(token); }

private:
    engine::Ref<InputLockToken> token;
};

}  // namespace kitchen::reward_screens
