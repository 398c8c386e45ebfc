/*
 * Checks the shop's purchases, its typed item lists and its answers to whether anything can be
 * bought. A purchase runs from Buy through the cost, which looks at a balance or shows an ad, to a
 * result callback, and a successful one leaves the item open. The tests set up the balance,
 * catalogue or ad placement first, then read back the result state, the balance and the item.
 * BuyNow serves purchases that answer inside the call; a purchase that waits for an ad passes its
 * own callback and steps the engine until the answer arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/shop_item_adapter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "tests/economy/shop/shop_fixture.h"

namespace kitchen {
namespace {

using State = PurchaseResult::PurchaseResultState;
using engine::sdk::Plovix;

// The counter pointers stay null until UseSharedCounters has run, so Shown may only be used after
// it. Tests that look at balances alone do not build the counters.
class ShopManagerTest : public testing::ShopTest {
protected:
    // The shared counters over every screen, reached as the shops reach them.
    void UseSharedCounters() {
        auto* root = engine::GameObject::Create("GUI");
        auto* shared = root->AddComponent<UISharedObjects>();
        coinsCounter = MakeCounter("Coins", root);
        gemsCounter = MakeCounter("Gems", root);
        shared->coinsCounter = coinsCounter;
        shared->gemsCounter = gemsCounter;
        // The root is switched off while the managers are added, so that their references are
        // already set when it is switched on again.
        root->SetActive(false);
        auto* screens = root->AddComponent<CustomUI::ScreenManager>();
        screens->uiSharedObjects = shared;
        root->AddComponent<GUIManager>()->screenManager = screens;
        root->SetActive(true);
    }
    static UIValueCounter* MakeCounter(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name, parent->GetTransform());
        auto* counter = go->AddComponent<UIValueCounter>();
        // The label has to be assigned by hand, because Shown reads the number from the text of
        // this label.
        counter->valueLabel = engine::GameObject::Create("Label", go->GetTransform())->AddComponent<engine::Text>();
        return counter;
    }
    // std::stoi throws when the text does not start with a number, so an empty label ends the test
    // with an exception instead of reading as 0.
    static int Shown(UIValueCounter* counter) { return std::stoi(counter->ValueLabel()->GetText()); }

    // Returns the state handed to the callback and expects exactly one call before Buy returns.
    // The callback captures locals by reference, so a purchase that answers later, such as one
    // waiting for an ad, must not go through here: it would write to variables that are gone.
    State BuyNow(IShopItem* item, CostValue* cost) {
        State state = State::None;
        int calls = 0;
        shop->Buy(item, cost, [&](const PurchaseResult& r) {
            state = r.purchaseResultState;
            ++calls;
            // The result has to carry the same pointers that went in, and this also holds for a
            // null cost.
            EXPECT_EQ(r.cost, cost);
            EXPECT_EQ(r.shopContentItem, item);
        });
        EXPECT_EQ(calls, 1);
        return state;
    }

    UIValueCounter* coinsCounter = nullptr;
    UIValueCounter* gemsCounter = nullptr;
};

// Every currency shop on the same table: 99 against a price of 100 is short
// even for an open item, 150 and an open item is already bought, 150 and a
// closed item pays exactly the price once and opens the item.
TEST_F(ShopManagerTest, CurrencyShopsChargeOnlyOnOkAndExactlyThePrice) {
    // A row pairs a cost with the functions that set and read its currency, so the loop body needs
    // no branch per currency. The upgradable rows cost 100 at level 0, the level used below.
    const struct {
        const char* name;
        CostValue* cost;
        void (*setBalance)(int);
        int (*balance)();
        const char* outcomeEvent;
    } shops[] = {
        {"coins", Coins("1", 100), SetCoins, CoinsNow, "soft_outcome"},
        {"gems", Gems("2", 100), SetGems, GemsNow, "hard_outcome"},
        {"coins upgradable", Upgradable<CoinsUpgradableCostValue>("3", 100), SetCoins, CoinsNow, "soft_outcome"},
        {"gems upgradable", Upgradable<GemsUpgradableCostValue>("4", 100), SetGems, GemsNow, "hard_outcome"},
    };
    // Every row takes two new keys, 10 and 11 for the first, 12 and 13 for the second. An item
    // opened by one row therefore cannot make an item of the next row count as already bought.
    int key = 10;
    for (const auto& c : shops) {
        SCOPED_TRACE(c.name);
        KnifeShopItem* open = Item(std::to_string(key++));
        KnifeShopItem* closed = Item(std::to_string(key++));
        // Opened before the listener is added, so the list of opened items will hold only what the
        // purchase opens.
        open->Open(OpenItemMethodType::Free, nullptr);
        // An upgradable price depends on a level, which the plain item does not have. The adapter
        // supplies level 0, and the plain currency rows accept it just as well.
        ShopItemAdapter openAtLevel(open, 0);
        ShopItemAdapter closedAtLevel(closed, 0);
        std::vector<ContentItemBase*> opened;
        // The listener writes to a vector local to this pass of the loop, so it has to be removed
        // at the end of the pass, before the vector goes away.
        const auto listener = ContentItemBase::OnOpened.Add([&](ContentItemBase* i) { opened.push_back(i); });
        Plovix::recorder().Clear();

        c.setBalance(99);
        EXPECT_FALSE(shop->CanPurchase(c.cost, &closedAtLevel));
        // The item is open, yet the answer is about funds: the balance is tested before ownership.
        EXPECT_EQ(BuyNow(&openAtLevel, c.cost), State::InsufficientFunds);
        EXPECT_EQ(c.balance(), 99);
        c.setBalance(150);
        EXPECT_TRUE(shop->CanPurchase(c.cost, &closedAtLevel));
        EXPECT_EQ(BuyNow(&openAtLevel, c.cost), State::AlreadyPurchased);
        EXPECT_EQ(c.balance(), 150);
        EXPECT_EQ(BuyNow(&closedAtLevel, c.cost), State::OK);
        EXPECT_EQ(c.balance(), 50);
        // Read with a default of false, so true can only come from a value stored under the item's
        // own key.
        EXPECT_TRUE(CustomPrefs::GetBool(closed->ContentKey() + "_is_open", false));
        EXPECT_EQ(opened, std::vector<ContentItemBase*>{closed});
        // The first purchase left 50, which is short of 100. Filling up to 150 again makes sure
        // the refusal comes from the open item and not from the balance.
        c.setBalance(150);
        EXPECT_EQ(BuyNow(&closedAtLevel, c.cost), State::AlreadyPurchased);
        EXPECT_EQ(c.balance(), 150) << "a second purchase takes nothing";
        // The recorder was cleared at the start of the row, so this covers every purchase in it,
        // including the successful one.
        EXPECT_EQ(Plovix::recorder().EventCount(c.outcomeEvent), 0);
        ContentItemBase::OnOpened.Remove(listener);
    }
}

TEST_F(ShopManagerTest, CountersCountDownExceptForUpgradableGems) {
    UseSharedCounters();
    SetCoins(150);
    SetGems(150);
    // One frame lets the gem counter pick up the balance. The coin counter is given its starting
    // value by hand below.
    engine::Engine::Step();
    ASSERT_EQ(Shown(gemsCounter), 150);
    coinsCounter->SetValue(150);

    ASSERT_EQ(BuyNow(Item("1"), Coins("1", 100)), State::OK);
    // The count from 150 down to 50 is caught on its way: after 9 frames the label must lie
    // strictly between the two, and after 18 it must have arrived.
    engine::Engine::Step(9);
    EXPECT_GT(Shown(coinsCounter), 50);
    EXPECT_LT(Shown(coinsCounter), 150);
    engine::Engine::Step(9);
    EXPECT_EQ(Shown(coinsCounter), 50) << "counted down in 0.3 s";

    KnifeShopItem* knife = Item("2");
    ShopItemAdapter atLevel(knife, 0);
    ASSERT_EQ(BuyNow(&atLevel, Upgradable<GemsUpgradableCostValue>("2", 100)), State::OK);
    // No frame has passed since the purchase, so the label was set directly to 150 - 100 = 50 and
    // not animated.
    EXPECT_EQ(Shown(gemsCounter), 50) << "the counter follows the balance at once";
    // More frames make sure that no countdown starts late and moves the label away from 50.
    engine::Engine::Step(9);
    EXPECT_EQ(Shown(gemsCounter), 50);
}

TEST_F(ShopManagerTest, UnpricedPurchasesFailWithoutChangingAnything) {
    SetCoins(1000);
    KnifeShopItem* knife = Item("1");
    auto* upgradable = Upgradable<CoinsUpgradableCostValue>("1", 10);
    EXPECT_FALSE(shop->CanPurchase(upgradable, knife)) << "a plain item has no level";
    // 1000 coins would easily cover the price of 10. The purchase fails because no price can be
    // worked out without a level, and that is reported as insufficient funds, while a null cost is
    // reported as an error.
    EXPECT_EQ(BuyNow(knife, upgradable), State::InsufficientFunds);
    EXPECT_FALSE(shop->CanPurchase(nullptr, knife));
    EXPECT_EQ(BuyNow(knife, nullptr), State::Error);
    shop->Buy(knife, nullptr);  // no callback is fine
    EXPECT_EQ(CoinsNow(), 1000);
    EXPECT_FALSE(knife->IsOpen());
}

TEST_F(ShopManagerTest, RewardedPurchaseAnswersWhenTheAdCloses) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        Plovix::setPlacement("shop_ad", engine::sdk::PlacementSettings{true, watched});
        // The second round needs its own item, since the first round leaves knife 1 open.
        KnifeShopItem* knife = Item(watched ? "1" : "2");
        auto* video = Video(watched ? "1" : "2", "shop_ad");
        Plovix::recorder().Clear();
        // Both callbacks append here, so the order of the entries shows which purchase was
        // answered first.
        std::vector<State> answers;
        shop->Buy(knife, video, [&](const PurchaseResult& r) { answers.push_back(r.purchaseResultState); });
        EXPECT_TRUE(answers.empty()) << "waits for the ad";
        // The refused purchase is answered inside the call and shows no second ad, which is why
        // the recorder still counts one showRewarded.
        shop->Buy(knife, video, [&](const PurchaseResult& r) { answers.push_back(r.purchaseResultState); });
        EXPECT_EQ(answers, std::vector<State>{State::Error}) << "the ad of the first purchase is still showing";
        EXPECT_EQ(Plovix::recorder().CallCount("showRewarded"), 1);
        engine::Engine::RunUntil([&] { return answers.size() == 2; }, 600);
        // The error of the refused second purchase stands first. The first purchase follows when
        // its ad closes, with OK if it was watched and Error if not.
        EXPECT_EQ(answers, (std::vector<State>{State::Error, watched ? State::OK : State::Error}));
        EXPECT_EQ(knife->IsOpen(), watched);
    }
    // Without an ad to wait for, the answer comes inside the call, so BuyNow can be used here.
    Plovix::setPlacement("shop_ad", engine::sdk::PlacementSettings{false, std::nullopt});
    EXPECT_EQ(BuyNow(Item("3"), Video("3", "shop_ad")), State::InsufficientFunds) << "no ad ready";
}

// Types come from the catalogue first, in catalogue order, then from the
// item list; an item stands once in its list.
TEST_F(ShopManagerTest, TypedListsTakeTheCatalogueFirstAndEveryItemOnce) {
    KnifeShopItem* a = Item("1");
    KnifeShopItem* b = Item("2", true);
    KnifeShopItem* c = Item("3");
    auto* body = Item<CookBodyShopItem>("4");
    // The catalogue names c before a, repeats a in the second group and leaves out b and body.
    // That sets its order apart from the order of creation and gives both a duplicate and items
    // known only from the item list.
    ShopInfo info;
    info.data.push_back({ItemType::Knife,
                         {{"g", ButtonsGroupType::Coins, {Coins("1", 5)}, {c, a}},
                          {"h", ButtonsGroupType::Coins, {Coins("2", 9)}, {a}}}});
    shop->SetShopInfo(info);
    c->Open(OpenItemMethodType::Free, nullptr);

    const std::vector<ShopItemBase*>* knives = nullptr;
    ASSERT_TRUE(shop->TryGetAll(ItemType::Knife, knives));
    EXPECT_EQ(*knives, (std::vector<ShopItemBase*>{c, a, b}));
    std::vector<ShopItemBase*> list;
    EXPECT_TRUE(shop->TryGetAll(ItemType::Knife, true, list));
    // With true the list keeps open items: c was opened above, and b counts as open because it is
    // the default. The closed knife a drops out.
    EXPECT_EQ(list, (std::vector<ShopItemBase*>{c, b}));
    EXPECT_TRUE(shop->TryGetAll(ItemType::CookBody, false, list));
    EXPECT_EQ(list, std::vector<ShopItemBase*>{body});
    // The body item exists but is closed, so the filtered list is empty, and an empty list is
    // reported as false.
    EXPECT_FALSE(shop->TryGetAll(ItemType::CookBody, true, list));
    EXPECT_FALSE(shop->TryGetAll(ItemType::Kitchen, false, list));
    EXPECT_FALSE(shop->TryGetAll(ItemType::Kitchen, knives));
    ASSERT_NE(shop->TryGetCosts(a), nullptr);
    // Knife a stands in both groups, and the costs of the first one win: the price of 5, not the 9
    // of group h.
    EXPECT_EQ(*shop->TryGetCosts(a), shop->ShopInfo().data[0].costsGroups[0].costsValues);
    EXPECT_EQ(shop->TryGetCosts(body), nullptr);

    ShopItemBase* found = nullptr;
    // Key 1 finds its knife although it is closed. Key 4 belongs to a body item, so asking for a
    // knife gives the default b, as does the unknown key 99. Body items have no default, and the
    // only one there is gets returned.
    const struct {
        const char* key;
        ItemType type;
        ShopItemBase* expected;
    } cases[] = {{"1", ItemType::Knife, a}, {"4", ItemType::Knife, b}, {"99", ItemType::Knife, b},
                 {"99", ItemType::CookBody, body}};
    for (const auto& k : cases) {
        ASSERT_TRUE(shop->TryGetCurrentOrDefaultShopItem(k.key, k.type, found)) << k.key;
        EXPECT_EQ(found, k.expected) << k.key;
    }
    EXPECT_FALSE(shop->TryGetCurrentOrDefaultShopItem("1", ItemType::Kitchen, found));
    // The pointer still held the body item from the last case, so a failed lookup has to reset it.
    EXPECT_EQ(found, nullptr);
}

TEST_F(ShopManagerTest, WithoutADefaultTheFallbackIsDrawnFromTheType) {
    Item<CookBodyShopItem>("1");
    Item<CookBodyShopItem>("2");
    // Either item may be drawn, so only the type is checked, over several rounds.
    for (int i = 0; i < 5; ++i) {
        ShopItemBase* found = nullptr;
        ASSERT_TRUE(shop->TryGetCurrentOrDefaultShopItem("99", ItemType::CookBody, found));
        EXPECT_EQ(found->CurrentItemType(), ItemType::CookBody);
    }
    // Neither body item was created as a default, and one of the reported faults has to name that
    // type. The rest of its wording is left open.
    const auto faults = shop->CheckData();
    EXPECT_NE(std::find_if(faults.begin(), faults.end(),
                           [](const std::string& f) { return f.find("CookBody") != std::string::npos; }),
              faults.end());
}

TEST_F(ShopManagerTest, ShopOffersTheFirstClosedItemOfAGroupAtItsLevel) {
    KnifeShopItem* standard = Item("1", true);
    KnifeShopItem* first = Item("2");
    KnifeShopItem* second = Item("3");
    auto* coins = Coins("1", 100);
    auto* upgradable = Upgradable<CoinsUpgradableCostValue>("2", 0);
    // The price rises in equal steps from 100 to 300 over two levels: 100 at level 0, 200 at level
    // 1, 300 at level 2.
    upgradable->startCost = 100;
    upgradable->finalCost = 300;
    upgradable->maxLevel = 2;
    auto* gemsUp = Upgradable<GemsUpgradableCostValue>("3", 1);
    ShopInfo info;
    info.data.push_back({ItemType::Knife, {{"g", ButtonsGroupType::Coins, {gemsUp, upgradable}, {standard, first, second}}}});
    info.data.push_back({ItemType::Kitchen, {{"k", ButtonsGroupType::Coins, {coins}, {Item("4", true)}}}});
    shop->SetShopInfo(info);
    // 1000 gems cover the gem upgrade many times over, so a false answer below can only mean that
    // gem upgrades are left out. It stands first in the group, so it must not hide the coin cost
    // behind it either.
    SetGems(1000);
    SetCoins(199);
    EXPECT_TRUE(shop->CanPurchaseAnyItem(ItemType::Knife)) << "level 0 costs 100";
    // Opening the first knife raises the level from 0 to 1. The default knife was open from the
    // start and did not count towards the level.
    first->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_FALSE(shop->CanPurchaseAnyItem(ItemType::Knife)) << "level 1 costs 200; gem upgrades never count";
    SetCoins(200);
    EXPECT_TRUE(shop->CanPurchaseAnyItem(ItemType::Knife));
    EXPECT_TRUE(shop->CanPurchaseAnyShopItem());
    second->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_FALSE(shop->CanPurchaseAnyItem(ItemType::Knife)) << "nothing closed is left";
    EXPECT_FALSE(shop->CanPurchaseAnyItem(ItemType::Kitchen)) << "a default item is not for sale";
    EXPECT_FALSE(shop->CanPurchaseAnyShopItem());
}

TEST_F(ShopManagerTest, WardrobeCountsAdsOnlyWhenAsked) {
    Plovix::setPlacement("wardrobe_ad", engine::sdk::PlacementSettings{true, true});
    auto* standard = Item<CookBodyShopItem>("1", true);
    auto* byAd = Item<CookBodyShopItem>("2");
    auto* dear = Item<CookBodyShopItem>("3");
    auto* unpriced = Item<CookBodyShopItem>("4");
    WardrobeShopInfo info;
    // Here a cost belongs to a single item instead of a group. The four entries are a free default
    // item, one paid by ad, one too dear for now and one without a cost.
    info.data.push_back({ItemType::CookBody,
                         {{"g",
                           {{standard, Coins("1", 0)},
                            {byAd, Video("2", "wardrobe_ad")},
                            {dear, Coins("3", 500)},
                            {unpriced, nullptr}}}}});
    shop->SetWardrobeShopInfo(info);
    SetCoins(100);
    // With 100 coins nothing qualifies: the default item is not for sale even at price 0, the dear
    // one costs 500, the null cost is skipped and ads are not asked for.
    EXPECT_FALSE(shop->CanPurchaseAnyWardrobeItem(ItemType::CookBody, false));
    EXPECT_TRUE(shop->CanPurchaseAnyWardrobeItem(ItemType::CookBody, true));
    EXPECT_FALSE(shop->CanPurchaseAnyWardrobeItem(ItemType::CookHead, true)) << "no tab for the type";
    EXPECT_FALSE(shop->CanPurchaseAnyWardrobeItem(false));
    // A balance exactly equal to the price is enough.
    SetCoins(500);
    EXPECT_TRUE(shop->CanPurchaseAnyWardrobeItem(false));
}

}  // namespace
}  // namespace kitchen
