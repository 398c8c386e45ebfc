/*
 * Lets the autoplayer play the level of the pie and checks what came of it. PlayPie sets the level
 * number, boots the game and then fills a record from the level's stage events and from a count
 * made each frame while the bag pipes. Both tests hand that record to the same set of
 * expectations; the second one first pushes the camera away as the dough stage starts. Each test
 * runs once for either way of dragging the bag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "stations/cooking/dough/dough_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The pie is the first order of a new player's fourth day.
constexpr int kPieLevel = 10;

// What one run leaves behind. The two drop counts are overwritten at each count and not summed, so
// they hold the last frame in which the bag was piping.
struct Seen {
    std::vector<std::string> lines;
    int dropsInPan = 0;
    int dropsMade = 0;
    float progressAtFinish = 0.0f;
    bool pieOnPlate = false;
};

// Either drag the remote configuration may give the bag: following the
// finger's motion or chasing its point.
class PieAutoplayTest : public testing::EngineTest, public ::testing::WithParamInterface<MoverType> {
protected:
    // Plays the pie's level; onStarted runs as the dough stage starts.
    Seen PlayPie(const std::function<void(DoughLevelStage&)>& onStarted = {}) {
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPieLevel);
        testing::BootGame();
        // Set before the run begins, so the drag type is in place when the dough stage is reached.
        GameSettings::Instance()->doughBagMoveType = GetParam();
        Seen seen;
        // Kept from the dough stage for the second listener, which needs the pan's pie again when
        // the pie plate stage finishes, after the baker.
        engine::Ref<DoughContainer> pan;
        const auto finished = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
            if (auto* dough = dynamic_cast<DoughLevelStage*>(stage)) {
                seen.progressAtFinish = dough->StageProgress().Value();
                pan = dough->Container();
            }
        });
        // The pie lies on the pie plate once that stage has taken it.
        const auto exiting = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
            auto* plate = dynamic_cast<TablewareContainer*>(stage->TablewareContainer());
            if (stage->StageType() == LevelStageType::PiePlate && pan && pan->Pie() && plate)
                seen.pieOnPlate = pan->Pie()->IsChildOf(plate->ObjectParentTransform());
        });
        engine::Ref<DoughBag> bag;
        const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
            auto* dough = dynamic_cast<DoughLevelStage*>(stage);
            if (!dough) return;
            bag = dough->DoughBag();
            if (onStarted) onStarted(*dough);
        });
        // The drops lying on the pie, counted each frame while the bag pipes.
        const std::function<void()> countDrops = [&] {
            // There is nothing to count before the dough stage has handed over its bag or before
            // the first drop is made.
            if (!bag || bag->DoughDrops().empty()) return;
            auto* dough = bag->GetGameObject()->GetComponentInParent<DoughLevelStage>();
            // Counting stops once the stage leaves Started, so the last counts survive when the
            // drops are cleared at the finish.
            if (!dough || dough->CurrentState().Value() != LevelBehaviourState::Started) return;
            int inPan = 0;
            for (const auto& drop : bag->DoughDrops()) {
                if (!drop) continue;
                const engine::Vector3 d =
                    drop->GetTransform()->GetPosition() - dough->Container()->Pie()->GetPosition();
                // Measured from the pie: slightly below it to 1.2 above, and within 1.1 sideways.
                // An offset of 0.9 and 0.5 gives 0.81 + 0.25 = 1.06, below 1.21, and counts; 0.9
                // and 0.7 gives 1.30 and does not.
                if (d.y > -0.05f && d.y < 1.2f && d.x * d.x + d.z * d.z < 1.1f * 1.1f) ++inPan;
            }
            seen.dropsInPan = inPan;
            // The size includes null entries, which the loop above skips, so a lost drop shows up
            // as a gap between the two counts.
            seen.dropsMade = static_cast<int>(bag->DoughDrops().size());
        };
        seen.lines = testing::AutoplayLevels(1, 900, countDrops);
        // The handlers hold references to locals of this function, while the events are static and
        // outlive it, so all three must come off before it returns.
        Level::OnLevelStageStarted.Remove(started);
        Level::OnLevelStageFinished.Remove(finished);
        Level::OnLevelStageFinished.Remove(exiting);
        return seen;
    }

    static void ExpectPipedBakedAndServed(const Seen& seen) {
        // The first line is read right after this, so the test must end here when there is none.
        ASSERT_EQ(seen.lines.size(), 1u);
        const std::string& line = seen.lines[0];
        EXPECT_NE(line.find("recipe Pie"), std::string::npos) << line;
        EXPECT_NE(line.find("stages Fridge, CuttingBoardStage, Dough, Baker, PiePlate"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
        EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
        EXPECT_GE(seen.dropsMade, 90) << "nearly every squeeze lands over the pan";
        // Three drops may miss or be lost: of 90 made, at least 87 must lie on the pie.
        EXPECT_GE(seen.dropsInPan, seen.dropsMade - 3) << "the drops lie on the pie, not beside it";
        EXPECT_FLOAT_EQ(seen.progressAtFinish, 1.0f) << "the stage moved on once the bag was empty";
        EXPECT_TRUE(seen.pieOnPlate) << "the pan carried the pie through the oven onto the pie plate";
    }
};

TEST_P(PieAutoplayTest, TheDoughStagePipesTheWholeBagIntoThePanWhosePieIsBakedAndServed) {
    ExpectPipedBakedAndServed(PlayPie());
}

// The stage takes touches before its camera has arrived: a point of the pan
// seen through the camera on its way lies off the screen.
TEST_P(PieAutoplayTest, ThePipingWaitsForTheCameraStillFlyingToTheDoughStage) {
    ExpectPipedBakedAndServed(PlayPie([](DoughLevelStage& dough) {
        CameraController* camera = dough.CachedLevel()->GetCameraController();
        engine::Transform* rig = camera->GetTransform();
        // Moves the rig 12 units aside and then sends it back to the stage's own view, so the
        // camera is still on its way when the piping could begin.
        rig->SetPosition(rig->GetPosition() + engine::Vector3(12.0f, 0.0f, 0.0f));
        camera->TranslateTo(dough.defaultCameraTransform.Get(), &dough.cameraTranslateSettings, false);
    }));
}

// Both drag types go through both tests, and the name of the type becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(BagDrags, PieAutoplayTest, ::testing::Values(MoverType::Default, MoverType::New),
                         [](const auto& info) { return EnumToString(info.param); });

}  // namespace
}  // namespace kitchen
