/*
 * Plays the box of chocolates in the booted game and checks its bead-sort stage from the start to
 * the level moving on. Boot can edit the recipe first, then starts the game and adds an autoplayer
 * for one level. A listener stores the bead-sort stage when it starts, and Until steps the engine
 * until a condition holds or its time runs out. The first test puts an idle driver in place and
 * presses the colour buttons itself, while the others leave the play to the autoplayer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/recipes/recipe.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "stations/serving/bead_sort/ui_bead_sort_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

constexpr int kChocoboxLevel = 26;

// Leaves the stage to the test's own finger.
class IdleDriver : public StageDriver {
public:
    // Yields every frame and never finishes, so the autoplayer makes no move in this stage.
    engine::Routine Play(LevelStage&, AutoplayFinger&) override {
        while (true) co_await engine::NextFrame{};
    }
};

class BeadSortStageTest : public testing::EngineTest {
protected:
    // The box of chocolates played by the autoplayer, its bead sort by
    // driver unless idle; change edits the recipe's bead-sort data first.
    void Boot(bool idle, std::function<void(BeadSortRecipeStage&)> change = nullptr) {
        // The level number and the recipe are both settled before BootGame, so the game comes up
        // with them in place.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kChocoboxLevel);
        if (change)
            for (const auto& stage : engine::Assets::Load<Recipe>("recipes/ChocoboxRecipe")->StageAssets())
                if (auto* beadSort = dynamic_cast<BeadSortRecipeStage*>(stage.get())) change(*beadSort);
        testing::BootGame();
        // Stands in for the bead-sort driver until TearDown registers the usual ones again.
        if (idle) StageDrivers::Register(LevelStageType::BeadSort, [] { return std::make_unique<IdleDriver>(); });
        // Connected before the autoplayer exists, so a stage it starts cannot be missed. Stages of
        // other types fail the cast and are ignored.
        listener = Level::OnLevelStageStarted.Add([this](LevelStage* stage) {
            if (auto* beadSort = dynamic_cast<BeadSortLevelStage*>(stage)) this->stage = beadSort;
        });
        auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        // Keeps the autoplayer alive when the game changes scenes.
        engine::DontDestroyOnLoad(player->GetGameObject());
        player->levels = 1;
        autoplayer = player;
    }
    void TearDown() override {
        // The listener captures this, so it has to be removed before the fixture is destroyed.
        Level::OnLevelStageStarted.Remove(listener);
        // Without this the idle driver would stay registered after the test that asked for it.
        RegisterAllStageDrivers();
        testing::EngineTest::TearDown();
    }
    // The condition is checked before each step, so one that already holds costs no frame, and
    // again for the result, so it must have no side effects. A limit of 2 seconds means at most
    // 120 steps.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) engine::Engine::Step();
        return done();
    }

    // Empty until the listener has seen the stage start, which is why the first wait of a test
    // checks it before using it.
    engine::Ref<BeadSortLevelStage> stage;
    engine::Ref<Autoplayer> autoplayer;
    engine::ListenerId listener;
};

TEST_F(BeadSortStageTest, TheColourButtonsStandForTheDestinationsAndFollowTheBottlesColour) {
    Boot(true);
    ASSERT_TRUE(Until([this] { return stage && stage->CurrentStageState().Value() == BeadSortLevelStage::State::Prepared; },
                      60.0f));
    EXPECT_EQ(std::string(stage->InterstitialPlace()), "ad_interstitial_baker_stage_completed");
    EXPECT_EQ(engine::Physics::GetSettings().gravity, stage->physicsHandler.physicsSettings.gravity);
    EXPECT_EQ(engine::Physics::GetSettings().defaultSolverIterations,
              stage->physicsHandler.physicsSettings.defaultSolverIterations);
    auto* ui = engine::FindObjectOfType<UIBeadSortLevelStage>();
    ASSERT_NE(ui, nullptr);
    BeadSortContainersSet* board = stage->ContainersSet();
    std::set<int> destinations;
    for (BeadSortContainer* c : board->ActiveContainers()) destinations.insert(c->ObjectsId());
    std::set<int> offered;
    for (UIBeadSortButton* b : ui->Buttons()) {
        offered.insert(b->ObjectId);
        const auto& containers = board->Containers();
        // The search covers all containers, not just the active ones, so a button for an unused
        // container is caught by the comparison of ids below.
        auto own = std::find_if(containers.begin(), containers.end(), [b](BeadSortContainer* c) { return c->ObjectsId() == b->ObjectId; });
        ASSERT_NE(own, containers.end());
        EXPECT_EQ(b->Image()->GetColor(), (*own)->CurrentColor().tintColor);
        EXPECT_EQ(b->IsSelected(), b->ObjectId == stage->Bottle()->ActiveObjectsID());
    }
    EXPECT_EQ(offered, destinations) << "one button per destination, none for the tray or unused containers";
    // A set hides repeats, so two buttons for one destination would show up only in this count.
    EXPECT_EQ(ui->Buttons().size(), destinations.size());

    // The progress is the mean filling of the destinations.
    float sum = 0.0f;
    // Two destinations filled to 0.5 and 0 would give 0.25. The divisor is the number of distinct
    // ids, so the check relies on no two destinations sharing one.
    for (BeadSortContainer* c : board->ActiveContainers()) sum += c->FillingProgress().Value();
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), sum / static_cast<float>(destinations.size()));

    testing::Finger finger;
    // A button that is not selected is needed, so that the first press has to change the bottle's
    // colour.
    UIBeadSortButton* other = nullptr;
    for (UIBeadSortButton* b : ui->Buttons())
        if (!b->IsSelected()) other = b;
    ASSERT_NE(other, nullptr);
    // The buttons take clicks once they have shown.
    ASSERT_TRUE(Until([other] { return other->Button()->Button()->interactable; }, 2.0f));
    // The second press lands on the button that is now selected and must leave it selected, not
    // switch it off.
    for (int press = 0; press < 2; ++press) {
        finger.Press(AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(other->Button()->GetGameObject())));
        finger.Release();
        engine::Engine::Step();
        EXPECT_EQ(stage->Bottle()->ActiveObjectsID(), other->ObjectId) << "press " << press;
        for (UIBeadSortButton* b : ui->Buttons()) EXPECT_EQ(b->IsSelected(), b == other) << "press " << press;
    }
}

TEST_F(BeadSortStageTest, ABoxWhoseDestinationsWantNothingClosesOnItsDelaysAndPutsThePhysicsBack) {
    // Read before Boot, because the stage puts its own settings in force and these are the ones it
    // must bring back.
    const engine::Physics::Settings before = engine::Physics::GetSettings();
    // Every column of zeros: every destination wants no bead.
    Boot(false, [](BeadSortRecipeStage& recipe) {
        // The entries become zero but the rows and columns stay, so the record is still found and
        // simply asks for no beads.
        for (BeadSortRecipeSettings& record : recipe.settings)
            for (BeadSortRecipeMatrix& matrix : record.beadSortRecipeMatrices)
                for (auto& row : matrix.sortMatrix) std::fill(row.begin(), row.end(), 0.0f);
    });
    ASSERT_TRUE(Until([this] { return stage && stage->IsCompleted(); }, 60.0f));
    // The bottle's and the cap's delays are both measured from this moment.
    const double reported = engine::Time::Now().time;
    BeadSortBottle* bottle = stage->Bottle();
    const engine::Vector3 bottleAt = bottle->GetTransform()->GetPosition();
    EXPECT_NE(stage->CurrentStageState().Value(), BeadSortLevelStage::State::Prepared) << "the bottle is never handed over";
    // Completion alone does not restore the physics; the stage's gravity stays until the cap has
    // closed.
    EXPECT_EQ(engine::Physics::GetGravity(), stage->physicsHandler.physicsSettings.gravity);

    auto since = [reported] { return engine::Time::Now().time - reported; };
    // Ends on the first frame in which the bottle has moved at all. The tolerance of 0.05 s is
    // three frames.
    ASSERT_TRUE(Until([bottle, bottleAt] { return bottle->GetTransform()->GetPosition() != bottleAt; }, 2.0f));
    EXPECT_NEAR(since(), 0.5, 0.05) << "the bottle leaves after removeBottleDelay";
    EXPECT_LT(bottle->GetTransform()->GetPosition().z, bottleAt.z) << "backwards, towards the player";
    // The return of the old gravity marks the end of the closing, which works only because the
    // stage's gravity is a different one. The cap's delay runs alongside the bottle's, so with a 1
    // s animation this comes 1.5 s after completion, not 2 s.
    ASSERT_TRUE(Until([&before] { return engine::Physics::GetGravity() == before.gravity; }, 3.0f));
    // The cap starts closing after closeBoxDelay and takes its animation's time.
    EXPECT_NEAR(since(), 0.5 + stage->ContainersSet()->closeCapAnimation->Duration(), 0.05);
    EXPECT_TRUE(stage->ContainersSet()->cap->ActiveSelf());
    EXPECT_EQ(engine::Physics::GetDefaultSolverIterations(), before.defaultSolverIterations);
    const double closed = engine::Time::Now().time;
    // With the same 1 s animation the stage would leave Started 2 s after completion: 0.5 for the
    // delay, 1 for the cap and 0.5 for finishDelay.
    ASSERT_TRUE(Until([this] { return stage->CurrentState().Value() != LevelBehaviourState::Started; }, 3.0f));
    EXPECT_NEAR(engine::Time::Now().time - closed, 0.5, 0.05) << "the level moves on finishDelay after the cap closed";
}

TEST_F(BeadSortStageTest, ARecipeWithoutARecordForTheDrawnKindIsLoggedAndTheLevelGoesOn) {
    // Created before Boot, so that it is already capturing when the stage logs its message.
    engine::LogCapture log;
    // Only the records go. The bead-sort stage itself stays in the recipe, so the level still
    // starts it.
    Boot(false, [](BeadSortRecipeStage& recipe) { recipe.settings.clear(); });
    // Waits for the autoplayer's whole run rather than the stage's end, which shows that the level
    // does not get stuck.
    ASSERT_TRUE(Until([this] { return autoplayer && autoplayer->IsDone(); }, 300.0f));
    EXPECT_TRUE(log.HasSubstring("BeadSortLevelStage: no bead-sort record for"));
    // The level's line, then the day result's: the box is the day's last order.
    ASSERT_EQ(autoplayer->Lines().size(), 2u);
    const std::string& line = autoplayer->Lines()[0];
    EXPECT_NE(line.find("stages BeadSort |"), std::string::npos) << "started and ended without a skip: " << line;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this text.
    EXPECT_EQ(autoplayer->Lines()[1].rfind("day ", 0), 0u) << autoplayer->Lines()[1];
    EXPECT_TRUE(stage) << "the stage was started";
}

}  // namespace
}  // namespace kitchen
