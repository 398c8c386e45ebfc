/*
 * Pins the number and name of each waffle kind, and checks that reading a pan timer description
 * from JSON changes just the fields that the text names.
 */
#include <gtest/gtest.h>

#include "engine/util/json.h"
#include "stations/cooking/grill/grillable.h"
#include "stations/cooking/kinds/pan_controller_strategy5_timer_desc.h"
#include "stations/cooking/kinds/timing_event_presets.h"
#include "stations/cooking/kinds/waffle_type.h"
#include "stations/cooking/blender/liquid_controller.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(CookingKinds, WaffleTypesHaveTheirNumbers) {
    using T = WaffleType;
    // The numbers are written out by hand, so moving or inserting an enumerator fails here even
    // when the code still compiles.
    ExpectEnumKinds<T>({{T::None, 0, "None"},
                        {T::Default, 1, "Default"},
                        {T::Cat, 2, "Cat"},
                        {T::Flower, 3, "Flower"},
                        {T::Heart, 4, "Heart"},
                        {T::Leaf, 5, "Leaf"}});
}

// The remote frying-pan strategy names the fields it changes; the others keep
// their defaults.
TEST(CookingKinds, PanTimerDescReadsByFieldName) {
    PanControllerStrategy5TimerDesc desc;
    // A failed parse ends the test here, because the comparisons below would then say nothing
    // about how the text was read.
    ASSERT_TRUE(engine::json::FromJson(R"({"generalDuration":4.5,"perfectConditionDuration":0.5})", desc));
    EXPECT_FLOAT_EQ(desc.generalDuration, 4.5f);
    EXPECT_FLOAT_EQ(desc.perfectConditionDuration, 0.5f);
    EXPECT_FLOAT_EQ(desc.perfectTimeDelay, 1.2f);
    EXPECT_FLOAT_EQ(desc.perfectTimeDuration, 0.6f);
    EXPECT_FLOAT_EQ(desc.increaseSpeedDamping, 10.0f);
}

}  // namespace
}  // namespace kitchen
