/*
 * Plays whole levels with a hot dish decoration stage and checks which decorations it offers,
 * where they lie on the plate and how it copes with missing setup. The fixture's Offer makes a
 * recipe stage from a default and a premium list, and Play runs it and hands back the live stage.
 * The desk type and the tutorial flag live in singletons, so they are set before Play. Tests that
 * play several levels destroy the old one and step a frame before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "tests/stations/serving/decorations/decoration_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using Type = HotDishDecorationType;

class DecorationChoiceTest : public testing::DecorationStageTest {
protected:
    // Counts the elements of the first list that belong to the group; a kind that occurs twice
    // counts twice.
    static int CountIn(const std::vector<IngredientType>& all, std::initializer_list<IngredientType> group) {
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](IngredientType t) {
            return std::find(group.begin(), group.end(), t) != group.end();
        }));
    }
};

TEST_F(DecorationChoiceTest, TheDefaultsFollowTheDeskAndTheTutorialAndOnePremiumIsOfferedLocked) {
    struct Case {
        DecorationDeskType desk;
        bool tutorial;
        int suitable;
        int unsuitable;
    };
    // The two counts add up to the desk's default places: 2 + 1 for the three-default desk, 1 + 1
    // for the two-default ones. In the tutorial the unsuitable place goes to a suitable kind,
    // giving 3 + 0 and 2 + 0.
    const Case cases[] = {{DecorationDeskType::ThreeDefaultOnePremium, false, 2, 1},
                          {DecorationDeskType::ThreeDefaultOnePremium, true, 3, 0},
                          {DecorationDeskType::TwoDefaultOnePremium, false, 1, 1},
                          {DecorationDeskType::TwoDefaultOnePremium, true, 2, 0},
                          {DecorationDeskType::DefaultPremiumDefault, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.desk) + (c.tutorial ? " in the tutorial" : ""));
        GameSettings::Instance()->decorationDeskType = c.desk;
        // The stored flag says the tutorial is over, so it is the inverse of the case's own flag.
        StatisticsManager::Instance()->WasDecorationTutorialShown() = !c.tutorial;
        HotDishDecorationLevelStage* stage =
            Play(Offer({Type::Olives, Type::Greens, Type::Salt, Type::Cherry, Type::Blueberry}, {Type::Bacon}));
        ASSERT_NE(stage, nullptr);
        std::vector<IngredientType> defaults, premiums;
        for (const BaseDecoration* d : stage->Decorations()) {
            (d->ValueType() == FoodDecorationValueType::Default ? defaults : premiums).push_back(d->IngredientType());
            // Defaults are owned from the start, while the premium waits to be bought.
            EXPECT_EQ(d->IsPurchased(), d->ValueType() == FoodDecorationValueType::Default);
        }
        EXPECT_EQ(CountIn(defaults, {IngredientType::Olives, IngredientType::Greens, IngredientType::Salt}), c.suitable);
        EXPECT_EQ(CountIn(defaults, {IngredientType::Cherry, IngredientType::Blueberry}), c.unsuitable);
        EXPECT_EQ(defaults.size(), static_cast<size_t>(c.suitable + c.unsuitable));
        EXPECT_EQ(premiums, std::vector<IngredientType>{IngredientType::Bacon});
        EXPECT_TRUE(stage->IsNonPurchasedPremiumDecorationExist());
        engine::Destroy(level->GetGameObject());
        Steps(1);
    }
}

TEST_F(DecorationChoiceTest, AShortSuitableGroupIsFilledUpFromTheWholeListAndTheSetRepeatsForTheLevel) {
    // Olives is the one kind here that suits the dish, so two of the three places must be filled
    // from the rest of the list.
    const std::vector<Type> pool = {Type::Olives, Type::Bow, Type::Sprinkles, Type::Mints, Type::PotatoChips};
    std::multiset<IngredientType> first;
    for (int run = 0; run < 3; ++run) {
        HotDishDecorationLevelStage* stage = Play(Offer(pool, {}));
        ASSERT_NE(stage, nullptr);
        const std::vector<IngredientType> got = Ingredients(*stage);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(CountIn(got, {IngredientType::Olives}), 1) << "the one that suits is always there";
        // A multiset ignores the order of the picks but keeps repeats, so two runs match only with
        // the same kinds in the same numbers.
        const std::multiset<IngredientType> set(got.begin(), got.end());
        if (run == 0) first = set;
        EXPECT_EQ(set, first) << "the same level and seed draw the same set";
        engine::Destroy(level->GetGameObject());
        Steps(1);
    }
}

TEST_F(DecorationChoiceTest, TheDecorationsLieInEvenSlotsAcrossTheirAreas) {
    // With points one unit apart the expected values follow (index - (count - 1) / 2) * spacing:
    // index 1 of 2 gives 1 - 0.5 = 0.5, and a single object sits at the centre.
    EXPECT_FLOAT_EQ(DecorationObjectsPlate::SlotX({{0, 0, 0}, {1, 0, 0}}, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(DecorationObjectsPlate::SlotX({{0, 0, 0}, {1, 0, 0}}, 0, 2), -0.5f);
    EXPECT_FLOAT_EQ(DecorationObjectsPlate::SlotX({{0, 0, 0}, {1, 0, 0}}, 1, 2), 0.5f);
    HotDishDecorationLevelStage* stage =
        Play(Offer({Type::Olives, Type::Greens, Type::Salt, Type::Cherry}, {Type::Bacon}));
    ASSERT_NE(stage, nullptr);
    // Positions are rounded to thousandths before they enter the set, so float noise cannot turn
    // one slot into two. Two defaults in the same slot would leave the set short of three values.
    std::set<float> defaults;
    for (const BaseDecoration* d : stage->Decorations()) {
        engine::Transform* slot = d->DecorationPlateObject()->Transform()->GetParent();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetParent(), stage->Plate()->GetTransform());
        const float x = slot->GetLocalPosition().x;
        if (d->ValueType() == FoodDecorationValueType::Premium)
            EXPECT_FLOAT_EQ(x, 2.5f);
        else
            defaults.insert(std::round(x * 1000.0f) / 1000.0f);
        // Measured in world scale, so the scales of the slot and the plate above it are included.
        EXPECT_TRUE(testing::Near(d->DecorationPlateObject()->Transform()->GetLossyScale(), Vector3(0.5f), 1e-4f));
    }
    EXPECT_EQ(defaults, (std::set<float>{-1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(stage->Plate()->premiumEffect->ActiveSelf()) << "a locked premium is marked";
}

TEST_F(DecorationChoiceTest, AStageWithTheWrongRecipeOrNoPlateStillStartsAndLetsTheLevelMoveOn) {
    struct Case {
        const char* what;
        std::shared_ptr<IRecipeStage> recipeStage;
        bool keepDesk;
        DecorationDeskType desk;
        bool plate;
        size_t decorations;
    };
    const Case cases[] = {
        {"another recipe class", std::make_shared<testing::KindRecipeStage>(LevelStageType::HotDishDecoration), true,
         DecorationDeskType::ThreeDefaultOnePremium, true, 0},
        {"a desk type without a plate falls back", Offer({Type::Olives}, {}), true,
         DecorationDeskType::TwoDefaultOnePremium, true, 1},
        {"no plate at all", Offer({Type::Olives}, {}), false, DecorationDeskType::ThreeDefaultOnePremium, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSettings::Instance()->decorationDeskType = c.desk;
        // Replaces the registered stage template with one that has no desks. The loop does not put
        // the old template back, so this case has to stay last.
        if (!c.keepDesk)
            engine::Assets::RegisterTemplate(kStagePath, [](engine::GameObject& root) {
                BuildStage(root);
                root.GetComponent<HotDishDecorationLevelStage>()->decorationDeskInfos.clear();
            });
        engine::LogCapture log;
        HotDishDecorationLevelStage* stage = Play(c.recipeStage);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
        EXPECT_EQ(stage->Plate() != nullptr, c.plate);
        EXPECT_EQ(stage->Decorations().size(), c.decorations);
        if (c.decorations == 0) { EXPECT_TRUE(log.HasSubstring("not of the dish's decoration class")); }
        // Even with no decorations or no plate the stage must be able to finish, or the level
        // would be stuck on it; 60 frames are allowed for that.
        level->StartNextStage();
        Steps(60);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
        engine::Destroy(level->GetGameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace kitchen
