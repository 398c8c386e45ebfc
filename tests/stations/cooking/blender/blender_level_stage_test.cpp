/*
 * Plays the blending stage inside a real level and checks what its release does to coins, level
 * result, rating and the stage's progress. The fixture builds a recipe of one blending stage,
 * optionally followed by a glass to receive the liquid, and the tests drive the hold through the
 * stage's controller. The recipe stage is shared by the levels a test plays, so a change to it
 * carries over to the next level.
 */
#include "stations/cooking/blender/blender_level_stage.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/recipes/recipe_new.h"
#include "engine/core/assets.h"
#include "tests/stations/cooking/timed_recipe_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

// The authored blending stage with one hold of 2 s whose fill follows the
// time up to the jug's full level of 1.
class BlenderStageTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        ReleaseInTimeEventDesc desc = testing::LinearPreset(2.0f);
        desc.perfectSpaceFactor = MinMaxFloat(0.5f, 0.6f);
        desc.correctSpaceFactor = MinMaxFloat(0.3f, 0.8f);
        blending = testing::TimedRecipeStage<BlenderRecipeStage>("test/blender/presets", desc);
    }
    // Starts a fresh level and points the stage member at its first stage, so that pointer is good
    // only until the level is destroyed. Destroying the level is left to the caller.
    Level* PlayBlender(bool withGlass = true) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages.push_back(blending);
        if (withGlass)
            recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::Glass));
        Level* level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        stage = dynamic_cast<BlenderLevelStage*>(Stage(level, 0));
        return level;
    }
    LiquidController* Jug() const { return stage->Blender()->LiquidController(); }
    // Holds until the fill reaches at least the level (or the hold ends), then lets go.
    void HoldTo(float level) {
        BlenderController* controller = stage->Controller();
        controller->PointerDown(engine::Vector3(0.0f));
        // The 180 frames are 3 s, longer than the 2 s hold, so the loop ends even if neither the
        // level nor the end of the hold stops it.
        for (int i = 0; i < 60 * 3 && Jug()->FillAmount() < level && controller->IsHeld(); ++i)
            engine::Engine::Step();
        controller->PointerUp(engine::Vector3(0.0f));
    }

    std::shared_ptr<BlenderRecipeStage> blending;
    BlenderLevelStage* stage = nullptr;
};

TEST_F(BlenderStageTest, TheReleaseIsScoredByTheBandTheLiquidStandsIn) {
    struct Case {
        const char* what;
        float holdTo;
        int coins;
        float result;
        bool rated;
    };
    // 0.55 lies in the perfect band of 0.5 to 0.6, and 0.7 only in the correct band of 0.3 to 0.8.
    // A target of 2 is beyond the full level of 1, so that hold runs out by itself.
    const Case cases[] = {{"perfect", 0.55f, 10, 1.0f, false},
                          {"correct", 0.7f, 0, 0.95f, false},
                          {"held to the end", 2.0f, 0, 0.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level* level = PlayBlender();
        // Time for the stage to reach Started, before which a press would not test the hold.
        RunSeconds(1.5f);
        ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
        EXPECT_TRUE(Jug()->IsActive()) << "the liquid takes pieces in while the stage plays";
        HoldTo(c.holdTo);
        EXPECT_EQ(level->CoinsReward(), c.coins);
        EXPECT_NEAR(level->LevelResult(), c.result, 1e-5f);
        const auto& negatives = stage->Rating()->NegativeRatingTypes();
        // The last entry is read only when the list has one.
        EXPECT_EQ(!negatives.empty() && negatives.back() == LevelStageNegativeRatingType::BlenderQte,
                  c.rated);
        EXPECT_NEAR(stage->StageProgress().Value(),
                    stage->Controller()->GetReleaseInTimeEvent()->RelativeCurvedProgress().Value(), 1e-6f);
        RunSeconds(blending->finishDelay + 0.1f);
        EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started) << "judged, it moves on";
        EXPECT_FALSE(Jug()->IsActive());
        // The step lets the destruction go through before the next case builds its level.
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(BlenderStageTest, AStageWithoutPresetsOrAReceiverNeverHoldsTheLevel) {
    // A path under which this test has stored no presets. It is put back below for the second
    // half.
    blending->releaseInTimeEvents.path = "test/blender/none";
    Level* level = PlayBlender();
    RunSeconds(1.5f + blending->finishDelay);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started)
        << "unplayable, it moves on unscored";
    EXPECT_EQ(level->CoinsReward(), 0);
    EXPECT_FLOAT_EQ(level->LevelResult(), 1.0f);
    engine::Destroy(level->GetGameObject());
    engine::Engine::Step();

    blending->releaseInTimeEvents.path = "test/blender/presets";
    level = PlayBlender(false);
    RunSeconds(1.5f);
    // Taken before the hold, to show that without a glass the jug does not travel to pour.
    const engine::Vector3 home = stage->Blender()->GetTransform()->GetPosition();
    HoldTo(0.55f);
    RunSeconds(blending->finishDelay + 0.5f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished)
        << "no receiver: it finishes at once";
    EXPECT_NEAR(glm::length(stage->Blender()->GetTransform()->GetPosition() - home), 0.0f, 1e-4f)
        << "the jug stays where it is";
}

}  // namespace
}  // namespace kitchen
