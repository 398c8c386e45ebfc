/*
 * Plays a level whose first stage pipes dough, and checks when that stage ends and where its pan
 * and pie go. The fixture puts a dough stage of five drops into a recipe, starts the level and
 * keeps the stage made at index 0. A test waits until the stage has started, then squeezes the
 * bag, and the emptied bag makes the stage move on. What follows depends on the next stage: one
 * with a vessel receives the pie, and without one the stage is finished straight away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/recipes/recipe_new.h"
#include "core/recipes/stages/dough_recipe_stage.h"
#include "stations/cooking/dough/dough_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::Vector3;

class DoughStageTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        // PlayDough puts this same object into the recipe, so a test that needs another drop count
        // changes it before calling PlayDough.
        dough = std::make_shared<DoughRecipeStage>();
        dough->dropsCount = 5;
    }
    // The dough stage, then a stage of the kind when there is one.
    Level* PlayDough(LevelStageType next = LevelStageType::None, const std::string& nextPath = "") {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages.push_back(dough);
        if (next != LevelStageType::None)
            recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(next));
        Level* level = MakeLevel();
        if (!nextPath.empty()) {
            Level::LevelStageInfo info;
            info.levelStageType = next;
            info.assetLink.assetPath = nextPath;
            // Goes in front of the entries the level already has, so a search from the front meets
            // this path before another entry of the same type.
            level->levelStageInfos.insert(level->levelStageInfos.begin(), info);
        }
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        // Null when the first stage is not a dough stage, which the first test checks before using
        // it.
        stage = dynamic_cast<DoughLevelStage*>(Stage(level, 0));
        return level;
    }
    // Runs until the bag is over the pan and the stage has started.
    void UntilStarted() {
        // Reads the stage that PlayDough stores, so the level must have been started first.
        ASSERT_TRUE(engine::Engine::RunUntil(
            [this] { return stage->CurrentState().Value() == LevelBehaviourState::Started; }, 600));
    }
    // Squeezes the bag until it is empty.
    void PipeAll() {
        stage->DoughBag()->PointerDown(Vector3(0.0f));
        // A tick of 0.1 s for each drop and one to spare: five drops run for 0.6 s, and the bag is
        // empty after 0.5 s.
        RunSeconds(0.1f * static_cast<float>(dough->dropsCount) + 0.1f);
    }

    std::shared_ptr<DoughRecipeStage> dough;
    DoughLevelStage* stage = nullptr;
};

TEST_F(DoughStageTest, TheStageMovesOnOnceTheBagIsEmptyAndRelaysItsUse) {
    PlayDough(LevelStageType::PiePlate);
    ASSERT_NE(stage, nullptr);
    UntilStarted();
    stage->DoughBag()->PointerDown(Vector3(0.0f));
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 0.4f) << "two of five drops used";
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
    // Three more ticks use up the last three drops. The stage must have left Started by then, with
    // no further time to wait.
    RunSeconds(0.3f);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started) << "asked for the next stage at once";
    EXPECT_FLOAT_EQ(stage->CachedLevel()->LevelResult(), 1.0f) << "the stage scores nothing";
    EXPECT_EQ(stage->CachedLevel()->CoinsReward(), 0);
}

// The parameter is the value given to useBezier: true for the curved hand over, false for the
// straight one.
class DoughHandOverTest : public DoughStageTest, public ::testing::WithParamInterface<bool> {};

// The pie goes to the pie plate; with the curve the pan goes home after it, else it stays at the plate.
TEST_P(DoughHandOverTest, TheHandOverCarriesThePieToTheNextVessel) {
    const bool curved = GetParam();
    {
        Level* level = PlayDough(LevelStageType::PiePlate);
        // Set before PipeAll, because the emptied bag is what starts the hand over.
        stage->useBezier = curved;
        UntilStarted();
        // The pan's place before the hand over, to which the curved case must bring it back.
        const Vector3 home = stage->doughTransform->GetPosition();
        PipeAll();
        LevelStage* plateStage = Stage(level, 1);
        ASSERT_TRUE(engine::Engine::RunUntil(
            [stage = this->stage] { return stage->CurrentState().Value() == LevelBehaviourState::Finished; }, 900));
        auto* plate = dynamic_cast<TablewareContainer*>(plateStage->TablewareContainer());
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(stage->Container()->Pie()->IsChildOf(plate->ObjectParentTransform())) << "the pie is on the plate";
        // Gives the pan time to complete its way home after the stage is finished; without the
        // curve it must still be away from home by then.
        RunSeconds(2.0f);
        const Vector3 at = stage->Container()->GetTransform()->GetPosition();
        if (curved)
            EXPECT_TRUE(testing::Near(at, home, 0.01f)) << "the pan went home";
        else
            EXPECT_FALSE(testing::Near(at, home, 1.0f)) << "the pan stays by the plate";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, DoughHandOverTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Curved" : "Straight"); });

// The parameter says whether a next stage exists: false ends the recipe with the dough, true adds
// a stage that cannot take the pie.
class DoughNowhereTest : public DoughStageTest, public ::testing::WithParamInterface<bool> {};

// Without a next stage, or with one that holds no vessel, the finish completes
// at once and the pan stays where it is.
TEST_P(DoughNowhereTest, AFinishWithNowhereToGoCompletesAtOnce) {
    const bool withNext = GetParam();
    const std::string bare = "test/receivers/bare";
    // Registered before PlayDough, which hands this path to the level as the asset of the next
    // stage.
    engine::Assets::RegisterTemplate(bare, [](engine::GameObject& root) {
        auto* s = root.AddComponent<testing::TestStage>();
        s->kind = LevelStageType::PiePlate;
        content::DressStage(*s);
    });
    PlayDough(withNext ? LevelStageType::PiePlate : LevelStageType::None, withNext ? bare : "");
    UntilStarted();
    const Vector3 home = stage->Container()->GetTransform()->GetPosition();
    PipeAll();
    // The bag empties about 0.1 s before PipeAll returns, so a pan that travelled anywhere would
    // still be on its way here.
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_TRUE(testing::Near(stage->Container()->GetTransform()->GetPosition(), home));
    EXPECT_TRUE(stage->DoughBag()->DoughDrops().empty()) << "the drops went with the finish";
}

INSTANTIATE_TEST_SUITE_P(Ends, DoughNowhereTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "NextWithoutVessel" : "LastStage"); });

TEST_F(DoughStageTest, ARecipeOfNoDropsStillMovesOn) {
    // With no drops, the first tick of the squeeze has to report the empty bag, or the level would
    // stay in this stage.
    dough->dropsCount = 0;
    PlayDough(LevelStageType::PiePlate);
    UntilStarted();
    stage->DoughBag()->PointerDown(Vector3(0.0f));
    RunSeconds(0.2f);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started);
}

}  // namespace
}  // namespace kitchen
