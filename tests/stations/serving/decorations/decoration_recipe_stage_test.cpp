/*
 * Exercises a pie decoration recipe stage on its own, without a level: the tests fill the stage's
 * public lists and compare what its getters return. One path picks between a fixed list and a
 * seeded draw from a pool, the other lets an event's lists stand in for the usual default and
 * premium ones. The random pools left in place are the fallback wherever an event gives nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/recipes/stages/pie_decoration_recipe_stage.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using Type = PieDecorationType;
using Info = PieDecorationRecipeStage::EventDecorationsInfo;

class DecorationRecipeStageTest : public testing::EngineTest {};

TEST_F(DecorationRecipeStageTest, TheDrawnListRepeatsAndTheFixedListServesAnEmptyPool) {
    PieDecorationRecipeStage stage;
    stage.decorationTypes = {Type::Star};
    EXPECT_EQ(stage.DecorationTypes(), std::vector<Type>{Type::Star});
    stage.randomDecorationTypes = {Type::Berry, Type::Cream, Type::Ketchup, Type::Mayo};
    stage.randomDecorationCount = 2;
    const std::vector<Type> first = stage.DecorationTypes();
    // Moves the shared generator on between the two reads, so a second draw without reseeding
    // would be likely to differ.
    engine::Random::Range(0, 100);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(stage.DecorationTypes(), first) << "each read seeds the generator again";
}

TEST_F(DecorationRecipeStageTest, ACountAboveThePoolDrawsThePoolOnceWithAWarning) {
    PieDecorationRecipeStage stage;
    stage.randomDecorationTypes = {Type::Berry, Type::Cream};
    stage.randomDecorationCount = 5;
    engine::LogCapture log;
    std::vector<Type> got = stage.DecorationTypes();
    // The draw order is left open, so the result is sorted; five asked from a pool of two gives
    // both kinds once.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<Type>{Type::Berry, Type::Cream}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(DecorationRecipeStageTest, TheDaysEventReplacesOnlyTheListsItFills) {
    PieDecorationRecipeStage stage;
    stage.randomDecorationTypes = {Type::Berry};
    stage.randomPremiumDecorationTypes = {Type::Star};
    // Halloween appears twice: the expected Berry and Skull show that the first matching entry is
    // used alone, since Spider and Eye from the second are not merged in.
    stage.eventDecorationsInfos = {Info{DayEventType::Halloween, {}, {Type::Skull}},
                                   Info{DayEventType::Halloween, {Type::Spider}, {Type::Eye}},
                                   Info{DayEventType::SweetDay, {Type::Cream}, {}}};
    EXPECT_EQ(stage.GetPremiumDecorationTypes(DayEventType::Halloween), std::vector<Type>{Type::Star})
        << "ignored unless asked for";
    stage.useSpecialDecorationsAtEvent = true;
    struct Case {
        DayEventType day;
        std::vector<Type> defaults;
        std::vector<Type> premiums;
    };
    const Case cases[] = {{DayEventType::Halloween, {Type::Berry}, {Type::Skull}},
                          {DayEventType::SweetDay, {Type::Cream}, {Type::Star}},
                          {DayEventType::FishDay, {Type::Berry}, {Type::Star}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.day));
        EXPECT_EQ(stage.GetDefaultDecorationTypes(c.day), c.defaults);
        EXPECT_EQ(stage.GetPremiumDecorationTypes(c.day), c.premiums);
    }
}

}  // namespace
}  // namespace kitchen
