// The new hub popup and its upgrade buttons: the state each button shows,
// what a press buys, and the one rewarded offer on the cheapest content the
// player can't afford.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/ui_art.h"
#include "core/sdk/plovix_manager.h"
#include "economy/costs/currency_cost_values.h"
#include "engine/core/engine.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "tests/world/hubs/hub_fixture.h"
#include "world/hubs/hub_screen_new.h"

namespace kitchen {
namespace {

using engine::Engine;
using Type = HubUpgradeButtonNew::ButtonType;

class HubScreenNewTest : public testing::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine::sdk::PlovixConfiguration configuration;
        configuration.appKey = "testkey";
        engine::sdk::Plovix::init(configuration);
        ASSERT_TRUE(Engine::RunUntil([] { return engine::sdk::Plovix::isInitialized(); }, 1000));
        PlovixManager::Instance()->showLogs = true;
        auto rewarded = std::make_unique<RewardedVideoCostValue>();
        rewarded->adRewardedPlace = "ad_rewarded_hub_upgrade";
        rewardedCost = rewarded.get();
        costs.push_back(std::move(rewarded));
    }

    // An upgrade button of the four typed buttons; Gems and NoMoney carry
    // the price label, authored as "?".
    HubUpgradeButtonNew* MakeButton(engine::GameObject& parent, const std::string& key) {
        engine::GameObject* go = engine::GameObject::Create("Button_" + key, parent.GetTransform());
        go->AddComponent<engine::RectTransform>();
        auto* button = go->AddComponent<HubUpgradeButtonNew>();
        for (Type type : {Type::Gems, Type::Rewarded, Type::NoMoney, Type::MaxLevel}) {
            UIAnimatedButtonWrapper* wrapper = MakeTypedFace(*go, EnumToString(type));
            if (type == Type::Gems || type == Type::NoMoney)
                button->gemsCostsLabel.emplace_back(
                    content::AddLabel(*wrapper->GetGameObject(), "Cost", "?", 20.0f));
            button->typedButtons.push_back({type, wrapper});
        }
        return button;
    }

    // The popup with a button per key, awake; the hub of the contents given.
    HubScreenNew* MakePopup(const std::vector<std::string>& keys) {
        engine::GameObject* root = engine::GameObject::Create("HubNew");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        std::vector<HubUpgradeButtonNew*> made;
        for (const std::string& key : keys) made.push_back(MakeButton(*root, key));
        auto* popup = root->AddComponent<HubScreenNew>();
        for (size_t i = 0; i < keys.size(); ++i) popup->buttons.push_back({keys[i], made[i]});
        popup->rewardedVideoCostValue = rewardedCost;
        root->SetActive(true);
        buttons.clear();
        for (size_t i = 0; i < keys.size(); ++i) buttons[keys[i]] = made[i];
        return popup;
    }

    HubScene* MakeHub(const std::vector<std::pair<std::string, CostValue*>>& contents, std::vector<Made>* out = nullptr) {
        engine::GameObject* root = NewRoot();
        std::vector<HubContent*> list;
        for (const auto& [key, price] : contents) {
            Made made = MakeContent(*root, key, 3, price);
            list.push_back(made.content);
            if (out) out->push_back(made);
        }
        return Wake(root, "hub", list, list);
    }

    // The typed button on show, None while none is fully shown.
    static Type Visible(HubUpgradeButtonNew* button) {
        Type shown = Type::None;
        for (const auto& typed : button->typedButtons) {
            const auto* tween = typed.animatedButtonWrapper->ShowAnimation();
            if (tween->CurrentState() == MTweens::MTweenState::EndState) {
                EXPECT_EQ(shown, Type::None) << "two typed buttons on show";
                shown = typed.buttonType;
            }
        }
        return shown;
    }
    static std::string Cost(HubUpgradeButtonNew* button) { return button->gemsCostsLabel[0]->GetText(); }
    static void Press(HubUpgradeButtonNew* button, Type type) { button->FindTypedButton(type)->OnClick().Invoke(); }

    RewardedVideoCostValue* rewardedCost = nullptr;
    std::map<std::string, HubUpgradeButtonNew*> buttons;
};

