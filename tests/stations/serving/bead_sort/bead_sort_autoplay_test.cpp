/*
 * Plays the bead sort level from boot to result by autoplay and checks what happened on the way. A
 * listener on Level::OnLevelStageStarted catches the stage, and a watch callback passed to
 * AutoplayLevels notes things that may be gone when the run ends: the solved board, the physics in
 * force, the box with the customer and the frames at which parts of the result screen appear.
 * After the run these notes, the returned text lines and the global physics settings are compared
 * with what is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/results/default_result_screen.h"
#include "screens/results/recipe_comment_emoji.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "world/customers/customer.h"

namespace kitchen {
namespace {

// The box of chocolates is the last order of a new player's seventh day;
// the bead sort is its only stage.
constexpr int kChocoboxLevel = 26;

using BeadSortAutoplayTest = testing::EngineTest;

// Climbs the parents of the containers set until one carries a Customer. A missing stage or set
// gives false, so it can still be asked after the stage has been destroyed.
bool WithCustomer(const engine::Ref<BeadSortLevelStage>& stage) {
    BeadSortContainersSet* box = stage ? stage->ContainersSet() : nullptr;
    for (engine::Transform* t = box ? box->GetTransform()->GetParent() : nullptr; t; t = t->GetParent())
        if (t->GetComponent<Customer>()) return true;
    return false;
}

TEST_F(BeadSortAutoplayTest, TheBoxOfChocolatesIsSortedThroughTouchesAndServedToTheCustomer) {
    // The level number is set before the boot, so that the game comes up at this level.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kChocoboxLevel);
    testing::BootGame();
    engine::Ref<BeadSortLevelStage> played;
    const auto listener = Level::OnLevelStageStarted.Add([&played](LevelStage* stage) {
        if (auto* beadSort = dynamic_cast<BeadSortLevelStage*>(stage)) played = beadSort;
    });
    const engine::Physics::Settings before = engine::Physics::GetSettings();
    bool solved = false;
    bool ownPhysics = false;
    bool served = false;
    // After the bead sort the result's stage one runs half a second early:
    // frames from the result showing to its comment bubble and to its next
    // buttons starting to grow in.
    int resultFrame = -1, commentFrame = -1, buttonsFrame = -1;
    float commentAt = 0.0f, buttonsAt = 0.0f;
    const std::function<void()> watchResult = [&] {
        GUIManager* gui = GUIManager::InstanceIfExist();
        CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
        auto* result = screens ? dynamic_cast<DefaultResultScreen*>(screens->ActualScreen()) : nullptr;
        if (!result) return;
        const int frame = engine::Time::FrameCount();
        if (resultFrame < 0) {
            resultFrame = frame;
            // The expected delays are read while the screen is live. The buttons wait for the
            // longer of two delays, and both times are shortened by removeBeadSortTime. With
            // button delays of 1.0 and 1.5 and 0.5 taken off, buttonsAt would be 1.0.
            commentAt = result->customerCommentShowDelay - result->removeBeadSortTime;
            buttonsAt = std::max(GameSettings::Instance()->nextResultScreenStageButtonShowDelay,
                                 result->coinsRewardPanelShowDelay) -
                        result->removeBeadSortTime;
        }
        if (commentFrame < 0 && engine::FindObjectOfType<RecipeCommentEmoji>()) commentFrame = frame;
        for (const auto& button : result->nextScreenStageButtons)
            if (buttonsFrame < 0 && button && button->GetGameObject()->GetTransform()->GetLocalScale().x > 0.0f)
                buttonsFrame = frame;
    };
    const std::function<void()> watch = [&] {
        watchResult();
        if (played && played->IsCompleted()) solved = true;
        // The customer leaves with the box (and is destroyed) before the
        // run is over, so it is seen on its way.
        served = served || WithCustomer(played);
        // Gravity is compared while the stage is Prepared and not yet completed. Each such frame
        // overwrites the answer, so the last one counts.
        if (played && !played->IsCompleted() &&
            played->CurrentStageState().Value() == BeadSortLevelStage::State::Prepared)
            ownPhysics = engine::Physics::GetGravity() == played->physicsHandler.physicsSettings.gravity;
    };
    const std::vector<std::string> lines = testing::AutoplayLevels(1, 600, watch);
    // The listener writes to the local variable played, so it has to be removed before this
    // function returns.
    Level::OnLevelStageStarted.Remove(listener);
    // The box is the day's last order: its line, then the day result's.
    ASSERT_EQ(lines.size(), 2u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find(" | result day result"), std::string::npos) << line;
    // rfind with position 0 can match only at the start, so this tests the line's prefix.
    EXPECT_EQ(lines[1].rfind("day 7 | ", 0), 0u) << lines[1];
    EXPECT_NE(line.find("recipe Box of Chocolates"), std::string::npos) << line;
    EXPECT_NE(line.find("stages BeadSort |"), std::string::npos) << "played by its driver: " << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_TRUE(solved) << "the board reported every container full: " << line;
    EXPECT_TRUE(ownPhysics) << "the stage plays on its own physics";
    EXPECT_TRUE(served) << "the closed box went to the customer";
    ASSERT_GE(resultFrame, 0);
    // Frame gaps become seconds at 60 frames per second, with two and a half frames of tolerance.
    EXPECT_NEAR((commentFrame - resultFrame) / 60.0f, commentAt, 2.5f / 60.0f) << "the comment, early";
    EXPECT_NEAR((buttonsFrame - resultFrame) / 60.0f, buttonsAt, 2.5f / 60.0f) << "the next buttons, early";
    const engine::Physics::Settings after = engine::Physics::GetSettings();
    EXPECT_EQ(after.gravity, before.gravity) << "the stage's own physics were put back";
    EXPECT_EQ(after.defaultSolverIterations, before.defaultSolverIterations);
    EXPECT_EQ(after.defaultSolverVelocityIterations, before.defaultSolverVelocityIterations);
}

}  // namespace
}  // namespace kitchen
