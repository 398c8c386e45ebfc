/*
 * Tests two reward panels of the result screen against the real progression, shop and statistics
 * managers: the progress bar that offers an item for a rewarded ad, and the pair of offers bought
 * with coins. Each fixture wires its panel by hand on an inactive object and then activates it.
 * Tests put the managers into a known state, click through the panel's own handlers and read the
 * outcome back from the managers. Ads and animations need engine steps, so results that depend on
 * them are waited for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/plovix_game_config.h"
#include "core/settings/game_settings.h"
#include "economy/rewards/progression_manager.h"
#include "economy/rewards/result_offer_settings.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/results/new_skin_progress.h"
#include "screens/results/skin_purchase_panel.h"
#include "tests/screens/results/game_ui_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;

// The authored bar's rewards are taken through this ad.
constexpr const char* kProgressionAd = "ad_rewarded_progression_reward";

// The button and its animated wrapper share one object, and the wrapper is pointed at the button
// by hand. Callers reach the plain button through the wrapper's Button().
UIAnimatedButtonWrapper* WrappedButton(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name, parent->GetTransform());
    auto* button = go->AddComponent<engine::Button>();
    auto* wrapper = go->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = button;
    return wrapper;
}

class NewSkinProgressTest : public testing::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        PlovixGameConfig config;
        config.showResultScreen = 1;
        Plovix::setGameConfig(config);
        // One level fills the bar whatever the authored table says.
        ProgressionManager::Instance()->progressionSettingsInfo.progressionSettings.clear();
        GameSettings::Instance()->progressionPerLevel = 10.25f;
        auto* go = GameObject::Create("Progress");
        // The panel must not wake before its labels, bar and buttons are assigned below.
        go->SetActive(false);
        panel = go->AddComponent<NewSkinProgress>();
        panel->progressText = GameObject::Create("Text", go->GetTransform())->AddComponent<engine::Text>();
        panel->progressBar = GameObject::Create("Bar", go->GetTransform())->AddComponent<engine::Image>();
        panel->rewardTransform = GameObject::Create("Reward", go->GetTransform())->GetTransform();
        panel->getItButton = WrappedButton(go, "GetIt");
        panel->noThanksButton = WrappedButton(go, "NoThanks");
        go->SetActive(true);
    }
    // Gives null when there is no current item, so tests assert the result before using it.
    ShopItemBase* CurrentReward() const {
        ProgressionManager::ItemInfo info;
        return ProgressionManager::Instance()->TryGetCurrentItemInfo(info) ? info.shopItem : nullptr;
    }
    // The button accepts clicks only once the bar has finished, which makes this the tests' signal
    // that the offer is open.
    bool Offered() const { return panel->getItButton->Button()->IsInteractable(); }

    NewSkinProgress* panel = nullptr;
    // Counts the panel's finish callback, so a test can show that it came exactly once.
    int finishes = 0;
};

TEST_F(NewSkinProgressTest, AlmostFullBarReadsItsFloorAndOneLevelFillsIt) {
    ProgressionManager::Instance()->SetCurrentProgressionValue(0.999f);
    panel->Show([this] { ++finishes; });
    // 0.999 is 99.9 percent and must read 99%, because rounding up would announce a full bar too
    // early. This is read before any step, while the bar still shows the old value.
    EXPECT_EQ(panel->progressText->GetText(), "99%");
    ASSERT_TRUE(Engine::RunUntil([&] { return Offered(); }, 400));
    EXPECT_FLOAT_EQ(panel->progressBar->GetFillAmount(), 1.0f);
    // The level's gain goes past the end, and the stored value must stop at 1.0.
    EXPECT_FLOAT_EQ(ProgressionManager::Instance()->CurrentProgressionValue(), 1.0f);
    EXPECT_EQ(finishes, 0) << "the offer waits for a choice";
}

TEST_F(NewSkinProgressTest, GetItBuysAndEquipsAndNoThanksNeverComes) {
    ProgressionManager::Instance()->SetCurrentProgressionValue(1.0f);
    // Taken before the purchase, so the checks below keep to this item even if the current one
    // moves on.
    ShopItemBase* reward = CurrentReward();
    ASSERT_NE(reward, nullptr);
    AdAnswers(kProgressionAd, true);
    panel->ShowRewardOnly([this] { ++finishes; });
    ASSERT_TRUE(Engine::RunUntil([&] { return Offered(); }, 200));
    panel->OnGetItClick();
    // Clicks no-thanks while the ad is still pending; the single finish below shows that this
    // click did not count.
    panel->OnNoThanksClick();
    EXPECT_TRUE(panel->IsPurchasePending());
    ASSERT_TRUE(AdsClosed(1));
    // Gives the panel two more steps to act on the ad's answer.
    Engine::Step(2);
    EXPECT_TRUE(reward->IsOpen());
    std::string equipped;
    StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(reward->CurrentItemType(), equipped);
    EXPECT_EQ(equipped, reward->ContentKey());
    EXPECT_EQ(finishes, 1);
    // The no-thanks button normally appears with a delay, so time has to pass before its absence
    // means anything.
    Engine::Step(240);
    EXPECT_FALSE(panel->noThanksButton->Button()->IsInteractable()) << "no-thanks stays away after a purchase";
    EXPECT_EQ(finishes, 1);
}

TEST_F(NewSkinProgressTest, NoThanksReportsTheDeclinedRewardAndMovesOn) {
    ProgressionManager::Instance()->SetCurrentProgressionValue(1.0f);
    ShopItemBase* declined = CurrentReward();
    ASSERT_NE(declined, nullptr);
    panel->ShowRewardOnly([this] { ++finishes; });
    // No-thanks becomes clickable later than the offer, hence the longer limit of 400 steps.
    ASSERT_TRUE(Engine::RunUntil([&] { return panel->noThanksButton->Button()->IsInteractable(); }, 400));
    // Leaves in the recorder just what the click itself reports.
    Plovix::recorder().Clear();
    panel->OnNoThanksClick();
    // Declining moves on to another item and empties the bar, which is why the declined item was
    // remembered beforehand.
    EXPECT_NE(CurrentReward(), declined);
    EXPECT_FLOAT_EQ(ProgressionManager::Instance()->CurrentProgressionValue(), 0.0f);
    EXPECT_EQ(finishes, 1) << "without a hide animation the decline finishes at once";
    const engine::sdk::AnalyticsEvent* lose = nullptr;
    for (const auto& event : Plovix::recorder().Events())
        if (event.data.value("name", "") == "item_lose") lose = &event;
    ASSERT_NE(lose, nullptr);
    // The event must name the declined item and not the one that has just taken its place.
    EXPECT_EQ(lose->data["params"][2], declined->ShopItemName());
    EXPECT_EQ(lose->data["params"][3], EnumToString(declined->CurrentItemType()));
}

class SkinPurchasePanelTest : public testing::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        auto* go = GameObject::Create("Offers");
        go->SetActive(false);
        panel = go->AddComponent<SkinPurchasePanel>();
        // The template has to be registered before it is loaded by the same path below. It carries
        // just the parts the panel fills in: button, price and icon.
        engine::Assets::RegisterTemplate("test/offer_button", [](GameObject& root) {
            auto* offer = root.AddComponent<SkinPurchaseButton>();
            offer->button = WrappedButton(&root, "Button");
            offer->priceLabel = GameObject::Create("Price", root.GetTransform())->AddComponent<engine::Text>();
            offer->image = GameObject::Create("Icon", root.GetTransform())->AddComponent<engine::Image>();
        });
        panel->buttonTemplate = engine::Assets::Load<SkinPurchaseButton>("test/offer_button");
        next = GameObject::Create("Next", go->GetTransform())->AddComponent<engine::RectTransform>();
        // Both coordinates are set to something other than zero, so the test can see that the
        // height changes and the horizontal position stays.
        next->SetAnchoredPosition(engine::Vector2(30.0f, -300.0f));
        panel->noButtonTransform = next;
        go->SetActive(true);
    }
    SkinPurchasePanel* panel = nullptr;
    engine::RectTransform* next = nullptr;
};

TEST_F(SkinPurchasePanelTest, OffersRaiseTheIndexOnceAndAPurchaseEquipsAndDisables) {
    ResultOfferSettings* offers = ResultOfferSettings::Instance();
    std::vector<ResultOfferSettings::ItemInfo> items;
    ASSERT_TRUE(offers->TryGetCurrentItems(items));
    // Items and index are read before Initialize, because Initialize raises the index for the next
    // visit.
    const int index = offers->CurrentItemIndex();
    panel->Initialize();
    EXPECT_EQ(offers->CurrentItemIndex(), index + 1);
    ASSERT_EQ(panel->Buttons().size(), items.size());
    SkinPurchaseButton* first = panel->Buttons()[0].Get();
    EXPECT_EQ(first->priceLabel->GetText(), std::to_string(first->Price()));

    // One coin short is the nearest case that must fail: the coins stay and the item remains
    // closed.
    SetCoins(first->Price() - 1);
    first->OnClick();
    EXPECT_EQ(Coins(), first->Price() - 1) << "not enough coins changes nothing";
    EXPECT_FALSE(first->Offer().ShopItem->IsOpen());

    // Five coins above the price leave exactly 5, so a double charge or a wrong price would show.
    SetCoins(first->Price() + 5);
    first->OnClick();
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(first->Offer().ShopItem->IsOpen());
    std::string equipped;
    ShopItemBase* item = first->Offer().ShopItem;
    StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(item->CurrentItemType(), equipped);
    EXPECT_EQ(equipped, item->ContentKey());
    // The bought offer's button is switched off, so it cannot be paid for twice.
    EXPECT_FALSE(first->button->Button()->IsEnabled());
}

TEST_F(SkinPurchasePanelTest, NothingToOfferHidesThePanelAndMovesTheNextButton) {
    ResultOfferSettings* offers = ResultOfferSettings::Instance();
    // Both sides are emptied, leaving nothing to offer.
    offers->leftCategoryInfo.shopItems.clear();
    offers->rightCategoryInfo.shopItems.clear();
    const int index = offers->CurrentItemIndex();
    panel->Initialize();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // The next button moves from -300 to 240 to suit the hidden panel, and the index stays because
    // no offer was shown.
    EXPECT_FLOAT_EQ(next->GetAnchoredPosition().y, 240.0f);
    EXPECT_FLOAT_EQ(next->GetAnchoredPosition().x, 30.0f);
    EXPECT_EQ(offers->CurrentItemIndex(), index);
}

}  // namespace
}  // namespace kitchen
