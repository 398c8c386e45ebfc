#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen::CustomUI {

// The full-screen screens, one shown at a time.
KITCHEN_NAMED_ENUM(ScreenType, int32_t,
    (None, 0),
    (GameScreen, 1),
    (Shop, 2),
    (SecondChance, 3),
    (DefaultResultScreen, 4),
    (DefaultResultScreenFail, 5),
    (PrizeMachine, 10),
    (ShopBox, 11),
    (LoseScreen, 12),
    (CustomerScreen, 13),
    (ContentUnlockScreen, 14),
    (DayResult, 15),
    (Hub, 16),
    (RewardCustomer, 17),
    (RewardIngredientsScreen, 18),
    (GetIngredientScreen, 19),
    (DayResultEvent, 20),
    (BossCustomer, 21),
    (BossCustomerResult, 22),
    (NewLocation, 23),
    (ShowdownStart, 24),
);

// The full-screen covers played around scene changes.
KITCHEN_NAMED_ENUM(TransitionType, int32_t,
    (None, 0),
    (Fade, 1),
    (Boss, 2),
);

}  // namespace kitchen::CustomUI
