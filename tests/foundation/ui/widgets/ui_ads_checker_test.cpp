/*
 * Checks that a component shows one of two sets of objects depending on whether a rewarded
 * placement is available. The tests set the availability in the SDK stub first and then enable the
 * checker, because the state is read at that moment and not followed afterwards.
 */
#include "foundation/ui/widgets/ui_ads_checker.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::sdk::PlacementSettings;
using engine::sdk::Plovix;
using kitchen::UIAdsChecker;

class UIAdsCheckerTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        watch = GameObject::Create("WatchButton");
        noAds = GameObject::Create("NoAdsLabel");
        checkerObject = GameObject::Create("Checker");
        // Held inactive so that the placement and both lists are in place before the first check.
        // Each list carries a null entry, which the checker has to tolerate.
        checkerObject->SetActive(false);
        checker = checkerObject->AddComponent<UIAdsChecker>();
        checker->rewardedPlace = "double_coins";
        checker->adsEnableObjects = {watch, nullptr};
        checker->adsDisableObjects = {nullptr, noAds};
    }

    // The placement name must match rewardedPlace, or the checker would be asking about another
    // placement.
    void SetAvailable(bool available) {
        PlacementSettings placement;
        placement.available = available;
        Plovix::setPlacement("double_coins", placement);
    }

    GameObject* watch = nullptr;
    GameObject* noAds = nullptr;
    GameObject* checkerObject = nullptr;
    UIAdsChecker* checker = nullptr;
};

TEST_F(UIAdsCheckerTest, EnablingShowsOneSetByWhetherARewardedAdIsReady) {
    SetAvailable(true);
    checkerObject->SetActive(true);
    EXPECT_TRUE(watch->ActiveSelf());
    EXPECT_FALSE(noAds->ActiveSelf());

    // The second round reverses both objects, so each list is seen being switched on and off.
    checkerObject->SetActive(false);
    SetAvailable(false);
    checkerObject->SetActive(true);
    EXPECT_FALSE(watch->ActiveSelf());
    EXPECT_TRUE(noAds->ActiveSelf());
}

TEST_F(UIAdsCheckerTest, ItChecksAgainOnlyWhenEnabledAgain) {
    SetAvailable(true);
    checkerObject->SetActive(true);
    SetAvailable(false);
    EXPECT_TRUE(watch->ActiveSelf()) << "no check while it stays enabled";
    // Toggling the component alone is enough to check again; the game object stays active
    // throughout.
    checker->SetEnabled(false);
    checker->SetEnabled(true);
    EXPECT_FALSE(watch->ActiveSelf());
}

}  // namespace
