// The prize and ingredient customers played by the autoplayer, through taps:
// it opens or collects what its policy takes, leaves the screen, and the next
// order is cooked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "core/settings/game_settings.h"
#include "engine/core/find_objects.h"
#include "tests/screens/rewards/ingredient_offers_fixture.h"

namespace kitchen {
namespace {

using CustomUI::ScreenType;

class RewardCustomersAutoplayTest : public testing::IngredientOffersTest {};

// The three cases share one test body. Each shows its reward screen, hands the game to an
// Autoplayer and then reads the lines it has written.
TEST_F(RewardCustomersAutoplayTest, EachRewardCustomerIsPlayedAndTheNextOrderFollows) {
    struct Case {
        const char* screen;
        bool prize;
        bool newIngredientScreen;
    };
    const std::vector<Case> cases = {
        {"RewardCustomer", true, false},
        {"RewardIngredientsScreen", false, false},
        {"GetIngredientScreen", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The test framework runs SetUp before the first case and TearDown after the last, so only
        // the changes between cases are made by hand. The loop variable is a reference, which
        // makes comparing addresses a valid test for the first case.
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        Stats().CoinsCount() = 1000;
        // Decides which of the two ingredient screens the same director call brings up. It is set
        // in every case, so no value carries over from the one before.
        GameSettings::Instance()->useNewRewardIngredients = c.newIngredientScreen;
        Restaurant* director = engine::FindObjectOfType<Restaurant>();
        ASSERT_NE(director, nullptr);
        if (c.prize)
            director->ShowRewardCustomer();
        else
            director->ShowRewardIngredientsCustomer();
        // Stops at the wanted screen or after 120 frames. A screen that never came is caught
        // below, where the player's first line must name it.
        for (int i = 0; i < 120 && !(Shown() && EnumToString(Shown()->CurrentScreenType()) == c.screen); ++i) Step();

        auto* go = engine::GameObject::Create("Autoplayer");
        // The player has to outlive scene changes, as it goes on from the reward screen into the
        // next level.
        engine::DontDestroyOnLoad(go);
        Autoplayer* player = go->AddComponent<Autoplayer>();
        player->levels = 1;
        // The limit is 36,000 frames, ten minutes of play at 60 frames a second; a player that
        // gets stuck fails the next assertion instead of hanging the run.
        for (int i = 0; i < 60 * 600 && !player->IsDone(); ++i) Step();
        ASSERT_TRUE(player->IsDone());
        EXPECT_EQ(player->Failures(), 0) << (player->Lines().empty() ? "" : player->Lines().back());
        // The reward customer's own line, then the level's.
        ASSERT_EQ(player->Lines().size(), 2u);
        const std::string& line = player->Lines()[0];
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the line begins with this text.
        EXPECT_EQ(line.rfind(std::string("reward customer | screen ") + c.screen + " | rewards ", 0), 0u) << line;
        EXPECT_EQ(line.find("rewards none"), std::string::npos) << "something was taken: " << line;
        EXPECT_EQ(player->Lines()[1].rfind("level 1 | ", 0), 0u) << player->Lines()[1];
        if (!c.prize) {
            EXPECT_GE(ShopManager::Instance()->RewardIngredientsData().IngredientBuyIndex().Value(), 1);
            EXPECT_TRUE(locked[0]->IsOpen());
        }
    }
}

}  // namespace
}  // namespace kitchen