// A button shows its state from its first check at once; an unchanged state
// replays nothing; buying the last level switches it to built once the gem
// button has hidden.
TEST_F(HubScreenNewTest, AButtonShowsItsStateAndBuysWithTheContentsPrice) {
    SetGems(3);
    std::vector<Made> made;
    MakeHub({{"a", GemsPrice(5, 15)}}, &made);
    HubScreenNew* popup = MakePopup({"a"});
    // Bound by hand, so no rewarded offer comes in between.
    HubUpgradeButtonNew* button = buttons["a"];
    button->Initialize(made[0].content, popup);
    button->CheckCost();
    EXPECT_EQ(button->CurrentButtonType(), Type::NoMoney);
    EXPECT_EQ(Cost(button), "5");
    Engine::Step(10);
    EXPECT_EQ(Visible(button), Type::NoMoney) << "shown without waiting for a hide";

    auto* noMoney = button->FindTypedButton(Type::NoMoney)->ShowAnimation();
    button->CheckCost();
    EXPECT_EQ(noMoney->CurrentState(), MTweens::MTweenState::EndState) << "nothing replayed";

    // Enough for every level: each press buys one; the last turns it built.
    SetGems(100);
    button->CheckCost();
    Engine::Step(20);
    EXPECT_EQ(Visible(button), Type::Gems);
    engine::LogCapture log;
    for (int level = 1; level <= 3; ++level) {
        Press(button, Type::Gems);
        EXPECT_EQ(made[0].content->CurrentLevel(), level);
        button->CheckCost();
        Engine::Step(20);
    }
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:Gems element:hub_screen"));
    EXPECT_EQ(StatisticsManager::Instance()->GemsCount().Value(), 100 - 5 - 10 - 15);
    EXPECT_EQ(button->CurrentButtonType(), Type::MaxLevel);
    EXPECT_EQ(Visible(button), Type::MaxLevel);
    Press(button, Type::MaxLevel);
    EXPECT_EQ(made[0].content->CurrentLevel(), 3) << "nothing more to buy";
}

TEST_F(HubScreenNewTest, APriceThatIsNotGemsUpgradableLeavesTheLabelsAsAuthored) {
    auto gems = std::make_unique<GemsCostValue>();
    gems->gemsValue = 7;
    CostValue* plain = gems.get();
    costs.push_back(std::move(gems));
    HubScene* hub = MakeHub({{"a", plain}});
    MakePopup({"a"})->Initialize({hub}, 0);
    EXPECT_EQ(Cost(buttons["a"]), "?");
}

// Two affordable contents and one too dear: after the next frame the dear
// one offers the rewarded upgrade; a content the popup has no button for
// takes no part.
TEST_F(HubScreenNewTest, TheOneRewardedOfferGoesToTheCheapestContentThePlayerCantAfford) {
    SetGems(6);
    struct Case {
        std::vector<std::pair<int, int>> prices;  // start, final per content a, b, c
        std::vector<std::string> buttonKeys;
        std::string offered;  // none: no offer
    };
    const std::vector<Case> cases = {
        {{{5, 15}, {6, 16}, {9, 19}}, {"a", "b", "c"}, "c"},
        {{{8, 18}, {7, 17}, {7, 17}}, {"a", "b", "c"}, "b"},  // ties: the earlier
        {{{8, 18}, {2, 3}, {7, 17}}, {"a", "b"}, "a"},        // c has no button
        {{{1, 2}, {2, 3}, {3, 4}}, {"a", "b", "c"}, ""},
    };
    for (const Case& c : cases) {
        HubScene* hub = MakeHub({{"a", GemsPrice(c.prices[0].first, c.prices[0].second)},
                                 {"b", GemsPrice(c.prices[1].first, c.prices[1].second)},
                                 {"c", GemsPrice(c.prices[2].first, c.prices[2].second)}});
        HubScreenNew* popup = MakePopup(c.buttonKeys);
        popup->Initialize({hub}, 0);
        Engine::Step(1);
        for (const std::string& key : c.buttonKeys)
            EXPECT_EQ(buttons[key]->CurrentButtonType() == Type::Rewarded, key == c.offered) << key << " of " << c.offered;
        EXPECT_EQ(popup->HubUpgradeButtons().size(), c.buttonKeys.size());
    }
}

// A content opening on a later day gets no offer; when the balance later
// covers the dear one, it gets its own state back.
TEST_F(HubScreenNewTest, TheOfferFollowsTheDayAndTheBalance) {
    SetGems(4);
    std::vector<Made> made;
    HubScene* hub = MakeHub({{"a", GemsPrice(5, 15)}, {"b", GemsPrice(6, 16)}}, &made);
    made[0].content->openLevel = 3;
    HubScreenNew* popup = MakePopup({"a", "b"});
    popup->Initialize({hub}, 0);
    Engine::Step(1);
    EXPECT_EQ(buttons["a"]->CurrentButtonType(), Type::NoMoney) << "not open by day";
    EXPECT_EQ(buttons["b"]->CurrentButtonType(), Type::Rewarded);
    SetGems(4);
    SetDay(3);
    SetGems(5);
    Engine::Step(1);
    EXPECT_EQ(buttons["a"]->CurrentButtonType(), Type::Gems);
    EXPECT_EQ(buttons["b"]->CurrentButtonType(), Type::Rewarded);
    SetGems(6);
    Engine::Step(1);
    EXPECT_EQ(buttons["a"]->CurrentButtonType(), Type::Gems);
    EXPECT_EQ(buttons["b"]->CurrentButtonType(), Type::Gems) << "no candidate left";
}

