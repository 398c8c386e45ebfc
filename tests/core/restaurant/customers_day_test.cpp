// Days of real customers played by the autoplayer: the line behind the
// counter, the order bubble while the order stands, the meal and reaction
// after the level, and the prize and ingredient customers' turns.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/prefs/file_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "world/customers/customer_controller.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using CustomUI::ScreenType;

// Turns an angle from 0 to 360 into a signed one, so a small turn to the left stays small: 350
// becomes -10. Without this the limit of 20 degrees further down would reject it.
float Yaw(const engine::Transform* t) {
    float yaw = t->GetEulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// What one order looked like, seen frame by frame.
struct Order {
    // Becomes empty once the customer is destroyed, while the record stays. The name is copied for
    // that reason, so it can still be checked afterwards.
    engine::Ref<Customer> customer;
    std::string name;
    bool bubbleShown = false;
    // Starts true and can only be turned off, whereas the other flags start false and can only be
    // turned on.
    bool bubbleHiddenWhileCooking = true;
    bool ate = false;
    CustomerReactionType comment = CustomerReactionType::None;
    int cookingFramesWithBubble = 0;
};

class CustomersDayTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto folder = ScratchDataDirectory() / "customers_day";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The folder is emptied first and the storage is set before the boot, so the game starts
        // without saved progress. Prefs left from an earlier run would start it on a later day and
        // upset the level and day numbers expected below.
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder / "prefs.json"));
        testing::BootGame();
    }

    static CustomUI::Screen* Shown() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    }
    static bool Showing(ScreenType type) { return Shown() && Shown()->currentScreenType == type; }
    static CustomerController* Line() { return engine::FindObjectOfType<CustomerController>(); }
    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }

    // Follows the customer at the counter each frame.
    void Watch() {
        // Must run inside the wait conditions, because what it looks for lasts only a short while.
        // It accepts a missing line, director, level or customer, as these may not exist at a
        // given moment.
        CustomerController* line = Line();
        Customer* current = line ? line->CurrentCustomer() : nullptr;
        // A new record begins only when a different customer reaches the counter. Until then the
        // last one is still followed, even after leaving the counter, so that eating and
        // commenting are seen.
        if (current && (orders.empty() || orders.back().customer.Get() != current)) {
            orders.push_back({});
            orders.back().customer = current;
            orders.back().name = current->GetName();
        }
        // A destroyed customer has nothing left to read. The set of screens is not updated in that
        // case either.
        if (orders.empty() || !orders.back().customer) return;
        Order& order = orders.back();
        Customer* c = order.customer.Get();
        const bool bubble = c->CurrentRecipeEmoji() && c->CurrentRecipeEmoji()->GetGameObject()->ActiveInHierarchy();
        // The bubble counts as shown only once the customer has fully arrived and the order screen
        // is up.
        if (Showing(ScreenType::CustomerScreen) && bubble &&
            c->CurrentCustomerState().Value() == Customer::CustomerState::Showed)
            order.bubbleShown = true;
        // The bubble plays out in a few frames once cooking starts.
        Level* level = Director() ? Director()->Current() : nullptr;
        // The increment comes last in the chain, so it counts only cooking frames in which the
        // bubble is visible. The count is never reset: 30 such frames are tolerated over the whole
        // order, and the 31st clears the flag.
        if (Showing(ScreenType::GameScreen) && bubble && level &&
            level->CurrentState().Value() == Level::State::GamePlay && ++order.cookingFramesWithBubble > 30)
            order.bubbleHiddenWhileCooking = false;
        if (c->animator && c->animator->IsEnabled()) order.ate = true;
        // Later reactions replace earlier ones, so the record ends with the last one seen.
        if (RecipeCommentEmoji* comment = c->CurrentCommentEmoji()) order.comment = comment->Reaction();
        screens.insert(Shown() ? Shown()->currentScreenType : ScreenType::None);
    }

    std::vector<Order> orders;
    std::set<ScreenType> screens;
};

