// What a person sees at the ice cream counter: the ball rolled over the
// tray, with the toppings it has picked up stuck to it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

// The ice cream is the first level of a new player's sixth day.
constexpr int kIceCreamLevel = 18;

// Autoplays to the rolling stage and judges the picture by counting pixels near each object's
// material colour, in boxes around the ball's place on screen.
class IceCreamWindowTest : public testing::PhoneWindowTest {
protected:
    // Any link from the game to its stage can be null while booting or between levels, so each is
    // checked in turn. The cast gives null for other kinds of stage, and a rolling stage counts
    // only once it has started.
    static RotatingBallLevelStage* RollingStage() {
        GameManager* game = GameManager::InstanceIfExist();
        IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        auto* current = restaurant ? restaurant->CurrentLevel() : nullptr;
        Level* level = current ? current->Value() : nullptr;
        LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
        auto* rolling = dynamic_cast<RotatingBallLevelStage*>(stage);
        return rolling && rolling->CurrentState().Value() == LevelBehaviourState::Started ? rolling : nullptr;
    }
    // Falls back to opaque black when no mesh renderer is found.
    static Color ColourOf(engine::GameObject& go) {
        auto* renderer = go.GetComponentInChildren<engine::MeshRenderer>();
        return renderer ? renderer->GetSharedMaterial()->GetColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
};

TEST_F(IceCreamWindowTest, TheBallRollsOverTheTrayWithTheToppingsItPickedUp) {
    InstallGameLinks();
    // Set before booting, so that the game comes up at this level. The number counts from zero: 18
    // is the nineteenth level.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kIceCreamLevel);
    testing::BootGame();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    // Keeps the autoplayer alive across scene loads; without it a load would destroy the finger
    // that plays the level.
    engine::DontDestroyOnLoad(player->GetGameObject());

    RotatingBallLevelStage* stage = nullptr;
    // Allows at most 7200 steps. The stage is looked up afresh after each one, so it goes back to
    // null if the stage ends before eight toppings are picked up.
    for (int frame = 0; frame < 60 * 120 && !(stage && stage->SelectedParticlesCount() >= 8); ++frame) {
        engine::Engine::Step();
        stage = RollingStage();
    }
    ASSERT_NE(stage, nullptr) << "the rolling stage never started";
    // The loop can also run out with a stage running but fewer than eight toppings, which the null
    // check alone would not catch.
    ASSERT_GE(stage->SelectedParticlesCount(), 8);
    Frame(1);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    RotatingBall* ball = stage->Ball();
    ASSERT_NE(ball, nullptr);
    const Vector3 at = camera->WorldToScreenPoint(ball->GetTransform()->GetPosition());
    EXPECT_GT(at.x, windowWidth * 0.15f);
    EXPECT_LT(at.x, windowWidth * 0.85f);
    // A box of 140 by 140 pixels centred on the ball, 19600 in all, so the 300 asked for below is
    // about 1.5 percent of it.
    const Rect around{at.x - 70.0f, at.y - 70.0f, 140.0f, 140.0f};
    EXPECT_GT(PixelsNear(around, ColourOf(*ball->GetGameObject()), 0.2f), 300) << "the ball's scoop";
    // The stuck toppings show in their own colours on the ball.
    int toppings = 0;
    // Each topping is counted over the same box, so toppings of one colour add the same pixels
    // again. The sum shows that topping colours are visible, not how many toppings there are.
    for (RotatingBallParticle* topping : ball->GetGameObject()->GetComponentsInChildren<RotatingBallParticle>())
        toppings += PixelsNear(around, ColourOf(*topping->GetGameObject()), 0.2f);
    EXPECT_GT(toppings, 10) << "toppings on the ball";
    // The tray's light wood frames the ball.
    EXPECT_GT(PixelsNear(Rect{at.x - 120.0f, at.y - 120.0f, 240.0f, 240.0f}, Color(0.93f, 0.78f, 0.55f, 1.0f), 0.2f),
              500)
        << "the tray";
}

}  // namespace
}  // namespace kitchen
