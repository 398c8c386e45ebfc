/*
 * Builds location maps over the authored recipe schedule and compares their points, fill and looks
 * with the same schedule walked independently. Setup lists the first 32 days with the level that
 * opens each; a test then picks a block of four days, makes a map at a level inside it and derives
 * the expected numbers from the days' recipe counts. The level number and the hub type are shared
 * state that MapAt must set before the map wakes. After that the order is Initialize, which places
 * the points, and then Show, which starts the movement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/result_screen_templates.h"
#include "core/game/game_manager.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "screens/results/location_map.h"
#include "tests/support/engine_fixture.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using PointType = LocationMapPoint::PointType;
using MTweens::MTweenState;

struct Day {
    int index = 0;
    int firstLevel = 0;
    const IRecipeDaySet* set = nullptr;
};

// The days of the schedule with the level that starts each.
std::vector<Day> Schedule(int days) {
    // Walks the levels upward from 0 and keeps a level when its day index differs from the one
    // before. If levels 0 to 2 belong to day 0 and level 3 to day 1, the entries are day 0 from
    // level 0 and day 1 from level 3. The level has no upper limit, so the schedule must go on
    // yielding new days until enough are found.
    std::vector<Day> out;
    // Starts at -1 so that day 0 already counts as a change.
    int previous = -1;
    for (int level = 0; static_cast<int>(out.size()) < days; ++level) {
        Day day;
        std::shared_ptr<IRecipe> none;
        // Fills the day's index and set through the reference arguments; the recipe itself is not
        // needed here.
        RecipeManager::Instance()->CalculateRecipeData(level, day.index, day.set, none, false);
        if (day.index == previous) continue;
        previous = day.index;
        day.firstLevel = level;
        out.push_back(day);
    }
    return out;
}

// A director whose day is played on one hub scene.
class HubRestaurant : public engine::Component, public IRestaurant {
public:
    void ShowNewCustomer() override {}
    // The hub is an engine reference that setup fills in, and MapAt changes its type before each
    // map.
    HubScene* CurrentHubScene() const override { return hub.Get(); }
    engine::Ref<HubScene> hub;
};

class LocationMapTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        // Content has to be registered first, since the schedule is calculated from it. 32 days
        // make eight blocks of four for BlockStart to search.
        days = Schedule(32);
        restaurant = GameObject::Create("Restaurant")->AddComponent<HubRestaurant>();
        restaurant->hub = GameObject::Create("Hub")->AddComponent<HubScene>();
        GameObject::Create("Game")->AddComponent<GameManager>()->restaurant = restaurant;
    }

    // The map of the level, built for the hub as the result screen wakes it.
    LocationMap* MapAt(int level, HubType hub = HubType::Default) {
        // Level, hub type and the parent's size are all in place before the parent is activated,
        // so the map wakes with its final surroundings. Adding the map to an active parent would
        // let it wake before the caller gets it back.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
        restaurant->hub->hubType = hub;
        auto* parent = GameObject::Create("Screen");
        parent->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
        parent->SetActive(false);
        LocationMap* map = content::AddLocationMap(*parent, engine::Vector2(0.0f));
        parent->SetActive(true);
        return map;
    }
    // The first block of four days whose last day is (or is not) a boss day.
    const Day& BlockStart(bool endsWithBoss) const {
        // Steps by four to keep blocks aligned with day 0, and the bound keeps the read of the
        // fourth day inside the list. The result refers into days, which lets tests work out its
        // position.
        for (size_t i = 0; i + 3 < days.size(); i += 4)
            if ((days[i + 3].set->HubType() == HubType::Boss) == endsWithBoss) return days[i];
        // The failure does not stop the test, so a valid day still has to be returned.
        ADD_FAILURE() << "no such block in the schedule";
        return days[0];
    }
    int RecipesOf(const Day& day) const { return day.set->RecipesCount(); }

    std::vector<Day> days;
    HubRestaurant* restaurant = nullptr;
};

TEST_F(LocationMapTest, BlockEndingInABossDayShowsFourDaysElseThree) {
    for (bool boss : {true, false}) {
        const Day& first = BlockStart(boss);
        // Pointer subtraction gives the day's position; it works because first is a reference to
        // an element of days and not a copy.
        const size_t at = static_cast<size_t>(&first - days.data());
        LocationMap* map = MapAt(first.firstLevel + 1);
        int expected = 0;
        // For days of 3, 3, 4 and 5 recipes, a boss block expects 15 points and a plain block 10.
        for (size_t d = at; d < at + (boss ? 4 : 3); ++d) expected += RecipesOf(days[d]);
        map->Initialize();
        ASSERT_EQ(static_cast<int>(map->Points().size()), expected) << (boss ? "boss block" : "plain block");
        EXPECT_EQ(map->CurrentRecipeIndex(), 1);
        // A boss point at the first recipe of every boss day shown, the last day's among them.
        std::vector<int> bossPoints;
        // The running sum is each day's first point: 0, 3, 6 and 10 in that example. The count is
        // added before d advances, otherwise the next day's recipes would be added instead.
        for (size_t d = at, point = 0; d < at + (boss ? 4 : 3); point += RecipesOf(days[d]), ++d)
            if (days[d].set->HubType() == HubType::Boss) bossPoints.push_back(static_cast<int>(point));
        if (boss) {
            ASSERT_FALSE(bossPoints.empty());
            // The last day is the boss day, so its first point is the total less its own recipes:
            // 15 - 5 = 10.
            EXPECT_EQ(bossPoints.back(), expected - RecipesOf(days[at + 3]));
        }
        for (size_t i = 0; i < map->Points().size(); ++i) {
            const bool atBoss = std::find(bossPoints.begin(), bossPoints.end(), static_cast<int>(i)) != bossPoints.end();
            EXPECT_EQ(map->Points()[i]->CurrentPointType() == PointType::Boss, atBoss) << i;
        }
    }
}

TEST_F(LocationMapTest, UnlockedEquipmentShowsOnTheNextPoint) {
    const Day& first = BlockStart(false);
    LocationMap* map = MapAt(first.firstLevel);
    map->Initialize();
    int checked = 0;
    const auto& recipes = map->Recipes();
    // Stops one short, because the last recipe has no following point on the map.
    for (size_t i = 0; i + 1 < recipes.size(); ++i) {
        if (recipes[i]->UnlockedItem() == ContentItem::ContentItemType::None) continue;
        const PointType next = map->Points()[i + 1]->CurrentPointType();
        // A boss or event look may stand where the mechanics look would, so such points are not
        // judged.
        if (next == PointType::Boss || next == PointType::Event) continue;
        EXPECT_EQ(next, PointType::Mechanics) << i + 1;
        EXPECT_NE(map->Points()[i]->CurrentPointType(), PointType::Mechanics) << i;
        ++checked;
    }
    // Without a single checked point the test would pass without having proved anything, so it
    // reports a skip.
    if (checked == 0) GTEST_SKIP() << "no recipe of this block unlocks equipment";
}

TEST_F(LocationMapTest, StagesTwoMarksTheCurrentPassedAndFillsOnToTheNext) {
    const Day& first = BlockStart(false);
    LocationMap* map = MapAt(first.firstLevel + 2);
    map->Initialize();
    const int n = static_cast<int>(map->Points().size());
    LocationMapSpline* fill = map->FillSpline();

    ASSERT_NE(fill, nullptr);
    // Before Show the fill already stands at the current recipe, index 2, because the level is two
    // past the block's first.
    EXPECT_NEAR(fill->FillValue(), fill->GetPositionFactor(2, n), 1e-5f);
    // Points stand along the placement strip in order, left to right.
    const auto x = [&](int i) {
        return map->Points()[static_cast<size_t>(i)]->GetGameObject()->GetComponent<engine::RectTransform>()
            ->GetAnchoredPosition().x;
    };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(n - 2), x(n - 1));
    map->Show();
    // Show carries the fill on to point 3; the small tolerance absorbs float error at the end of
    // the movement.
    ASSERT_TRUE(Engine::RunUntil([&] { return fill->FillValue() >= fill->GetPositionFactor(3, n) - 1e-5f; }, 300));
    const auto* look = map->Points()[3]->CurrentPointTypeInfo();
    ASSERT_NE(look, nullptr);
    const LocationMapPoint::PointStateInfo* ready = nullptr;
    for (const auto& info : look->pointStateInfos)
        if (info.pointState == LocationMapPoint::PointState::ReadyToPass) ready = &info;
    ASSERT_NE(ready, nullptr);
    // Reaching the point also has to play its ready state's animation to the end.
    ASSERT_TRUE(Engine::RunUntil([&] { return ready->showAnimation->CurrentState() == MTweenState::EndState; }, 120));
}

TEST_F(LocationMapTest, SinglePointStandsAtTheStartAndExplicitFactorsComeFirst) {
    auto* spline = engine::Assets::Load<LocationMapSpline>(content::kMapSplinePath);
    // Works on a copy so that the factors set below do not change the loaded spline.
    LocationMapSpline copy(*spline);
    EXPECT_FLOAT_EQ(copy.GetPositionFactor(0, 1), 0.0f);
    copy.pointPositionFactors = {0.1f, 0.15f};
    EXPECT_FLOAT_EQ(copy.GetPositionFactor(1, 5), 0.15f);
    // Index 2 lies past the two explicit factors and falls back to even spacing, 2 / (5 - 1) =
    // 0.5. Index 1 takes its explicit 0.15 where even spacing would give 0.25.
    EXPECT_FLOAT_EQ(copy.GetPositionFactor(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(copy.GetPositionFactor(4, 5), 1.0f);
}

TEST_F(LocationMapTest, CurrentRecipeOutsideTheMapMarksNothing) {
    const Day& first = BlockStart(false);
    const size_t at = static_cast<size_t>(&first - days.data());
    // A plain block shows three days, and this level opens the fourth, so the current index is at
    // least the number of points.
    LocationMap* map = MapAt(days[at + 3].firstLevel);
    map->Initialize();
    EXPECT_GE(map->CurrentRecipeIndex(), static_cast<int>(map->Points().size()));
    map->Show();
    Engine::Step(120);
    for (const auto& point : map->Points())
        for (const auto& state : point->CurrentPointTypeInfo()->pointStateInfos)
            EXPECT_NE(state.showAnimation->CurrentState(), MTweenState::EndState);
}

TEST_F(LocationMapTest, HubWithoutAMapHidesTheMap) {
    // The capture must exist before MapAt, because the map logs and hides while it wakes, without
    // Initialize being called.
    engine::LogCapture log;
    LocationMap* map = MapAt(0, HubType::TournamentGold);
    EXPECT_FALSE(map->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.HasSubstring("no map for the hub TournamentGold"));
}

}  // namespace
}  // namespace kitchen