TEST_F(CustomersDayTest, TheFirstOrderLinesUpTheDayAtTheCounterAndDeeperBehindIt) {
    ASSERT_TRUE(Engine::RunUntil([] { return Line() && Line()->CustomersQueue().size() >= 3; }, 2000));
    const auto& queue = Line()->CustomersQueue();
    const glm::vec3 counter = Line()->CustomerTransform()->GetPosition();
    EXPECT_EQ(queue[0]->GetTransform()->GetPosition(), counter);
    // The second customer stands at a fixed offset from the counter. From the third on, each is
    // placed relative to the one ahead: 25 deeper, at most 5 to the side and turned by at most 20
    // degrees.
    EXPECT_EQ(queue[1]->GetTransform()->GetPosition(), counter + Line()->queueStartPositionOffset);
    for (size_t k = 2; k < queue.size(); ++k) {
        SCOPED_TRACE(k);
        const glm::vec3 p = queue[k]->GetTransform()->GetPosition(), ahead = queue[k - 1]->GetTransform()->GetPosition();
        EXPECT_NEAR(p.z - ahead.z, 25.0f, 1e-3f);
        EXPECT_LE(std::fabs(p.x - ahead.x), 5.0f + 1e-3f);
        EXPECT_EQ(p.y, ahead.y);
        EXPECT_LE(std::fabs(Yaw(queue[k]->GetTransform())), 20.0f + 1e-2f);
    }
    // The first day of the game: three recipes and no prize.
    EXPECT_EQ(queue.size(), 3u);
}

TEST_F(CustomersDayTest, TwoDaysOfGuestsShowTheirOrdersEatReactAndThePrizeCustomerTakesItsTurn) {
    ASSERT_TRUE(Engine::RunUntil([] { return Showing(ScreenType::CustomerScreen); }, 2000));
    GameObject* go = GameObject::Create("Autoplayer");
    auto* player = go->AddComponent<Autoplayer>();
    // Seven levels cover two full days of three and the first level of a third day, so the prize
    // customer's turn after the second day is included.
    player->levels = 7;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            Watch();
            return player->IsDone();
        },
        40000));
    // Wait for the eighth order, after the prize customer.
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // Watching goes on after the autoplayer is done, or the next customer would not be
            // recorded. Nine records are needed: seven levels, the prize customer and the order
            // that now stands.
            Watch();
            return Showing(ScreenType::CustomerScreen) && orders.size() >= 9 && orders.back().bubbleShown;
        },
        3000));
    EXPECT_EQ(player->Failures(), 0);
    // Seven level lines, one per day's end after its third, and the prize
    // customer's own line after the second day's.
    std::vector<std::string> levelLines, dayLines, others;
    // Sorts the lines by how they begin. Whatever is neither a level nor a day goes into others,
    // where only the prize customer's line is expected.
    for (const std::string& line : player->Lines())
        (line.rfind("level ", 0) == 0 ? levelLines : line.rfind("day ", 0) == 0 ? dayLines : others).push_back(line);
    ASSERT_EQ(levelLines.size(), 7u);
    ASSERT_EQ(dayLines.size(), 2u);
    EXPECT_EQ(dayLines[0].rfind("day 1 | reactions ", 0), 0u) << dayLines[0];
    EXPECT_EQ(dayLines[1].rfind("day 2 | reactions ", 0), 0u) << dayLines[1];
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].rfind("reward customer | screen RewardCustomer | ", 0), 0u) << others[0];

    // Levels 1 to 6, the prize customer after level 6, then level 7 and the eighth order.
    EXPECT_TRUE(screens.count(ScreenType::RewardCustomer));
    ASSERT_GE(orders.size(), 9u);
    for (size_t i = 0; i < orders.size(); ++i) {
        const Order& order = orders[i];
        // Positions 0 to 5 are levels 1 to 6, position 6 is the prize customer, 7 is level 7 and 8
        // is the order still standing.
        const bool prize = i == 6;
        SCOPED_TRACE(std::to_string(i) + " " + order.name);
        EXPECT_EQ(order.name.find("RewardCustomer") != std::string::npos, prize);
        if (prize) continue;
        EXPECT_TRUE(order.bubbleShown) << "the order bubble stands while the order screen does";
        // The last order has not been cooked yet, so it has no level line, meal or reaction to
        // check.
        if (i == orders.size() - 1) continue;
        EXPECT_TRUE(order.bubbleHiddenWhileCooking);
        EXPECT_TRUE(order.ate) << "the dish of the last stage is eaten";
        // The prize customer has a record but no level line, so later positions move back by one:
        // record 7 belongs to levelLines[6].
        const size_t level = i < 6 ? i : i - 1;
        const std::string& line = levelLines[level];
        const size_t at = line.find(" | reaction ");
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_NE(line.find(" | customer Default"), std::string::npos) << line;
        // The label " | reaction " is 12 characters long, so the value starts at at + 12 and runs
        // to the next separator, or to the end of the line if none follows.
        const size_t end = line.find(" | ", at + 12);
        EXPECT_EQ(line.substr(at + 12, end == std::string::npos ? end : end - at - 12), EnumToString(order.comment))
            << "the customer comments on its own reaction";
        EXPECT_NE(order.comment, CustomerReactionType::None) << line;
    }
    // The reference must be empty by now, although the record and its name are still there.
    EXPECT_FALSE(orders[0].customer) << "a served customer is destroyed once hidden";
}

}  // namespace
}  // namespace kitchen
