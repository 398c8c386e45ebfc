/*
 * Gathers the registration of the screen and popup drivers into one function, which calls the
 * register function of each driver header in turn and keeps no state of its own.
 */
#include "content/screen_drivers.h"

#include "economy/popups/shop_popup_driver.h"
#include "economy/popups/wardrobe_popup_driver.h"
#include "screens/menu/customer_screen_driver.h"
#include "screens/results/day_result_driver.h"
#include "screens/menu/surprise_box_popup_driver.h"
#include "screens/results/default_result_screen_driver.h"
#include "screens/rewards/get_ingredient_screen_driver.h"
#include "screens/rewards/reward_customer_screen_driver.h"
#include "screens/rewards/reward_ingredients_screen_driver.h"
#include "world/content/content_unlock_driver.h"
#include "world/hubs/hub_screen_driver.h"
#include "world/hubs/new_location_screen_driver.h"
#include "world/showdown/boss_screen_drivers.h"

namespace kitchen {

// One line per screen or popup: Register<Name>ScreenDriver(), declared in the
// driver header beside the screen.
void RegisterAllScreenDrivers() {
    // Nothing here guards against a second call: running this function twice runs each
    // registration twice. A new driver needs both its include above and its call here.
    RegisterCustomerScreenScreenDriver();
    RegisterDefaultResultScreenDriver();
    RegisterSurpriseBoxPopupScreenDriver();
    RegisterDayResultScreenDriver();
    RegisterRewardCustomerScreenDriver();
    RegisterRewardIngredientsScreenDriver();
    RegisterGetIngredientScreenDriver();
    // One call covers the boss screens' drivers together, an exception to the one line per screen.
    RegisterBossScreenDrivers();
    RegisterNewLocationScreenDriver();
    RegisterShopScreenDriver();
    RegisterWardrobeScreenDriver();
    RegisterHubScreenDriver();
    RegisterContentUnlockScreenDriver();
}

}  // namespace kitchen
