#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/popups/popup_play.h"
#include "economy/shop/shop_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "tests/economy/popups/shop_fixture.h"

namespace kitchen {
namespace {

// Runs a popup routine the way a driver does and keeps its notes.
class PlayHost : public engine::Component {};

class PopupPlayTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        AddCookAndWardrobe();
        host = engine::GameObject::Create("Host")->AddComponent<PlayHost>();
        engine::Engine::Step();
    }
    PopupPlayer Player(int choice) {
        PopupPlayer player;
        player.finger = &autoFinger;
        player.note = [this](const std::string& text) { notes.push_back(text); };
        player.choose = [choice](int count) { return choice % count; };
        return player;
    }
    static bool Open(PopupType type) {
        for (Popup* popup : PopupManager::Instance()->ActivePopups())
            if (popup->Type() == type) return true;
        return false;
    }

    PlayHost* host = nullptr;
    AutoplayFinger autoFinger;
    std::vector<std::string> notes;
};

TEST_F(PopupPlayTest, TheShopIsPlayedWithTheRouletteWhenItPaysAndClosed) {
    SetCoins(600);
    auto* shop = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr));
    shop->Initialize(0);
    host->StartCoroutine(PlayShop(engine::Ref<ShopPopup>(shop), Player(1)));
    Steps(600);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "shop roulette porcelain_tableware -500") << "the chosen tab's roulette";
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Equipped(ItemType::TablewarePack), "26");
    EXPECT_FALSE(Open(PopupType::Shop)) << "closed after";
    EXPECT_EQ(restaurant->rebuilds, 1) << "the next level takes what was equipped";

    // Without the coins, another open item is equipped instead.
    notes.clear();
    shop = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr));
    shop->Initialize(0);
    host->StartCoroutine(PlayShop(engine::Ref<ShopPopup>(shop), Player(1)));
    Steps(600);
    EXPECT_EQ(notes, std::vector<std::string>{"shop equipped classic_tableware"});
    EXPECT_EQ(Equipped(ItemType::TablewarePack), "20");
}

TEST_F(PopupPlayTest, TheWardrobeTriesASkinOnBuysItWhenItPaysAndCloses) {
    SetCoins(300);
    restaurant->ShowWardrobe();
    auto* wardrobe = dynamic_cast<WardrobePopup*>(PopupManager::Instance()->ActivePopups().back());
    ASSERT_NE(wardrobe, nullptr);
    host->StartCoroutine(PlayWardrobe(engine::Ref<WardrobePopup>(wardrobe), Player(0)));
    Steps(600);
    EXPECT_EQ(notes, (std::vector<std::string>{"wardrobe tried striped_apron", "wardrobe bought striped_apron"}));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Equipped(ItemType::CookBody), "81");
    EXPECT_FALSE(Open(PopupType::Wardrobe));
    EXPECT_EQ(restaurant->wardrobeHides, 1);

    // Hats cost gems the player has not: tried on, not bought.
    notes.clear();
    restaurant->ShowWardrobe();
    wardrobe = dynamic_cast<WardrobePopup*>(PopupManager::Instance()->ActivePopups().back());
    host->StartCoroutine(PlayWardrobe(engine::Ref<WardrobePopup>(wardrobe), Player(2)));
    Steps(600);
    EXPECT_EQ(notes, std::vector<std::string>{"wardrobe tried pumpkin_head"});
    EXPECT_NE(Equipped(ItemType::CookHead), "91");
}

}  // namespace
}  // namespace kitchen
