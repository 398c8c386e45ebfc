/*
 * Tests how badges and shop buttons follow the coin balance. BadgeController does not answer at
 * each change: a change asks for a recheck, and the next engine step carries it out, tells the
 * registered listeners and raises three overall events. The badge tests count those events to
 * count rechecks, and a listener component logs the answers it gets. ShopItemButton instead
 * switches its open and close objects within the balance change itself, with no step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game/i_restaurant.h"
#include "core/game/game_manager.h"
#include "economy/badges/badge_controller.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/shop/shop_item_button.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/economy_doubles.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// Records what a badge listener was told.
class BadgeListener : public engine::Component {
public:
    void OnAnswer(bool available) { answers.push_back(available); }
    // Built from object and method, so separate calls yield equal callbacks. Both the double add
    // and the removal with a fresh callback depend on that.
    BadgeController::BoolCallback Callback() { return BadgeController::BoolCallback::Of(this, &BadgeListener::OnAnswer); }
    std::vector<bool> answers;
};

// The authored shop: kitchens cost 1500 coins.
class BadgesTest : public testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Zero coins keep the kitchen out of reach, so the first shop answer is false.
        Coins(0);
        controller = GameObject::Create("Badges")->AddComponent<BadgeController>();
        // The three events share one counter, so a recheck adds 3 and Rechecks() divides it out
        // again.
        for (auto* event : {&controller->OnWardrobeAvailabilityChanged, &controller->OnShopAvailabilityChanged,
                            &controller->OnHubAvailabilityChanged})
            event->AddListener([this](bool) { ++rechecks; });
        listener = GameObject::Create("Listener")->AddComponent<BadgeListener>();
        Engine::Step();
        // Drops whatever the first step raised, so each test counts from zero.
        rechecks = 0;
    }
    static void Coins(int value) { StatisticsManager::Instance()->CoinsCount().SetValue(value); }
    // Each recheck raises the three events.
    int Rechecks() const { return rechecks / 3; }

    BadgeController* controller = nullptr;
    BadgeListener* listener = nullptr;
    int rechecks = 0;
};

TEST_F(BadgesTest, ChangesInOneFrameFoldIntoOneRecheck) {
    controller->Initialize();
    controller->AddShopListener(ItemType::Kitchen, listener->Callback());
    controller->AddShopListener(ItemType::Kitchen, listener->Callback());
    Engine::Step();
    EXPECT_EQ(Rechecks(), 1) << "the counters report on subscribing";
    EXPECT_EQ(listener->answers, std::vector<bool>{false});
    // Three changes before one step. Only the last balance counts, and 1500 equals the kitchen's
    // price, so the answer turns true.
    Coins(500);
    Coins(1000);
    Coins(1500);
    EXPECT_EQ(Rechecks(), 1) << "not before the frame's late step";
    Engine::Step();
    EXPECT_EQ(Rechecks(), 2);
    EXPECT_EQ(listener->answers, (std::vector<bool>{false, true})) << "called once although added twice";
    Engine::Step();
    EXPECT_EQ(Rechecks(), 2) << "nothing changed";
}

TEST_F(BadgesTest, AfterReleaseOnlyTheFlagTriggersARecheck) {
    controller->Initialize();
    // Uses up the recheck that subscribing caused, so it cannot be mistaken for one after Release.
    Engine::Step();
    controller->Release();
    rechecks = 0;
    Coins(100);
    Engine::Step();
    EXPECT_EQ(Rechecks(), 0);
    // Release ends the watching of the balance, but the flag is still read when the engine steps.
    controller->ShouldCheckAvailability = true;
    Engine::Step();
    EXPECT_EQ(Rechecks(), 1);
}

TEST_F(BadgesTest, RechecksRaiseTheOverallAnswersEvenWithoutEntries) {
    std::vector<bool> wardrobe, shop, hub;
    controller->OnWardrobeAvailabilityChanged.AddListener([&](bool v) { wardrobe.push_back(v); });
    controller->OnShopAvailabilityChanged.AddListener([&](bool v) { shop.push_back(v); });
    controller->OnHubAvailabilityChanged.AddListener([&](bool v) { hub.push_back(v); });
    Coins(100000);
    // Initialize is not called here, so the flag has to ask for the recheck. The 100000 coins do
    // not help while no wardrobe or shop entry is registered: the overall answers stay false.
    controller->ShouldCheckAvailability = true;
    Engine::Step();
    EXPECT_EQ(wardrobe, std::vector<bool>{false});
    EXPECT_EQ(shop, std::vector<bool>{false});
    EXPECT_EQ(hub, std::vector<bool>{false}) << "no restaurant has hub upgrades";

    controller->AddWardrobeListener(ItemType::CookBody, listener->Callback());
    controller->ShouldCheckAvailability = true;
    Engine::Step();
    EXPECT_EQ(listener->answers, std::vector<bool>{true}) << "a new type gets its own entry";
    EXPECT_EQ(wardrobe, (std::vector<bool>{false, true}));
    controller->RemoveWardrobeListener(ItemType::CookBody, listener->Callback());
    controller->ShouldCheckAvailability = true;
    Engine::Step();
    // Still the one answer from before the removal.
    EXPECT_EQ(listener->answers.size(), 1u);
}

class ShopItemButtonTest : public testing::EconomyTest {
protected:
    ShopItemButton* MakeButton(CostValue* cost, ShopItemBase* item) {
        auto* go = GameObject::Create("Button");
        // Inactive until the fields are set, so the button wakes with its price, item and state
        // objects in place.
        go->SetActive(false);
        auto* button = go->AddComponent<ShopItemButton>();
        button->button = go->AddComponent<engine::Button>();
        button->label = GameObject::Create("Label", go->GetTransform())->AddComponent<engine::Text>();
        openObject = GameObject::Create("Open", go->GetTransform());
        closeObject = GameObject::Create("Close", go->GetTransform());
        button->buttonStates = {{ShopItemButton::ButtonState::Open, openObject},
                                {ShopItemButton::ButtonState::Close, closeObject}};
        button->costValue = cost;
        button->coinsShopItem = item;
        go->SetActive(true);
        return button;
    }
    GameObject* openObject = nullptr;
    GameObject* closeObject = nullptr;
};

TEST_F(ShopItemButtonTest, FollowsTheBalanceWithoutAClick) {
    ShopManager* shop = ShopManager::Instance();
    CostValue* price = nullptr;
    // Looks for a price of exactly 500 coins; costs of another type fail the cast and are passed
    // over.
    for (CostValue* cost : shop->CostValues())
        if (auto* coins = dynamic_cast<CoinsCostValue*>(cost); coins && coins->CoinsValue() == 500) price = coins;
    ASSERT_NE(price, nullptr);
    ShopItemBase* coinPack = nullptr;
    ASSERT_TRUE(shop->TryGetShopItem("60", coinPack));
    // 400 is below the price, so the button starts out closed.
    StatisticsManager::Instance()->CoinsCount().SetValue(400);
    ShopItemButton* button = MakeButton(price, coinPack);
    EXPECT_EQ(button->Label()->GetText(), "+3");
    EXPECT_TRUE(closeObject->ActiveSelf());
    EXPECT_FALSE(openObject->ActiveSelf());
    // Exactly the price is enough. No step runs before the checks, so the button must react inside
    // SetValue.
    StatisticsManager::Instance()->CoinsCount().SetValue(500);
    EXPECT_TRUE(openObject->ActiveSelf());
    EXPECT_FALSE(closeObject->ActiveSelf());

    // DestroyImmediate, not Destroy, so that the button is gone before the next change; a
    // subscription left behind would then call into it.
    engine::DestroyImmediate(button->GetGameObject());
    StatisticsManager::Instance()->CoinsCount().SetValue(100);  // must not reach the destroyed button
}

}  // namespace
}  // namespace kitchen
