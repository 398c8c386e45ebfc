// What a person sees of the reward customers' screens over the counter: the
// prize customer's three closed cards, and the ingredient customer's three
// little fridge compartments drawn in 3D under the offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "economy/rewards/reward_ingredients_data.h"
#include "economy/shop/shop_manager.h"
#include "engine/render/camera.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/rewards/reward_customer_screen.h"
#include "screens/rewards/reward_ingredients_screen.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

using CustomUI::ScreenType;

// Both tests go the same way: boot to the order screen without drawing, put a reward screen up
// with ShowScreen, which draws frames, then read pixels back from the window.
class RewardScreensWindowTest : public testing::PhoneWindowTest {
protected:
    // Null while the GUI manager or its screen manager does not exist yet, so the boot loop can
    // ask from its very first step.
    static CustomUI::Screen* Shown() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    }
    void BootToTheOrder() {
        InstallGameLinks();
        testing::BootGame();
        // Waits for the order screen instead of counting a fixed number of steps, and gives up
        // after 1200 so that a boot that stalls fails the assertion below rather than hanging.
        for (int i = 0; i < 1200 && !(Shown() && Shown()->CurrentScreenType() == ScreenType::CustomerScreen); ++i)
            engine::Engine::Step();
        ASSERT_TRUE(Shown() && Shown()->CurrentScreenType() == ScreenType::CustomerScreen);
    }
    // The 60 drawn frames give the screen time to come up before it is looked at. The cast gives
    // null when no screen or one of another type is showing, so callers assert on the result
    // first.
    template <class T>
    T* ShowScreen(ScreenType type) {
        GUIManager::ShowScreen(type, nullptr, nullptr);
        Frame(60);
        return dynamic_cast<T*>(Shown());
    }
    static void Shot(const char* name, engine::Window& window) {
        if (const char* dir = std::getenv("KITCHEN_SHOTS")) window.SaveScreenshot(std::string(dir) + "/" + name);
    }
};

TEST_F(RewardScreensWindowTest, ThePrizeCustomerShowsThreeClosedCards) {
    BootToTheOrder();
    auto* screen = ShowScreen<RewardCustomerScreen>(ScreenType::RewardCustomer);
    ASSERT_NE(screen, nullptr);
    Shot("prize_cards.png", *window);
    ASSERT_EQ(screen->Cards().size(), 3u);
    const Color back(0.36f, 0.52f, 0.86f, 1.0f);
    for (const auto& card : screen->Cards()) {
        const auto* rect = engine::GetRectTransform(card->defaultButton->GetGameObject());
        // Off the "?" in its middle: the card's back.
        const Vector2 at = AutoplayFinger::ScreenPointOfUI(*rect) + Vector2(0.0f, 60.0f);
        EXPECT_TRUE(testing::Near(At(at), back, 0.08f)) << testing::Describe(At(at));
    }
}

TEST_F(RewardScreensWindowTest, TheIngredientCustomerShowsThreeCompartments) {
    BootToTheOrder();
    RewardIngredientsData& data = ShopManager::Instance()->RewardIngredientsData();
    std::vector<IngredientType> locked;
    // Takes the first three ingredients in shop order that are not open yet; the size check skips
    // the rest.
    for (IngredientShopItem* item : ShopManager::Instance()->IngredientsShopItems())
        if (!item->IsOpen() && locked.size() < 3) locked.push_back(item->ingredientType);
    ASSERT_EQ(locked.size(), 3u);
    // With the event and location lists emptied, the base lists set next are what remains to
    // offer: two common and one epic, matching the three previews expected below.
    data.eventRewardIngredientsInfos.clear();
    data.locationRewardIngredientsInfos.clear();
    data.baseRewardIngredientsInfo.commonIngredients = {locked[0], locked[1]};
    data.baseRewardIngredientsInfo.epicIngredients = {locked[2]};
    data.Clear();
    auto* screen = ShowScreen<RewardIngredientsScreen>(ScreenType::RewardIngredientsScreen);
    ASSERT_NE(screen, nullptr);
    Shot("ingredient_compartments.png", *window);
    ASSERT_EQ(screen->Previews().size(), 3u);
    engine::Camera* ui = GUIManager::Instance()->GuiCamera();
    ASSERT_NE(ui, nullptr);
    // Each compartment changes what is seen where it stands: the picture with
    // it and without it differ there.
    for (const auto& preview : screen->Previews()) {
        engine::GameObject* box = preview.preview.Get();
        ASSERT_NE(box, nullptr);
        const Vector3 p = ui->WorldToScreenPoint(box->GetTransform()->GetPosition());
        const Vector2 at(p.x, p.y);
        // A point off the window has no pixel to compare, so the position is checked before it is
        // sampled.
        ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < windowWidth && at.y < windowHeight) << at.x << ", " << at.y;
        const Color with = At(at);
        // Hiding the box shows in the pixels after another drawn frame. It is then put back and
        // drawn again, so the next compartment is compared against the full picture.
        box->SetActive(false);
        Frame();
        const Color without = At(at);
        box->SetActive(true);
        Frame();
        EXPECT_FALSE(testing::Near(with, without, 0.05f))
            << "compartment " << testing::Describe(with) << " over " << testing::Describe(without);
    }
}

}  // namespace
}  // namespace kitchen
