/*
 * Drives the wardrobe popup the way a player does: the fixture opens it from the restaurant, taps
 * tabs, cells and purchase buttons, and runs engine steps so that animations and ads can move on.
 * Results are read from the popup's cells, the names of the parts on the cook, the coin and gem
 * balances, and captured log lines. Selecting a closed skin only dresses the cook for a trial;
 * equipping it takes a purchase. Game settings, statistics and the shop manager are singletons, so
 * a test changes them before the action that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/popups/wardrobe_popup.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/ui/popups/popup_manager.h"
#include "tests/economy/popups/shop_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using State = WardrobePopupCell::StateType;

// The authored wardrobe: jackets 80 (default) and 81 for 250 coins, extras
// 85 (default) and 86 for an ad, hats 90 (default) and 91 for 5 gems.
class WardrobePopupTest : public testing::PopupTest {
protected:
    // The base fixture comes first, since the cook and the wardrobe are added to what it sets up.
    void SetUp() override {
        PopupTest::SetUp();
        AddCookAndWardrobe();
        Engine::Step();
    }
    // Forty steps pass between asking for the wardrobe and looking for the popup. A missing popup
    // is recorded with EXPECT, so the test goes on and the caller receives null.
    WardrobePopup* Open() {
        restaurant->ShowWardrobe();
        Steps(40);
        auto* popup = dynamic_cast<WardrobePopup*>(FindPopup());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Returns null when no wardrobe popup is active; the last test uses that to prove the popup
    // has gone.
    static Popup* FindPopup() {
        for (Popup* popup : PopupManager::Instance()->ActivePopups())
            if (popup->Type() == PopupType::Wardrobe) return popup;
        return nullptr;
    }
    // Searches the cells of all tabs, not just the current one, so a skin can still be checked
    // after moving to another tab. Cells are made on a tab's first show, so a key on a tab that
    // was never shown gives null.
    static WardrobePopupCell* CellOf(WardrobePopup* popup, const std::string& key) {
        for (WardrobePopupTab* tab : popup->Tabs())
            for (WardrobePopupCell* cell : tab->AllCells())
                if (cell->ShopItem() && cell->ShopItem()->ContentKey() == key) return cell;
        return nullptr;
    }
    WardrobePopupTabButton* TabButton(WardrobePopup* popup, ItemType type) {
        for (WardrobePopupTabButton* button : popup->TabButtons())
            if (button->ItemType() == type) return button;
        return nullptr;
    }
    // The tab is switched before the cell is looked up, because its cells may not exist until it
    // is shown. One call taps the cell once, so the second tap that buys a skin is a separate
    // action in the tests.
    void Select(WardrobePopup* popup, ItemType type, const std::string& key) {
        if (popup->CurrentItemType() != type) Tap(TabButton(popup, type));
        Tap(CellOf(popup, key));
        Steps(20);
    }
    // Whether a part made from a template whose name has the word dresses the cook.
    bool Wears(const std::string& word) const {
        Cook* cook = restaurant->cook->Cook();
        // Parts hang under four different parents, so all of them are searched. The word may stand
        // anywhere in the object's name.
        for (engine::Transform* root : {cook->bodyPartsParent.Get(), cook->leftHandPartsParent.Get(),
                                        cook->headParent.Get(), cook->legsPartsParent.Get()})
            for (auto* t : root->GetGameObject()->GetComponentsInChildren<engine::Transform>(false))
                if (t->GetGameObject()->GetName().find(word) != std::string::npos) return true;
        return false;
    }
    float FadeZ() const { return restaurant->view->fadeObject->GetTransform()->GetLocalPosition().z; }
    static int Gems() { return StatisticsManager::Instance()->GemsCount().Value(); }
};

TEST_F(WardrobePopupTest, GroupsAreCutIntoPagesOfSixAndCellsAreMadeOnTheFirstShow) {
    WardrobePopup* popup = Open();
    // Each case pairs a number of skins with the expected page sizes: 14 skins fill two pages of
    // six and leave two for a third.
    for (const auto& c : std::vector<std::pair<int, std::vector<int>>>{{6, {6}}, {7, {6, 1}}, {14, {6, 6, 2}}}) {
        WardrobeShopInfo::TypeInfo info;
        info.type = ItemType::CookBody;
        WardrobeShopInfo::GroupInfo group;
        // The count is part of the key, so the cases share no keys: 6 skins give 7600 to 7605, 14
        // give 71400 to 71413.
        for (int i = 0; i < c.first; ++i) group.shopItemInfos.push_back({OwnItem("7" + std::to_string(c.first * 100 + i)), nullptr});
        info.groupInfos.push_back(group);
        WardrobePopupTab* tab = engine::Instantiate(popup->tabTemplate.Get(), popup->tabParent.Get(), false);
        tab->Initialize(info);
        Engine::Step();
        EXPECT_TRUE(tab->AllCells().empty()) << "no cell before the first show";
        tab->Show();
        std::vector<int> pages;
        for (WardrobePopupGroup* g : tab->Groups())
            for (WardrobePopupPage* page : g->Pages()) pages.push_back(static_cast<int>(page->Cells().size()));
        EXPECT_EQ(pages, c.second);
        if (c.second.size() == 1) {
            EXPECT_FALSE(tab->nextPageButton->Button()->interactable) << "a single page shows no arrow";
            EXPECT_FALSE(tab->previousPageButton->Button()->interactable);
        }
        // A second show must find the cells already there; making them again would double the
        // count, for example from 14 to 28.
        tab->Show();
        EXPECT_EQ(static_cast<int>(tab->AllCells().size()), c.first) << "cells are made once";
        engine::Destroy(tab->GetGameObject());
        Engine::Step();
    }
}

TEST_F(WardrobePopupTest, OpensOnTheFirstTypeWithTheEquippedSkinWornAndNoPurchaseButton) {
    // Capture starts before the popup opens, because the screen and tab events are logged during
    // opening.
    engine::LogCapture log;
    WardrobePopup* popup = Open();
    // The checks below look up cells of the CookBody tab, which exist only once that tab was
    // shown, so another type stops the test here.
    ASSERT_EQ(popup->CurrentItemType(), ItemType::CookBody);
    EXPECT_TRUE(CellOf(popup, "80")->IsSelected());
    EXPECT_FALSE(CellOf(popup, "81")->IsSelected());
    EXPECT_EQ(CellOf(popup, "81")->State(), State::Coins);
    EXPECT_EQ(CellOf(popup, "81")->coinsPriceLabel->GetText(), "250");
    EXPECT_TRUE(Wears("jacket"));
    EXPECT_EQ(popup->purchaseButton->CurrentButton(), nullptr);
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackScreen  screen:wardrobe"));
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:wardrobe_tab_CookBody element:wardrobe"));
    EXPECT_TRUE(restaurant->view->fadeObject->ActiveSelf()) << "the plane fades in behind the cook";
}

TEST_F(WardrobePopupTest, AClosedSkinIsTriedOnWithItsPriceAndAnotherTabDressesTheCookBack) {
    WardrobePopup* popup = Open();
    Select(popup, ItemType::CookBody, "81");
    // Skin 81 brings the apron and the default 80 the jacket; checking both shows that one part
    // replaced the other instead of being added to it.
    EXPECT_TRUE(Wears("apron"));
    EXPECT_FALSE(Wears("jacket"));
    ASSERT_EQ(popup->purchaseButton->CurrentButton(), popup->purchaseButton->coinsButton.Get());
    EXPECT_EQ(popup->purchaseButton->coinsButton->Label()->GetText(), "250");
    EXPECT_NE(Equipped(ItemType::CookBody), "81") << "tried on, not equipped";
    EXPECT_FALSE(CellOf(popup, "80")->IsSelected());

    Tap(TabButton(popup, ItemType::CookHead));
    Steps(20);
    EXPECT_TRUE(Wears("jacket")) << "dressed back in what is equipped";
    EXPECT_FALSE(Wears("apron"));
    EXPECT_EQ(popup->purchaseButton->CurrentButton(), nullptr) << "the equipped hat is open";
}

TEST_F(WardrobePopupTest, TheNewLookAsksAboutCoinAndGemSkinsWithThePlaneInFront) {
    // The look is set before opening because the darkened cell is checked before any skin is
    // selected.
    GameSettings::Instance()->wardrobePopupType = WardrobePopupType::New;
    WardrobePopup* popup = Open();
    WardrobeController* view = restaurant->view.Get();
    EXPECT_FLOAT_EQ(FadeZ(), view->DefaultFadePositionByZ());
    EXPECT_EQ(CellOf(popup, "81")->image->GetMaterial(), CellOf(popup, "81")->imageBlackoutMaterial.Get())
        << "not bought yet: darkened";
    // A closed coin skin brings the plane to the question depth and runs the question animation to
    // its end. The open skin 80 takes both back, so the question depends on the selected cell.
    Select(popup, ItemType::CookBody, "81");
    EXPECT_FLOAT_EQ(FadeZ(), view->QuestionFadePositionByZ());
    EXPECT_EQ(popup->questionShowAnimation->CurrentState(), MTweens::MTweenState::EndState);
    Select(popup, ItemType::CookBody, "80");
    EXPECT_FLOAT_EQ(FadeZ(), view->DefaultFadePositionByZ());
    EXPECT_EQ(popup->questionShowAnimation->CurrentState(), MTweens::MTweenState::BeginState);

    // The popup stays open while the look changes, so the setting has to be read at selection and
    // not kept from opening.
    GameSettings::Instance()->wardrobePopupType = WardrobePopupType::Default;
    Select(popup, ItemType::CookBody, "81");
    EXPECT_FLOAT_EQ(FadeZ(), view->DefaultFadePositionByZ()) << "the default look never asks";
}

TEST_F(WardrobePopupTest, ASecondTapBuysWithCoinsOrGemsAndReportsTheSpend) {
    SetCoins(300);
    StatisticsManager::Instance()->GemsCount().SetValue(10);
    WardrobePopup* popup = Open();
    engine::LogCapture log;
    Select(popup, ItemType::CookBody, "81");
    // Select has already tapped the cell once, which only tried the skin on; this tap on the
    // selected cell buys it. 300 coins less 250 leave 50.
    Tap(CellOf(popup, "81"));
    Steps(20);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Equipped(ItemType::CookBody), "81");
    EXPECT_EQ(CellOf(popup, "81")->State(), State::Purchased);
    // The reported total is the balance before the spend, 300 and not 50; the gem line below
    // likewise says 10 although 5 are left.
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackSoftOutcome  amount:250 total:300 place:wardrobe_cook_body"));
    EXPECT_EQ(popup->purchaseButton->CurrentButton(), nullptr) << "nothing left to sell on this cell";

    Select(popup, ItemType::CookHead, "91");
    ASSERT_EQ(popup->purchaseButton->CurrentButton(), popup->purchaseButton->gemsButton.Get());
    // The gem skin is bought through the button, so both ways of paying, cell and button, are
    // covered.
    Tap(popup->purchaseButton->gemsButton.Get());
    Steps(5);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Equipped(ItemType::CookHead), "91");
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackHardOutcome  amount:5 total:10 place:wardrobe_cook_head"));
}

TEST_F(WardrobePopupTest, ASkinThatCannotBePaidStaysClosed) {
    // One coin short of the price of 250. Both the second tap and the button are tried, and the
    // button must stay because the skin is still for sale.
    SetCoins(249);
    WardrobePopup* popup = Open();
    Select(popup, ItemType::CookBody, "81");
    Tap(CellOf(popup, "81"));
    Tap(popup->purchaseButton->coinsButton.Get());
    Steps(5);
    EXPECT_EQ(Coins(), 249);
    EXPECT_FALSE(CellOf(popup, "81")->ShopItem()->IsOpen());
    EXPECT_EQ(popup->purchaseButton->CurrentButton(), popup->purchaseButton->coinsButton.Get());
}

TEST_F(WardrobePopupTest, ARewardedSkinIsBoughtOnceForOneAdAndReportsNoSpend) {
    WardrobePopup* popup = Open();
    engine::LogCapture log;
    Select(popup, ItemType::CookExtra, "86");
    ASSERT_EQ(popup->purchaseButton->CurrentButton(), popup->purchaseButton->rewardedVideoButton.Get());
    // The second tap starts the ad and leaves the purchase pending. The next two taps, one on the
    // cell and one on the button, must both be ignored while it runs.
    Tap(CellOf(popup, "86"));
    EXPECT_TRUE(popup->purchaseButton->IsPurchasePending());
    Tap(CellOf(popup, "86"));
    Tap(popup->purchaseButton->rewardedVideoButton.Get());
    int ads = 0;
    // The comparison adds 1 for a line that mentions the ad and 0 for any other, so the sum is the
    // number of ads started.
    for (const auto& line : log.Lines()) ads += line.text.find("ShowRewarded") != std::string::npos;
    EXPECT_EQ(ads, 1) << "a pending ad starts no other";
    Steps(300);
    EXPECT_TRUE(CellOf(popup, "86")->ShopItem()->IsOpen());
    EXPECT_FALSE(popup->purchaseButton->IsPurchasePending());
    EXPECT_EQ(Equipped(ItemType::CookExtra), "86");
    EXPECT_FALSE(log.HasSubstring("place:wardrobe_cook_extra")) << "an ad costs no currency";
}

TEST_F(WardrobePopupTest, InstantPurchaseStartsTheAdOnTheFirstTapOnlyForRewardedSkins) {
    GameSettings::Instance()->wardrobeInstantPurchase = true;
    // The coins more than cover the price of 250, so skin 81 stays closed because of the rule and
    // not for lack of money.
    SetCoins(1000);
    WardrobePopup* popup = Open();
    engine::LogCapture log;
    Select(popup, ItemType::CookBody, "81");
    EXPECT_FALSE(CellOf(popup, "81")->ShopItem()->IsOpen()) << "a coin skin still only gets selected";
    Select(popup, ItemType::CookExtra, "86");
    EXPECT_TRUE(log.HasSubstring("ShowRewarded  place:"));
    // The settings object is shared, so the flag is put back for whatever runs next in the
    // process.
    GameSettings::Instance()->wardrobeInstantPurchase = false;
}

TEST_F(WardrobePopupTest, ATabWithoutASelectedCellHidesThePurchaseBlock) {
    // The catalogue is copied, given a type without groups and set back before opening, so the
    // popup gets a tab that has no cell to select.
    WardrobeShopInfo catalogue = ShopManager::Instance()->WardrobeShopInfo();
    WardrobeShopInfo::TypeInfo empty;
    empty.type = ItemType::Knife;
    catalogue.data.push_back(empty);
    ShopManager::Instance()->SetWardrobeShopInfo(catalogue);
    WardrobePopup* popup = Open();
    Select(popup, ItemType::CookBody, "81");
    // A button has to be visible first; otherwise its absence on the empty tab would prove
    // nothing.
    ASSERT_NE(popup->purchaseButton->CurrentButton(), nullptr);
    Tap(TabButton(popup, ItemType::Knife));
    Steps(20);
    EXPECT_EQ(popup->purchaseButton->CurrentButton(), nullptr);
    // With enough coins and a direct call, skin 81 could still be sold if the purchase block
    // remembered it from the other tab.
    SetCoins(1000);
    popup->purchaseButton->TryPurchase();
    EXPECT_FALSE(CellOf(popup, "81")->ShopItem()->IsOpen()) << "no item of another tab is sold";
}

TEST_F(WardrobePopupTest, ClosingHidesTheViewDressesTheCookAgainAndAsksForTheInterstitial) {
    WardrobePopup* popup = Open();
    Select(popup, ItemType::CookBody, "81");
    engine::LogCapture log;
    // The reference turns false once the popup is destroyed, so its end can be checked without
    // touching the raw pointer, which must not be used after the steps below.
    engine::Ref<WardrobePopup> alive(popup);
    Tap(popup->backButton.Get());
    EXPECT_EQ(restaurant->wardrobeHides, 1);
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:close element:wardrobe"));
    Steps(60);
    EXPECT_TRUE(log.Has("-----[Plovix]: ShowInterstitial  place:ad_interstitial_wardrobe_close"));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Wears("jacket")) << "the tried skin is gone";
    EXPECT_FALSE(restaurant->view->fadeObject->ActiveSelf()) << "the plane has faded out";
    EXPECT_FLOAT_EQ(FadeZ(), restaurant->view->DefaultFadePositionByZ());
}

TEST_F(WardrobePopupTest, ClosingWhileThePlaneFadesInTurnsItBackToItsDefaultDepth) {
    WardrobeController* view = restaurant->view.Get();
    restaurant->ShowWardrobe();
    // Five steps leave the fade partly done, which the two ASSERT lines confirm; at either end
    // there would be nothing to turn back.
    Steps(5);
    // The plane is moved off its default depth on purpose, so that the last depth check shows
    // closing has reset it.
    view->SetQuestionFadePosition();
    const float halfway = view->fadeAnimation->CurrentTime();
    ASSERT_GT(halfway, 0.0f);
    ASSERT_LT(halfway, view->fadeAnimation->Duration());
    restaurant->HideWardrobe();
    Steps(2);
    // A smaller time than before means the fade runs backwards. The plane has to stay active until
    // that is finished.
    EXPECT_LT(view->fadeAnimation->CurrentTime(), halfway) << "the fade turns back from where it stood";
    EXPECT_TRUE(view->fadeObject->ActiveSelf());
    Steps(60);
    EXPECT_FALSE(view->fadeObject->ActiveSelf());
    EXPECT_FLOAT_EQ(FadeZ(), view->DefaultFadePositionByZ());
    EXPECT_EQ(FindPopup(), nullptr);
}

}  // namespace
}  // namespace kitchen
