/*
 * Plays a level made of a glass stage and a drink decoration stage and drives it with simulated
 * touches. Play brings the level to the decoration stage, ScreenOf turns an umbrella's place in
 * the world into a screen point, and Tap sends that point through the player controller. The tests
 * then follow the picked umbrella onto the glass and count level events to see that the stage ends
 * a single time. Play has to come first, as it sets the level and desk that the other helpers
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/recipes/stages/drink_decoration_recipe_stage.h"
#include "engine/render/camera.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "stations/serving/vessels/glass_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using U = DrinkDecorationType;

// The authored glass stage and the drink decoration stage after it, the
// player's touches going through the player controller.
class DrinkDecorationStageTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        // ScreenOf projects through this camera, so it has to exist before a tap is made.
        camera->currentCamera = camera->GetGameObject()->AddComponent<engine::Camera>();
    }
    // Plays up to the umbrellas' plate, slid in and taking taps.
    void Play(const std::vector<U>& types) {
        auto umbrellas = std::make_shared<DrinkDecorationRecipeStage>();
        umbrellas->decorationTypes = types;
        auto recipe = testing::StageRecipe({LevelStageType::Glass});
        // The glass stage comes first at index 0 and the umbrellas follow at index 1, which is how
        // Stage looks them up below.
        recipe->stages.push_back(umbrellas);
        level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        desk = dynamic_cast<DrinkDecorationLevelStage*>(Stage(level, 1));
        ASSERT_NE(desk, nullptr);
        // Gives up after 600 frames, so a stage that never starts fails the assertion below and
        // does not hang the run.
        for (int frame = 0; frame < 60 * 10 && desk->CurrentState().Value() != LevelBehaviourState::Started; ++frame)
            engine::Engine::Step();
        ASSERT_EQ(desk->CurrentState().Value(), LevelBehaviourState::Started);
    }
    Vector3 ScreenOf(BaseDecoration* decoration) const {
        // Aims 0.3 above the object's origin.
        const Vector3 at = decoration->DecorationPlateObject()->Transform()->GetPosition() + Vector3(0.0f, 0.3f, 0.0f);
        Vector3 p = camera->CurrentCamera()->WorldToScreenPoint(at);
        // A touch has no depth, so the distance from the camera is dropped.
        p.z = 0.0f;
        return p;
    }
    // Press and release take separate targets, so a test can let go over another umbrella than the
    // one it pressed.
    void Tap(BaseDecoration* pressed, BaseDecoration* released) {
        player->PointerDown(ScreenOf(pressed));
        player->PointerUp(ScreenOf(released));
    }
    // The transform on the glass that a landed umbrella is expected to hang from.
    engine::Transform* GlassTop() const {
        return dynamic_cast<GlassLevelStage*>(Stage(level, 0))->Glass()->DecorationObjectTransform();
    }

    Level* level = nullptr;
    DrinkDecorationLevelStage* desk = nullptr;
};

// The plate lays its objects left to right in the order it is given them.
TEST_F(DrinkDecorationStageTest, TheUmbrellasLieOnThePlateInTheRecipesOrder) {
    Play({U::Umbrella3, U::None, U::Umbrella1, U::Umbrella2});
    const std::vector<BaseDecoration*> umbrellas = desk->Decorations();
    ASSERT_EQ(umbrellas.size(), 3u) << "a kind without a template is skipped";
    EXPECT_EQ(desk->TablewareContainer(), Stage(level, 0)->TablewareContainer()) << "the glass handed over";
    for (size_t i = 1; i < umbrellas.size(); ++i)
        EXPECT_LT(umbrellas[i - 1]->DecorationPlateObject()->Transform()->GetPosition().x,
                  umbrellas[i]->DecorationPlateObject()->Transform()->GetPosition().x);
}

TEST_F(DrinkDecorationStageTest, OneTapFliesOneUmbrellaOntoTheGlassThePlateGoesAndTheLevelMovesOnOnce) {
    Play({U::Umbrella1, U::Umbrella2, U::Umbrella3});
    const std::vector<BaseDecoration*> umbrellas = desk->Decorations();
    ASSERT_EQ(umbrellas.size(), 3u);
    // A pick needs press and release on the same umbrella, so this pair must select nothing.
    Tap(umbrellas[0], umbrellas[1]);
    engine::Engine::Step();
    EXPECT_EQ(desk->SelectedDecoration(), nullptr) << "pressed on one, released on another";
    Tap(umbrellas[1], umbrellas[1]);
    EXPECT_EQ(desk->SelectedDecoration(), umbrellas[1]);
    Tap(umbrellas[2], umbrellas[2]);
    EXPECT_EQ(desk->SelectedDecoration(), umbrellas[1]) << "one pick only";
    EXPECT_TRUE(desk->IsPlateHidden());
    int finished = 0;
    // The event belongs to the class and not to one level, and the listener writes to a local, so
    // it is removed before the test ends. Other stage types add 0 to the count.
    const auto listener = Level::OnLevelStageFinished.Add([&finished](LevelStage* stage) {
        finished += stage->StageType() == LevelStageType::DrinkDecoration ? 1 : 0;
    });
    RunSeconds(0.45f);
    EXPECT_EQ(desk->Plate()->showAnimation->CurrentState(), MTweens::MTweenState::EndState) << "still in at 0.45 s";
    // Brings the time since the pick to about 2.45 s, past the plate's 0.5 s wait and the
    // umbrella's flight.
    RunSeconds(2.0f);
    Level::OnLevelStageFinished.Remove(listener);
    EXPECT_NE(desk->Plate()->showAnimation->CurrentState(), MTweens::MTweenState::EndState) << "slid out after 0.5 s";
    auto* umbrella = dynamic_cast<FoodDecorationWithObject*>(umbrellas[1]);
    EXPECT_EQ(umbrella->CreatedObject()->GetTransform()->GetParent(), GlassTop());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(level->CoinsReward(), 0) << "no coins of its own";
}

TEST_F(DrinkDecorationStageTest, NextDuringTheFlightMovesTheLevelOnOnceAndTheLandingNotAgain) {
    Play({U::Umbrella1, U::Umbrella2});
    const std::vector<BaseDecoration*> umbrellas = desk->Decorations();
    ASSERT_EQ(umbrellas.size(), 2u);
    int starts = 0;
    // Added after Play, so the starts of the glass and umbrella stages are not counted; any start
    // seen from here on would be one too many.
    const auto listener = Level::OnLevelStageStarted.Add([&starts](LevelStage*) { ++starts; });
    Tap(umbrellas[0], umbrellas[0]);
    // Leaves the umbrella still in the air when the level is told to move on; the 2 s after that
    // let it land, which must not end the stage again.
    RunSeconds(0.1f);
    level->StartNextStage();
    RunSeconds(2.0f);
    Level::OnLevelStageStarted.Remove(listener);
    EXPECT_EQ(desk->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(level->CurrentState().Value(), Level::State::Finish) << "the last stage ended once";
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(desk->IsPlateHidden());
}

}  // namespace
}  // namespace kitchen
