/*
 * Follows vessel stages through whole levels and checks when they finish, where the vessel and
 * camera are, and whether the next stage starts. The timing rests on a vessel being shown for 3 s:
 * tests look shortly before and after that moment. From there a vessel either finishes in place or
 * carries its food to the next stage's container, which holds the next stage back until the
 * hand-over. The cases that loop destroy their level and step once before building the next.
 */
#include <gtest/gtest.h>

#include "stations/serving/vessels/clean_level_stage.h"
#include "stations/serving/vessels/glass_level_stage.h"
#include "stations/serving/vessels/shop_vessel_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"
#include "core/tableware/tray.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::Vector3;

class VesselStagesTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        // The levels are made in the tests themselves, so the tableware is already equipped when
        // their stages look for it.
        EquipTableware();
    }
    // Gives null both for a missing stage and for one that is no vessel stage, so callers assert
    // on it before use.
    static VesselLevelStage* Vessel(Level* level, int index) {
        return dynamic_cast<VesselLevelStage*>(Stage(level, index));
    }
};

// A vessel and the decoration stage that continues on that same vessel.
struct KeepCase {
    LevelStageType vessel;
    LevelStageType decoration;
};

TEST_F(VesselStagesTest, AVesselFollowedByItsOwnDecorationFinishesAtOnceWithoutMovingAnything) {
    const KeepCase cases[] = {{LevelStageType::PlateStage, LevelStageType::HotDishDecoration},
                              {LevelStageType::Bowl, LevelStageType::SaladDecoration},
                              {LevelStageType::PiePlate, LevelStageType::PieDecoration},
                              {LevelStageType::WafflePlate, LevelStageType::WaffleDecoration},
                              {LevelStageType::Glass, LevelStageType::DrinkDecoration}};
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(EnumToString(c.vessel));
        // The decoration is a receiver with a plate of its own, so there is a container to hand
        // over to. The vessel must stay put because the two kinds belong together, not for want of
        // a target.
        Level* level = Play({c.vessel, c.decoration}, {c.decoration});
        VesselLevelStage* stage = Vessel(level, 0);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(stage->Vessel(), nullptr);
        RunSeconds(0.5f);
        const Vector3 home = stage->Vessel()->Position();
        const Vector3 view = camera->GetTransform()->GetPosition();
        EXPECT_EQ(level->CurrentLevelStage().Value(), stage);
        // Brings the total to 3.1 s, just past the showing time. Nothing may be left to wait for
        // by then, unlike a hand-over, which is still Finishing at that point.
        RunSeconds(2.6f);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished) << "shown for 3 s, then done at once";
        EXPECT_EQ(level->CurrentLevelStage().Value(), Stage(level, 1));
        EXPECT_TRUE(testing::Near(stage->Vessel()->Position(), home, 1e-4f));
        EXPECT_TRUE(testing::Near(camera->GetTransform()->GetPosition(), view, 1e-4f));
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

