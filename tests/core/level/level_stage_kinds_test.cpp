/*
 * Pins down the numbers and names of the stage kinds and life states, and the table that describes
 * the stage kinds. The enum tests spell out each number, so a shifted or renamed member fails
 * here. The table tests then check two things: that rows and enum members line up one to one with
 * a lookup that returns the row itself, and that sampled rows carry the expected class, subsystem,
 * plug-in and place.
 */
#include "core/level/level_stage_kinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_behaviour_state.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(StageKinds, StageTypesHaveTheirNumbers) {
    using T = LevelStageType;
    // The numbers are not contiguous: they jump from 4 to 10, from 10 to 20 and from 39 to 50. A
    // new member needs an explicit number so that those after it do not move.
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::DragObjects, 1, "DragObjects"},
        {T::CutObjects, 2, "CutObjects"},
        {T::CleanTable, 3, "CleanTable"},
        {T::Grill, 4, "Grill"},
        {T::PutOnPlate, 10, "PutOnPlate"},
        {T::CuttingBoardStage, 20, "CuttingBoardStage"},
        {T::FryingPanStage, 21, "FryingPanStage"},
        {T::PlateStage, 22, "PlateStage"},
        {T::BlenderStage, 23, "BlenderStage"},
        {T::Glass, 24, "Glass"},
        {T::Bowl, 25, "Bowl"},
        {T::Fridge, 26, "Fridge"},
        {T::Dough, 27, "Dough"},
        {T::Baker, 28, "Baker"},
        {T::PiePlate, 29, "PiePlate"},
        {T::Wafflemaker, 30, "Wafflemaker"},
        {T::WafflePlate, 31, "WafflePlate"},
        {T::HotDishDecoration, 32, "HotDishDecoration"},
        {T::DrinkDecoration, 33, "DrinkDecoration"},
        {T::SaladDecoration, 34, "SaladDecoration"},
        {T::PieDecoration, 35, "PieDecoration"},
        {T::WaffleDecoration, 36, "WaffleDecoration"},
        {T::RotatingBallDecoration, 37, "RotatingBallDecoration"},
        {T::BeadSort, 38, "BeadSort"},
        {T::KebabDecoration, 39, "KebabDecoration"},
        {T::Drink, 50, "Drink"},
        {T::Clean, 51, "Clean"},
        {T::RotatingBall, 52, "RotatingBall"},
        {T::IceCream, 53, "IceCream"},
        {T::Skewer, 54, "Skewer"},
        {T::SkewerBreading, 55, "SkewerBreading"},
        {T::SkewerRoasting, 56, "SkewerRoasting"},
        {T::SkewerPlate, 57, "SkewerPlate"},
        {T::PopcornCooking, 58, "PopcornCooking"},
        {T::PopcornServing, 59, "PopcornServing"},
    });
}

TEST(StageKinds, LifeStatesHaveTheirNumbers) {
    using T = LevelBehaviourState;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Starting, 1, "Starting"},
        {T::Started, 2, "Started"},
        {T::Finishing, 3, "Finishing"},
        {T::Finished, 4, "Finished"},
    });
}

TEST(StageKinds, TableHasOneRowPerKindInOrder) {
    const auto kinds = LevelStageKinds();
    const auto& members = EnumMembers<LevelStageType>();
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(kinds.size(), std::size(members));
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i].type, members[i].value);
        // Compares addresses, so the lookup has to return a pointer into the table and not to a
        // copy of the row.
        EXPECT_EQ(FindLevelStageKind(members[i].value), &kinds[i]);
    }
    // These numbers lie at the edges of the gaps and just past the last member, 59. A lookup that
    // used the number as a row index would fail here: row 5 exists and belongs to PutOnPlate,
    // whose number is 10.
    for (int gap : {5, 9, 11, 19, 40, 49, 60})
        EXPECT_EQ(FindLevelStageKind(static_cast<LevelStageType>(gap)), nullptr);
}

std::string Text(const char* s) {
    return s ? std::string(s) : std::string("<none>");
}

// Expected contents of one table row. A null pointer means the row must have no such value, which
// is not the same as an empty string.
struct KindRow {
    LevelStageType type;
    const char* stageClass;
    int subsystem;
    const char* uiPlugin;
    const char* place;
};

// A sample over the table's kinds of rows: no station, each subsystem, a
// null place, the ice cream's empty place and the places shared by kinds.
TEST(StageKinds, RowsNameTheirClassesPlugInsAndPlaces) {
    using T = LevelStageType;
    // BeadSort is expected to share the Baker's place, so a place does not identify a kind.
    // IceCream expects an empty place where Skewer expects a null one, and Text makes the two
    // differ.
    const KindRow rows[] = {
        {T::None, nullptr, 0, nullptr, nullptr},
        {T::DragObjects, nullptr, 0, "UIDragObjectsLevelStage", nullptr},
        {T::PutOnPlate, nullptr, 0, nullptr, nullptr},
        {T::CuttingBoardStage, "CuttingBoardLevelStage", 3, "UICuttingBoardLevelStage",
         "ad_interstitial_cutting_board_stage_completed"},
        {T::Fridge, "FridgeLevelStage", 3, "UIFridgeLevelStage", "ad_interstitial_fridge_stage_completed"},
        {T::FryingPanStage, "FryingPanLevelStage", 4, "UIFryingPanLevelStage",
         "ad_interstitial_frying_pan_completed"},
        {T::Baker, "BakerLevelStage", 4, "UIBakerLevelStage", "ad_interstitial_baker_stage_completed"},
        {T::BeadSort, "BeadSortLevelStage", 5, "UIBeadSortLevelStage",
         "ad_interstitial_baker_stage_completed"},
        {T::PlateStage, "PlateLevelStage", 5, "UIPlateLevelStage", nullptr},
        {T::DrinkDecoration, "DrinkDecorationLevelStage", 5, "UIDrinkDecorationLevelStage",
         "ad_interstitial_decoration_stage_completed"},
        {T::RotatingBallDecoration, "RotatingBallDecorationLevelStage", 5,
         "UIRotatingBallDecorationLevelStage", "ad_interstitial_ice_cream_decoration_stage_completed"},
        {T::IceCream, "IceCreamLevelStage", 5, "UIIceCreamLevelStage", ""},
        {T::Skewer, "SkewerLevelStage", 5, nullptr, nullptr},
        {T::PopcornServing, "PopcornServingLevelStage", 5, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumToString(row.type));
        const LevelStageKind* kind = FindLevelStageKind(row.type);
        // Stops before the fields are read through a null pointer.
        ASSERT_NE(kind, nullptr);
        // Both sides go through Text because comparing the bare char pointers would compare
        // addresses instead of characters.
        EXPECT_EQ(Text(kind->stageClass), Text(row.stageClass));
        EXPECT_EQ(kind->subsystem, row.subsystem);
        EXPECT_EQ(Text(kind->uiPlugin), Text(row.uiPlugin));
        EXPECT_EQ(Text(kind->interstitialPlace), Text(row.place));
    }
}

}  // namespace
}  // namespace kitchen