// Only prices that aren't gems-upgradable: the offer goes to a candidate
// drawn at random.
TEST_F(HubScreenNewTest, WithoutAGemsUpgradablePriceTheOfferIsDrawnAtRandom) {
    std::vector<CostValue*> plain;
    for (int value : {50, 40}) {
        auto gems = std::make_unique<GemsCostValue>();
        gems->gemsValue = value;
        plain.push_back(gems.get());
        costs.push_back(std::move(gems));
    }
    // The draw follows the day's recipe generation, so a day always draws
    // the same; different days draw both.
    std::set<std::string> picks;
    for (int day = 0; day < 8; ++day) {
        SetDay(day);
        std::string pick;
        for (int again = 0; again < 2; ++again) {
            HubScene* hub = MakeHub({{"a", plain[0]}, {"b", plain[1]}});
            HubScreenNew* popup = MakePopup({"a", "b"});
            popup->Initialize({hub}, 0);
            Engine::Step(1);
            const bool a = buttons["a"]->CurrentButtonType() == Type::Rewarded;
            const bool b = buttons["b"]->CurrentButtonType() == Type::Rewarded;
            EXPECT_NE(a, b) << "exactly one";
            if (again == 0) pick = a ? "a" : "b";
            else EXPECT_EQ(pick, a ? "a" : "b") << "day " << day;
        }
        picks.insert(pick);
    }
    EXPECT_EQ(picks.size(), 2u);
}

// The rewarded upgrade: the ad plays, the content rises one level and its
// new level plays half a second later; the popup re-evaluates at once.
TEST_F(HubScreenNewTest, ARewardedUpgradeBuildsTheNextLevelHalfASecondAfterTheAd) {
    std::vector<Made> made;
    HubScene* hub = MakeHub({{"a", GemsPrice(5, 15)}}, &made);
    HubScreenNew* popup = MakePopup({"a"});
    popup->Initialize({hub}, 0);
    Engine::Step(1);
    HubUpgradeButtonNew* button = buttons["a"];
    ASSERT_EQ(button->CurrentButtonType(), Type::Rewarded);
    Press(button, Type::Rewarded);
    ASSERT_TRUE(Engine::RunUntil([&] { return made[0].content->CurrentLevel() == 1; }, 600));
    EXPECT_EQ(button->CurrentButtonType(), Type::Rewarded) << "offered again at once";
    EXPECT_FALSE(made[0].levels[0]->ActiveSelf());
    Engine::Step(29);
    EXPECT_FALSE(made[0].levels[0]->ActiveSelf());
    Engine::Step(1);
    EXPECT_TRUE(made[0].levels[0]->ActiveSelf());
}

// The coins setting of the classic popup does not change this one: it
// follows gems and the contents' own prices.
TEST_F(HubScreenNewTest, TheHubCurrencySettingDoesNotChangeThePopup) {
    GameSettings::Instance()->hubScreenCurrencyType = CurrencyType::Coins;
    StatisticsManager::Instance()->CoinsCount() = 1000;
    SetGems(0);
    HubScene* hub = MakeHub({{"a", GemsPrice(5, 15)}, {"b", GemsPrice(1, 2)}});
    HubScreenNew* popup = MakePopup({"a", "b"});
    popup->Initialize({hub}, 0);
    Engine::Step(1);
    EXPECT_EQ(buttons["b"]->CurrentButtonType(), Type::Rewarded);
    SetGems(1);
    Engine::Step(1);
    EXPECT_EQ(buttons["b"]->CurrentButtonType(), Type::Gems);
    EXPECT_EQ(buttons["a"]->CurrentButtonType(), Type::Rewarded);
}

// An index outside the hub list (-1 after the hubs were destroyed, or an
// empty list) shows no hub, with an error.
TEST_F(HubScreenNewTest, AnIndexOutsideTheHubListShowsNoHub) {
    HubScene* hub = MakeHub({{"a", GemsPrice(5, 15)}});
    for (int index : {-1, 1}) {
        HubScreenNew* popup = MakePopup({"a"});
        engine::LogCapture log;
        popup->Initialize({hub}, index);
        EXPECT_EQ(popup->ShownHubScene(), nullptr);
        EXPECT_TRUE(popup->HubUpgradeButtons().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    HubScreenNew* popup = MakePopup({"a"});
    popup->Initialize({}, 0);
    EXPECT_EQ(popup->ShownHubScene(), nullptr);
}

}  // namespace
}  // namespace kitchen
