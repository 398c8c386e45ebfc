/*
 * Gathers the registration steps of the content modules behind one call. The functions run one
 * after another in a fixed order, take no arguments and hand nothing back, so whatever they set up
 * lives outside this code. A module whose function is not called in this list gets nothing
 * registered through RegisterAll.
 */
#include "content/register_all.h"

#include "content/bead_sort_templates.h"
#include "content/best_prize_templates.h"
#include "content/blender_templates.h"
#include "content/customer_art.h"
#include "content/content_room_templates.h"
#include "content/cutting_stage_templates.h"
#include "content/day_result_templates.h"
#include "content/decoration_templates.h"
#include "content/dough_templates.h"
#include "content/drink_templates.h"
#include "content/fridge_templates.h"
#include "content/ice_cream_templates.h"
#include "content/frying_pan_templates.h"
#include "content/hub_art.h"
#include "content/hub_screen_templates.h"
#include "content/ingredient_templates.h"
#include "content/kitchen_art.h"
#include "content/level_templates.h"
#include "content/menu_templates.h"
#include "content/oven_templates.h"
#include "content/result_screen_templates.h"
#include "content/reward_screen_templates.h"
#include "content/shop_templates.h"
#include "content/showdown_templates.h"
#include "content/tableware_templates.h"
#include "content/tournament_templates.h"
#include "content/ui_templates.h"
#include "content/vessel_stage_templates.h"
#include "content/waffle_maker_templates.h"
#include "content/popcorn_templates.h"
#include "content/skewer_templates.h"

namespace kitchen::content {

// There is no run-once flag here: a second call repeats the whole list, so calling this twice is
// as harmless as the functions in it are. A function added to the list has to bear being run again
// as well.
void RegisterAll() {
    RegisterUiTemplates();
    RegisterShopTemplates();
    RegisterWardrobeTemplates();
    RegisterMenuTemplates();
    RegisterDayResultTemplates();
    RegisterIngredientTemplates();
    RegisterFridgeTemplates();
    RegisterLevelTemplates();
    RegisterTablewareTemplates();
    RegisterKitchenArt();
    RegisterVesselStageTemplates();
    RegisterCustomerArt();
    RegisterCookArt();
    RegisterRewardScreenTemplates();
    // Ties the result screen, the surprise box popup and the smaller pieces they load to their
    // asset paths.
    RegisterResultScreenTemplates();
    RegisterShowdownTemplates();
    RegisterFryingPanTemplates();
    RegisterCuttingStageTemplates();
    RegisterSkewerStageTemplates();
    RegisterPopcornStageTemplates();
    RegisterDoughTemplates();
    RegisterWaffleMakerTemplates();
    RegisterHubArt();
    RegisterBlenderTemplates();
    RegisterOvenTemplates();
    RegisterIceCreamTemplates();
    RegisterDrinkTemplates();
    RegisterBeadSortTemplates();
    RegisterDecorationTemplates();
    RegisterTournamentTemplates();
    RegisterBestPrizeTemplates();
    RegisterHubScreenTemplates();
    RegisterContentRoomTemplates();
}

}  // namespace kitchen::content
