/*
 * Checks the two coin panels of the result screen: one shows the earned coins and sends them
 * flying, the other offers to multiply them for an ad. Panels are built by hand with just the
 * widgets a test reads. Payouts show up in the coin balance, and flights in the list kept by the
 * shared coins object, which records their value without needing the animation. Ads are answered
 * in advance through AdAnswers, before the click that asks for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/sdk/plovix.h"
#include "screens/results/coins_reward_panel.h"
#include "screens/results/collect_reward_panel.h"
#include "tests/screens/results/result_ui_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

// The placement the answers are prepared for. It has to match the one the panel asks for, or the
// prepared answer would not reach it.
constexpr const char* kCollectX = "ad_rewarded_collect_x_level_result";

engine::Text* LabelUnder(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->GetTransform())->AddComponent<engine::Text>();
}

class CoinPanelsTest : public testing::ResultUITest {};

TEST_F(CoinPanelsTest, CoinPanelShowsTheAmountAndThePictureOfTheReaction) {
    auto* go = GameObject::Create("Coins");
    auto* panel = go->AddComponent<CoinsRewardPanel>();
    panel->coinsCountLabel = LabelUnder(go, "Label");
    auto* face = GameObject::Create("Face", go->GetTransform())->AddComponent<engine::Image>();
    panel->emotionImage = face;
    auto* authored = engine::Sprite::Create("template_face", nullptr, engine::Rect{});
    auto* happy = engine::Sprite::Create("happy_face", nullptr, engine::Rect{});
    face->SetSprite(authored);
    // Only Happy has a picture, so Sad stands for a reaction without an entry.
    panel->emotionInfos = {{CustomerReactionType::Happy, happy}};

    struct Case {
        CustomerReactionType reaction;
        engine::Sprite* sprite;
    };
    // Sad comes first, while the face still carries the authored picture, and has to leave it in
    // place. The label and CoinsCount take the 300, and CollectCoinsCount the 100.
    for (const Case& c : {Case{CustomerReactionType::Sad, authored}, Case{CustomerReactionType::Happy, happy}}) {
        panel->Initialize(c.reaction, 300, 100);
        EXPECT_EQ(panel->coinsCountLabel->GetText(), "+300");
        EXPECT_EQ(panel->CoinsCount(), 300);
        EXPECT_EQ(panel->CollectCoinsCount(), 100);
        EXPECT_EQ(face->GetSprite(), c.sprite) << EnumToString(c.reaction);
    }
}

TEST_F(CoinPanelsTest, CoinFlightCarriesTheCountCurrentWhenItsDelayEnds) {
    auto* go = GameObject::Create("Coins");
    auto* panel = go->AddComponent<CoinsRewardPanel>();
    auto* cash = GameObject::Create("Cash", go->GetTransform())->AddComponent<engine::Image>();
    // A position away from the origin, so that the start of the flight can be traced to the cash
    // image.
    cash->GetTransform()->SetPosition(Vector3(30.0f, 40.0f, 0.0f));
    panel->cashImage = cash;
    panel->Initialize(CustomerReactionType::Happy, 300, 100);
    panel->CollectCash();
    Engine::Step(30);
    EXPECT_TRUE(coins->flights.empty()) << "the flight waits collectCashDelay";
    // Changed from 100 to 300 while the flight is still waiting. The flight then carries 300,
    // which shows that the count is read when the delay ends and not when CollectCash is called.
    panel->SetCollectCoinsCount(panel->CoinsCount());
    Engine::Step(20);
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].count, 300);
    EXPECT_EQ(coins->flights[0].value, 300);
    EXPECT_FLOAT_EQ(coins->flights[0].from.x, 30.0f);
}

class CollectPanelTest : public testing::ResultUITest {
protected:
    void SetUp() override {
        ResultUITest::SetUp();
        auto* go = GameObject::Create("Collect");
        // Kept inactive while the fields are filled in, so that the panel wakes with its labels,
        // button and objects in place.
        go->SetActive(false);
        panel = go->AddComponent<CollectRewardPanel>();
        panel->defaultRewardLabel = LabelUnder(go, "Default");
        panel->multipliedRewardLabel = LabelUnder(go, "Multiplied");
        button = GameObject::Create("CollectX", go->GetTransform())->AddComponent<engine::Button>();
        panel->collectXButton = button;
        extra = GameObject::Create("AdBadge", go->GetTransform());
        // The second entry is an empty reference, which the panel has to pass over when it
        // switches these objects off.
        panel->objectsToDeactivateAfterPurchase = {extra, engine::Ref<GameObject>()};
        go->SetActive(true);
        StatisticsManager::Instance()->CoinsCount().SetValue(1000);
    }
    int Balance() const { return StatisticsManager::Instance()->CoinsCount().Value(); }
    void Click() { button->onClick.Invoke(); }
    // True once any rewarded ad has closed in this test, so it suits tests with a single ad. It
    // gives up after the limit of 300 instead of hanging.
    bool AdClosed() {
        return Engine::RunUntil([] { return engine::sdk::Plovix::recorder().CallCount("rewardedClosed") > 0; }, 300);
    }

    CollectRewardPanel* panel = nullptr;
    engine::Button* button = nullptr;
    GameObject* extra = nullptr;
};

// The ad pays only the extra: 300 times 3 is 900, of which 600 is added to the balance of 1000,
// giving 1600. The label shows the full 900, while the flight carries the 600.
TEST_F(CollectPanelTest, WatchedAdPaysTheExtraOnceAndShowsTheTotal) {
    AdAnswers(kCollectX, true);
    panel->Initialize(300, 3);
    EXPECT_EQ(panel->defaultRewardLabel->GetText(), "300");
    EXPECT_EQ(panel->multipliedRewardLabel->GetText(), "X3");
    Click();
    Click();
    ASSERT_TRUE(AdClosed());
    // Two frames for the panel to act on the answer after the ad has closed.
    Engine::Step(2);
    EXPECT_EQ(engine::sdk::Plovix::recorder().CallCount("showRewarded"), 1) << "a pending ad takes no second tap";
    EXPECT_EQ(Balance(), 1600);
    EXPECT_EQ(panel->defaultRewardLabel->GetText(), "900");
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(extra->ActiveSelf());
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].value, 600);
    // The flight has already played by itself after the ad, so asking for it again must add none.
    panel->CollectMultipliedReward();
    EXPECT_EQ(coins->flights.size(), 1u) << "the multiplied flight plays once";
}

// Goes through the same steps as the watched ad with the opposite answer. The button and its badge
// stay, so the offer can be taken again.
TEST_F(CollectPanelTest, DeclinedAdChangesNothing) {
    AdAnswers(kCollectX, false);
    panel->Initialize(300, 3);
    Click();
    ASSERT_TRUE(AdClosed());
    Engine::Step(2);
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(panel->defaultRewardLabel->GetText(), "300");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_TRUE(coins->flights.empty());
}

// A multiplier of 0 is raised to 1. MultipliedReward is the extra over the plain reward, so it is
// 300 times 1 less 300, which is 0 and never negative here.
TEST_F(CollectPanelTest, MultiplierBelowOneCountsAsOne) {
    panel->Initialize(300, 0);
    EXPECT_EQ(panel->multipliedRewardLabel->GetText(), "X1");
    EXPECT_EQ(panel->MultipliedReward(), 0);
}

// The plain reward has its own guard against a second flight, and it needs neither a click nor an
// ad.
TEST_F(CollectPanelTest, DefaultFlightPlaysOnce) {
    panel->Initialize(300, 3);
    panel->CollectDefaultReward();
    panel->CollectDefaultReward();
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].value, 300);
}

}  // namespace
}  // namespace kitchen