// The checks follow one timeline: at 3.1 s the vessel is on its way, at 4.3 s it is over the
// receiver, by 6.3 s the next stage has started, and by 7.8 s the vessel is home. The straight and
// the curved path must both keep to it.
TEST_F(VesselStagesTest, AVesselCarriesItsFoodToTheNextContainerAndReturnsHomeAfterTheHandOver) {
    for (bool bezier : {false, true}) {
        SCOPED_TRACE(bezier ? "curved" : "straight");
        Level* level = MakeLevel({LevelStageType::Fridge});
        level->InitializeLevel(testing::StageRecipe({LevelStageType::PlateStage, LevelStageType::Fridge}), camera,
                               player);
        VesselLevelStage* stage = Vessel(level, 0);
        // Set between initialization, which makes the stage, and the start, so the path is chosen
        // before the vessel moves.
        stage->useBezier = bezier;
        level->StartLevel();
        const Vector3 home = stage->HomeTransform()->GetPosition();
        RunSeconds(3.1f);
        // The cast holds because MakeLevel() was given a Fridge receiver, which is built as a
        // TestStage.
        auto* receiver = static_cast<testing::TestStage*>(Stage(level, 1));
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
        EXPECT_FALSE(receiver->IsStarted()) << "the next stage waits for the hand-over";
        RunSeconds(1.2f);
        auto* target = static_cast<TablewareContainer*>(receiver->TablewareContainer());
        // Its rim (the unload anchor, a little off its middle) is over the receiver, ten metres from home.
        EXPECT_TRUE(testing::Near(stage->Vessel()->Position(), target->UnloadContainerTransform()->GetPosition(), 1.0f));
        EXPECT_TRUE(testing::Near(camera->GetTransform()->GetPosition(),
                                  receiver->LoadingCameraTransform()->GetPosition(), 0.05f));
        RunSeconds(2.0f);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
        EXPECT_TRUE(receiver->IsStarted());
        RunSeconds(1.5f);
        EXPECT_TRUE(testing::Near(stage->Vessel()->Position(), home, 0.05f)) << "the empty vessel went home";
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

// A vessel finishes in place when no stage follows it or when the following one has no container
// to receive the food.
TEST_F(VesselStagesTest, AVesselWithNothingToHandOverToFinishesAtOnce) {
    struct Case {
        const char* what;
        std::vector<LevelStageType> kinds;
        std::vector<LevelStageType> receivers;
    };
    const Case cases[] = {
        {"last stage", {LevelStageType::PlateStage}, {}},
        // The authored bowl stage has a template but holds no container of its own here.
        {"next stage without a container", {LevelStageType::PiePlate, LevelStageType::Clean}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level* level = Play(c.kinds, c.receivers);
        VesselLevelStage* stage = Vessel(level, 0);
        RunSeconds(0.5f);
        const Vector3 home = stage->Vessel()->Position();
        // The total is 4 s, a full second past the showing time, so a vessel that had set off
        // would have left its place by now.
        RunSeconds(3.5f);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
        EXPECT_TRUE(testing::Near(stage->Vessel()->Position(), home, 1e-4f));
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

// The plate stage is left after 1 s, but its 3 s run out while the next stage plays. If that timer
// still finished a stage, the level would jump on to the second Fridge.
TEST_F(VesselStagesTest, TheStageTimerDoesNothingOnceTheLevelHasMovedOn) {
    Level* level = Play({LevelStageType::PlateStage, LevelStageType::Fridge, LevelStageType::Fridge},
                        {LevelStageType::Fridge});
    RunSeconds(1.0f);
    level->StartNextStage();  // the game screen's next button
    // Reaches 3.5 s in total, past the moment the abandoned timer would have fired.
    RunSeconds(2.5f);
    EXPECT_EQ(level->CurrentLevelStage().Value(), Stage(level, 1));
    EXPECT_EQ(Stage(level, 2)->CurrentState().Value(), LevelBehaviourState::None);
}

TEST_F(VesselStagesTest, PiePlateAndGlassShowTheirViewFirstSnappingWhenTheyOpenTheLevel) {
    for (LevelStageType kind : {LevelStageType::PiePlate, LevelStageType::Glass, LevelStageType::PlateStage}) {
        SCOPED_TRACE(EnumToString(kind));
        // Far from any stage's view, so a camera that ends up there must have been moved by the
        // stage.
        camera->GetTransform()->SetPosition(Vector3(100.0f));
        Level* level = Play({kind});
        const Vector3 view = Stage(level, 0)->DefaultCameraTransform()->GetPosition();
        const bool moves = kind != LevelStageType::PlateStage;
        // No frame has run since the start, so the camera must have jumped rather than glided.
        // Comparing with the flag also proves the reverse: the plate stage leaves the camera
        // alone.
        EXPECT_EQ(glm::distance(camera->GetTransform()->GetPosition(), view) < 1e-4f, moves);
        EXPECT_EQ(Stage(level, 0)->CurrentState().Value(), LevelBehaviourState::Started);
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

// The plate is placed on the tray's anchor, yet the tray is the plate's child. Moving the plate
// therefore moves both, and the parent must not be taken for the thing underneath.
TEST_F(VesselStagesTest, TheVesselStandsOnThePacksTrayAndOnlyTheBowlIsRated) {
    Level* level = MakeLevel();
    level->InitializeLevel(testing::StageRecipe({LevelStageType::PlateStage, LevelStageType::Bowl}), camera, player);
    auto* plate = dynamic_cast<PlateLevelStage*>(Stage(level, 0));
    auto* bowl = dynamic_cast<BowlLevelStage*>(Stage(level, 1));
    ASSERT_TRUE(plate && bowl);
    ASSERT_NE(plate->plate.Get(), nullptr);
    EXPECT_EQ(plate->TablewareContainer(), plate->plate.Get());
    Tray* tray = plate->plate->Tray();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->GetTransform()->GetParent(), plate->plate->GetTransform()) << "the tray travels with the vessel";
    EXPECT_TRUE(testing::Near(plate->plate->Position(), tray->TablewareTransform()->GetPosition(), 1e-4f));
    EXPECT_EQ(plate->Rating(), nullptr);
    ASSERT_NE(bowl->Rating(), nullptr);
    EXPECT_EQ(bowl->Rating()->GetLevelStageType(), LevelStageType::Bowl);
}

TEST_F(VesselStagesTest, WithoutTrayOrPackTheVesselStandsAloneOrIsMissingAndTheLevelStillMovesOn) {
    // SetUp() has already equipped a pack with a tray. Its pointer has to leave the list before
    // EquipTableware() replaces and frees that pack.
    links.items.clear();
    EquipTableware(false);
    Level* level = MakeLevel();
    level->InitializeLevel(testing::StageRecipe({LevelStageType::PlateStage}), camera, player);
    auto* plate = dynamic_cast<PlateLevelStage*>(Stage(level, 0));
    ASSERT_NE(plate->plate.Get(), nullptr);
    EXPECT_EQ(plate->plate->Tray(), nullptr);
    // With no tray to stand on, the plate takes the stage's own anchor.
    EXPECT_TRUE(testing::Near(plate->plate->Position(), plate->plateTransform->GetPosition(), 1e-4f));

    // Now nothing is equipped at all. The waffle plate stage has no vessel, but it must still run
    // out its time and let the level go on.
    links.items.clear();
    Level* bare = Play({LevelStageType::WafflePlate, LevelStageType::Fridge}, {LevelStageType::Fridge});
    EXPECT_EQ(Vessel(bare, 0)->Vessel(), nullptr);
    RunSeconds(3.1f);
    EXPECT_TRUE(Stage(bare, 1)->IsStarted());
}

TEST_F(VesselStagesTest, TheCleanStageBorrowsThePreviousContainerAndNeverHoldsTheLevel) {
    Level* level = Play({LevelStageType::Glass, LevelStageType::Clean, LevelStageType::Fridge},
                        {LevelStageType::Fridge});
    auto* glass = dynamic_cast<GlassLevelStage*>(Stage(level, 0));
    auto* clean = dynamic_cast<CleanLevelStage*>(Stage(level, 1));
    ASSERT_TRUE(glass && clean);
    EXPECT_EQ(glass->Glass()->GetState(), TablewareContainerState::Default);
    RunSeconds(3.5f);
    EXPECT_TRUE(clean->IsStarted());
    EXPECT_EQ(clean->TablewareContainer(), glass->Glass());
    RunSeconds(4.0f);
    EXPECT_TRUE(Stage(level, 2)->IsStarted()) << "a clean stage that is not last still reports its finish";
}

}  // namespace
}  // namespace kitchen
