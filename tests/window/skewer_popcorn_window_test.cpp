/*
 * Autoplays the game to a skewer or popcorn stage, waits until the food has reached the wanted
 * state, then draws a frame and looks for the food's colour around its place on the screen. The
 * waiting runs on engine state and the final check on pixels, so a frame has to be drawn between
 * the two. Both tests share the level picking and the pixel count of the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/level.h"
#include "core/recipes/recipe_manager.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/paint/channel_counter.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "stations/serving/skewer/skewer_roasting_level_stage.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/window/director_window.h"

namespace kitchen {
namespace {

using engine::Engine;

// The game in a phone-shaped window, autoplayed into the first level whose
// recipe has a stage of the kind.
class SkewerPopcornWindowTest : public testing::DirectorWindowTest {
protected:
    void PlayLevelWith(LevelStageType kind) {
        // A negative level number means that no level has such a stage, so the condition holds
        // once one is found.
        PlayPickedLevel([kind] { return testing::FirstLevelWithStage(kind) >= 0; });
    }
    // Pixels near the colour in a square round a screen point.
    int Around(const Vector2& p, int half, const Color& colour, float tolerance) const {
        return PixelsNear(engine::Rect(p.x - half, p.y - half, 2.0f * half, 2.0f * half), colour, tolerance);
    }
};

TEST_F(SkewerPopcornWindowTest, ThePlayerSeesTheRoastCoatOnTheSpinningSkewer) {
    PlayLevelWith(LevelStageType::SkewerRoasting);
    // The stage is null until it runs, hence the check before its progress is read. The limit is
    // 60 * 240 = 14400 steps.
    ASSERT_TRUE(Engine::RunUntil(
        [] { return RunningStage<SkewerRoastingLevelStage>() && RunningStage<SkewerRoastingLevelStage>()->StageProgress().Value() > 0.5f; },
        60 * 240))
        << "the driver coats the skewer";
    SkewerRoastingLevelStage* stage = RunningStage<SkewerRoastingLevelStage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->SkewerStand()->IsRotating());
    Frame();
    // The most coated piece shows the roast's brown somewhere round its middle.
    const Cuttable* piece = nullptr;
    // Starting at 0 with a strict comparison leaves unpainted pieces out, and a tie keeps the
    // earlier piece: counts of 0, 120 and 120 pick the second. If nothing is painted, piece stays
    // null and the assertion below stops the test.
    int most = 0;
    for (const auto& info : stage->Skewer()->IngredientInfos())
        if (info.ingredientPaintWrapper && info.ingredientPaintWrapper->ChannelCounter())
            if (const int n = info.ingredientPaintWrapper->ChannelCounter()->PaintedTexels(); n > most) {
                most = n;
                piece = info.ingredient.Get();
            }
    ASSERT_NE(piece, nullptr);
    const Vector2 at = AutoplayFinger::ScreenPointOfWorld(const_cast<Cuttable*>(piece)->Center());
    const Color roast(0.45f, 0.24f, 0.1f, 1.0f);
    EXPECT_GT(Around(at, 14, roast, 0.2f), 0) << "seen " << testing::Describe(At(at));
}

TEST_F(SkewerPopcornWindowTest, ThePlayerSeesPopcornInThePan) {
    PlayLevelWith(LevelStageType::PopcornCooking);
    engine::GameObject* popped = nullptr;
    ASSERT_TRUE(Engine::RunUntil(
        [&popped] {
            if (!RunningStage<PopcornCookingLevelStage>()) return false;
            // The name must begin with "Popcorn", and templates, inactive objects and those
            // without a mesh are passed over, since none of them would be seen in the pan.
            for (const auto& go : engine::Engine::AllObjects())
                if (go->GetName().rfind("Popcorn", 0) == 0 && !go->IsTemplate() && go->ActiveInHierarchy() &&
                    go->GetComponent<engine::MeshRenderer>()) {
                    popped = go.get();
                    return true;
                }
            return false;
        },
        60 * 240))
        << "a kernel pops in the pan";
    Frame();
    const Vector2 at = AutoplayFinger::ScreenPointOfWorld(popped->GetTransform()->GetPosition());
    // One matching pixel in the 20 by 20 square is enough.
    EXPECT_GT(Around(at, 10, Color(1.0f, 0.96f, 0.82f, 1.0f), 0.25f), 0) << "seen " << testing::Describe(At(at));
}

}  // namespace
}  // namespace kitchen
