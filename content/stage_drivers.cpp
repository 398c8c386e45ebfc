/*
 * Calls the stations' driver registrations one after another and then the one for the screens, so
 * that a single call sets up the lot. It keeps no state and no guard of its own: that a repeated
 * call is harmless rests on the functions it calls.
 */
#include "content/stage_drivers.h"

#include "content/screen_drivers.h"

#include "stations/cooking/blender/blender_stage_driver.h"
#include "stations/cooking/dough/dough_stage_driver.h"
#include "stations/cooking/frying_pan/frying_pan_stage_driver.h"
#include "stations/cooking/oven/baker_stage_driver.h"
#include "stations/cooking/waffle_maker/wafflemaker_stage_driver.h"
#include "stations/ingredients/cutting/cutting_stage_driver.h"
#include "stations/serving/decorations/decoration_stage_driver.h"
#include "stations/serving/decorations/drink_decoration_stage_driver.h"
#include "stations/ingredients/fridge/fridge_stage_driver.h"
#include "stations/serving/bead_sort/bead_sort_stage_driver.h"
#include "stations/serving/drink/drink_stage_driver.h"
#include "stations/serving/ice_cream/rotating_ball_stage_driver.h"
#include "stations/serving/vessels/vessel_stage_driver.h"
#include "stations/serving/popcorn/popcorn_stage_driver.h"
#include "stations/serving/skewer/skewer_stage_driver.h"

namespace kitchen {

// One line per station: Register<Station>StageDriver(), declared in the
// station's driver header beside its stage.
void RegisterAllStageDrivers() {
    // Including a station's header registers nothing by itself; a new station needs both its
    // include above and its call here.
    RegisterBlenderStageDriver();
    RegisterCuttingStageDriver();
    RegisterDecorationStageDriver();
    RegisterDrinkDecorationStageDriver();
    RegisterDoughStageDriver();
    RegisterFridgeStageDriver();
    RegisterFryingPanStageDriver();
    RegisterBakerStageDriver();
    RegisterIceCreamStageDriver();
    RegisterDrinkStageDriver();
    RegisterVesselStageDriver();
    RegisterSkewerStageDriver();
    RegisterPopcornStageDriver();
    RegisterWafflemakerStageDriver();
    RegisterBeadSortStageDriver();
    // Screen drivers have their own list behind this call, so a new screen's driver is added
    // there.
    RegisterAllScreenDrivers();
}

}  // namespace kitchen
