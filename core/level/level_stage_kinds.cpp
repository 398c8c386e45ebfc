/*
 * Keeps the fixed table that ties each stage type to its class, subsystem, UI plug-in and
 * interstitial place, and looks rows up by type. LevelStage asks it for the place when a stage
 * finishes, so a change to a row's last column changes which ad that stage requests. The table is
 * constant and lives as long as the program, so the pointers and the span handed out stay valid
 * and callers own nothing.
 */
#include "core/level/level_stage_kinds.h"

namespace kitchen {

namespace {

// Values are matched to the members of LevelStageKind by position. Three of them are plain
// strings, so swapping two in a row still compiles. The first six rows have no stage class and
// subsystem 0; every later row has both. A class can come without a UI plug-in, as for Skewer,
// SkewerPlate and PopcornServing. Places need not be unique: six decoration kinds share one.
constexpr LevelStageKind kKinds[] = {
    {LevelStageType::None, nullptr, 0, nullptr, nullptr},
    {LevelStageType::DragObjects, nullptr, 0, "UIDragObjectsLevelStage", nullptr},
    {LevelStageType::CutObjects, nullptr, 0, nullptr, nullptr},
    {LevelStageType::CleanTable, nullptr, 0, nullptr, nullptr},
    {LevelStageType::Grill, nullptr, 0, nullptr, nullptr},
    {LevelStageType::PutOnPlate, nullptr, 0, nullptr, nullptr},
    {LevelStageType::CuttingBoardStage, "CuttingBoardLevelStage", 3, "UICuttingBoardLevelStage",
     "ad_interstitial_cutting_board_stage_completed"},
    {LevelStageType::FryingPanStage, "FryingPanLevelStage", 4, "UIFryingPanLevelStage",
     "ad_interstitial_frying_pan_completed"},
    {LevelStageType::PlateStage, "PlateLevelStage", 5, "UIPlateLevelStage", nullptr},
    {LevelStageType::BlenderStage, "BlenderLevelStage", 4, "UIBlenderLevelStage",
     "ad_interstitial_blender_stage_completed"},
    {LevelStageType::Glass, "GlassLevelStage", 5, "UIGlassLevelStage", nullptr},
    {LevelStageType::Bowl, "BowlLevelStage", 5, "UIBowlLevelStage", nullptr},
    {LevelStageType::Fridge, "FridgeLevelStage", 3, "UIFridgeLevelStage",
     "ad_interstitial_fridge_stage_completed"},
    {LevelStageType::Dough, "DoughLevelStage", 4, "UIDoughLevelStage",
     "ad_interstitial_dough_stage_completed"},
    {LevelStageType::Baker, "BakerLevelStage", 4, "UIBakerLevelStage",
     "ad_interstitial_baker_stage_completed"},
    {LevelStageType::PiePlate, "PiePlateLevelStage", 5, "UIPiePlateLevelStage", nullptr},
    {LevelStageType::Wafflemaker, "WafflemakerLevelStage", 4, "UIWafflemakerLevelStage",
     "ad_interstitial_wafflemaker_stage_completed"},
    {LevelStageType::WafflePlate, "WafflePlateLevelStage", 5, "UIWafflePlateLevelStage", nullptr},
    {LevelStageType::HotDishDecoration, "HotDishDecorationLevelStage", 5, "UIHotDishDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::DrinkDecoration, "DrinkDecorationLevelStage", 5, "UIDrinkDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::SaladDecoration, "SaladDecorationLevelStage", 5, "UISaladDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::PieDecoration, "PieDecorationLevelStage", 5, "UIPieDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::WaffleDecoration, "WaffleDecorationLevelStage", 5, "UIWaffleDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::RotatingBallDecoration, "RotatingBallDecorationLevelStage", 5,
     "UIRotatingBallDecorationLevelStage", "ad_interstitial_ice_cream_decoration_stage_completed"},
    {LevelStageType::BeadSort, "BeadSortLevelStage", 5, "UIBeadSortLevelStage",
     "ad_interstitial_baker_stage_completed"},
    {LevelStageType::KebabDecoration, "KebabDecorationLevelStage", 5, "UIKebabDecorationLevelStage",
     "ad_interstitial_decoration_stage_completed"},
    {LevelStageType::Drink, "DrinkLevelStage", 5, "UIDrinkLevelStage", nullptr},
    {LevelStageType::Clean, "CleanLevelStage", 5, "UICleanLevelStage", nullptr},
    {LevelStageType::RotatingBall, "RotatingBallLevelStage", 5, "UIRotatingBallLevelStage",
     "ad_interstitial_ice_cream_rolling_stage_completed"},
    {LevelStageType::IceCream, "IceCreamLevelStage", 5, "UIIceCreamLevelStage", ""},
    {LevelStageType::Skewer, "SkewerLevelStage", 5, nullptr, nullptr},
    {LevelStageType::SkewerBreading, "SkewerBreadingLevelStage", 5, "UISkewerBreadingLevelStage",
     "ad_interstitial_skewer_breading_stage_completed"},
    {LevelStageType::SkewerRoasting, "SkewerRoastingLevelStage", 5, "UISkewerRoastingLevelStage",
     "ad_interstitial_skewer_roasting_stage_completed"},
    {LevelStageType::SkewerPlate, "SkewerPlateLevelStage", 5, nullptr, nullptr},
    {LevelStageType::PopcornCooking, "PopcornCookingLevelStage", 5, "UIPopcornCookingLevelStage",
     "ad_interstitial_popcorn_cooking_stage_completed"},
    {LevelStageType::PopcornServing, "PopcornServingLevelStage", 5, nullptr, nullptr},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere.
std::span<const LevelStageKind> LevelStageKinds() {
    return kKinds;
}

// Compares types row by row instead of using the type as an index, so the result does not depend
// on the enumeration's numbers. FryingPanStage, for example, matches at the eighth row and gives
// subsystem 4. If a type were listed twice, the first row would win.
const LevelStageKind* FindLevelStageKind(LevelStageType type) {
    // Iterating by reference matters: the returned address must point into the table, not at a
    // loop copy.
    for (const auto& kind : kKinds)
        if (kind.type == type) return &kind;
    // Callers have to test for null, as LevelStage::InterstitialPlace does.
    return nullptr;
}

}  // namespace kitchen
