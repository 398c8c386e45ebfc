/*
 * Follows the surprise box popup from opening to its completion callback, over the three ways out:
 * skip, a claimed ad and a declined ad. Open reads the current reward from SurpriseBoxManager and
 * hands it to the popup, so level, user state and schedule position must be set before it. The
 * tests then compare the manager's reward index, the ad calls in the recorder and the count of
 * completions.
 */
#include "screens/menu/surprise_box_popup.h"

#include <gtest/gtest.h>

#include "economy/items/knife_shop_item.h"
#include "economy/rewards/surprise_box_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "tests/screens/results/game_ui_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::sdk::Plovix;

// The authored box's rewards are claimed through this ad.
constexpr const char* kBoxAd = "ad_rewarded_surprise_box";

class SurpriseBoxPopupTest : public testing::GameUITest {
protected:
    // A missing reward or popup does not stop the test here, which is why callers check the result
    // for null before using it.
    SurpriseBoxPopup* Open() {
        SurpriseBoxManager::RewardInfo reward;
        EXPECT_TRUE(SurpriseBoxManager::Instance()->TryGetCurrentRewardInfo(reward));
        auto* popup = dynamic_cast<SurpriseBoxPopup*>(GUIManager::ShowPopup(PopupType::SurpriseBox, nullptr, nullptr));
        if (popup) popup->Initialize(reward, [this] { ++completions; });
        return popup;
    }
    // Looks at all active popups, not just the box, so another popup left open would also make
    // this false.
    bool Gone() const { return GUIManager::Instance()->PopupManager()->ActivePopups().empty(); }
    int completions = 0;
};

TEST_F(SurpriseBoxPopupTest, SkipComesAfterItsDelayAndMovesTheScheduleOn) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(2);
    StatisticsManager::Instance()->IsNewUser().SetValue(true);
    SurpriseBoxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    bool stepSent = false;
    // The step is sent while the popup opens, so it is already recorded here. It is found by event
    // name and first parameter.
    for (const auto& event : Plovix::recorder().Events())
        if (event.data.value("name", "") == "tutor_step" && event.data["params"][0] == 32) stepSent = true;
    EXPECT_TRUE(stepSent);
    // At 60 frames a second the 3 s delay is 180 frames: 170 is just short of it, and 40 more
    // reach 210.
    Engine::Step(170);
    EXPECT_FALSE(popup->skipButton->Button()->IsInteractable()) << "no skip before 3 s";
    Engine::Step(40);
    EXPECT_TRUE(popup->skipButton->Button()->IsInteractable());
    const int index = SurpriseBoxManager::Instance()->CurrentRewardIndex();
    popup->skipButton->OnClick().Invoke();
    // The index moves with the click itself, before the popup has gone, while the callback waits
    // for the hiding to end.
    EXPECT_EQ(SurpriseBoxManager::Instance()->CurrentRewardIndex(), index + 1);
    ASSERT_TRUE(Engine::RunUntil([&] { return completions > 0; }, 120));
    EXPECT_TRUE(Gone()) << "the completion comes once the popup is gone";
    // Half a second more shows that the completion is not repeated.
    Engine::Step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(SurpriseBoxPopupTest, ClaimedKnifeShowsItsModelAndNothingElseTakesTapsMeanwhile) {
    // The authored schedule's second reward is a knife.
    SurpriseBoxManager::Instance()->SkipCurrentRewardPurchase();
    SurpriseBoxManager::RewardInfo reward;
    ASSERT_TRUE(SurpriseBoxManager::Instance()->TryGetCurrentRewardInfo(reward));
    ASSERT_NE(dynamic_cast<KnifeShopItem*>(reward.shopItem), nullptr);
    AdAnswers(kBoxAd, true);
    SurpriseBoxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Goes past the 3 s skip delay, so the skip refused below is refused because of the pending
    // claim.
    Engine::Step(200);
    const int index = SurpriseBoxManager::Instance()->CurrentRewardIndex();
    popup->ClaimButton_OnClick();
    EXPECT_TRUE(popup->IsClaimPending());
    // Both handlers are called directly while the ad is still open. The single showRewarded call
    // and the unchanged index show that neither had an effect.
    popup->SkipButton_OnClick();
    popup->ClaimButton_OnClick();
    ASSERT_TRUE(AdsClosed(1));
    EXPECT_EQ(Plovix::recorder().CallCount("showRewarded"), 1);
    EXPECT_EQ(SurpriseBoxManager::Instance()->CurrentRewardIndex(), index) << "a claim leaves the index";
    EXPECT_TRUE(reward.shopItem->IsOpen());
    ASSERT_NE(popup->RewardPreview(), nullptr);
    // The model hangs under the parent of the first spawn entry, the place the popup keeps for it.
    EXPECT_EQ(popup->RewardPreview()->GetTransform()->GetParent(), popup->rewardSpawnInfos[0].parent.Get());
    ASSERT_TRUE(Engine::RunUntil([&] { return completions > 0; }, 120));
}

// A refused ad undoes the pending state and nothing else: the popup stays, the index stays and no
// completion comes, so the player can still claim or skip. The 30 frames leave time for a wrong
// hide to show.
TEST_F(SurpriseBoxPopupTest, DeclinedAdLeavesThePopupOpen) {
    AdAnswers(kBoxAd, false);
    SurpriseBoxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int index = SurpriseBoxManager::Instance()->CurrentRewardIndex();
    popup->ClaimButton_OnClick();
    ASSERT_TRUE(AdsClosed(1));
    Engine::Step(30);
    EXPECT_FALSE(Gone());
    EXPECT_FALSE(popup->IsClaimPending());
    EXPECT_EQ(SurpriseBoxManager::Instance()->CurrentRewardIndex(), index);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace kitchen
