/*
 * Drives a fog controller between two looks and checks the density and colour it produces, at once
 * or over a fade. Each test starts from the default look, requests a state, steps whole frames and
 * reads the fog through static accessors. That fog does not belong to the controller object, so it
 * can still be read after the controller is destroyed.
 */
#include "world/customers/fog_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Color;
using engine::Engine;
using State = FogController::State;

// Two looks that fade over one second, linearly.
class FogControllerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fog = engine::GameObject::Create("Fog")->AddComponent<FogController>();
        // Hub is listed twice on purpose: the first entry must win, and the density of 0.5 in the
        // second would fail every check here. The immediate request below gives each test a known
        // start with no fade running.
        fog->stateInfos = {{State::Default, 0.01f, Color(1.0f, 0.0f, 0.0f), {}},
                           {State::Hub, 0.03f, Color(0.0f, 0.0f, 1.0f), {}},
                           {State::Hub, 0.5f, Color(0.0f, 1.0f, 0.0f), {}}};
        fog->SetState(State::Default, true);
    }
    // Within share of the way from one look to the other.
    static void ExpectFog(float density, const Color& color, float share = 0.001f) {
        // 0.02 is the density gap between the looks (0.03 - 0.01), so share means the same for
        // density as for the colour channels, which span 0 to 1. The default 0.001 allows 0.00002,
        // plus 0.00001 for float rounding.
        EXPECT_NEAR(FogController::FogDensity(), density, 0.02f * share + 1e-5f);
        EXPECT_NEAR(FogController::FogColor().r, color.r, share);
        EXPECT_NEAR(FogController::FogColor().b, color.b, share);
    }
    // Half the one-second fade, at 60 frames a second.
    static void Half() { Engine::Step(30); }

    FogController* fog = nullptr;
};

TEST_F(FogControllerTest, AnImmediateStateSetsTheFirstLookOfItAtOnce) {
    ExpectFog(0.01f, Color(1.0f, 0.0f, 0.0f));
    fog->SetState(State::Hub, true);
    ExpectFog(0.03f, Color(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(fog->IsFading());
}

TEST_F(FogControllerTest, AFadeMovesDensityAndColourTogether) {
    fog->SetState(State::Hub, false);
    // The request alone moves nothing; the fog changes once frames run.
    ExpectFog(0.01f, Color(1.0f, 0.0f, 0.0f));
    Half();
    ExpectFog(0.02f, Color(0.5f, 0.0f, 0.5f));
    // 30 + 40 frames pass the 60 of the fade, so the fog must stop at its target.
    Engine::Step(40);
    ExpectFog(0.03f, Color(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(fog->IsFading());
}

TEST_F(FogControllerTest, ARequestMidFadeStartsFromTheHalfWayFog) {
    fog->SetState(State::Hub, false);
    Half();
    fog->SetState(State::Default, false);
    ExpectFog(0.02f, Color(0.5f, 0.0f, 0.5f));
    Half();
    // The new fade takes its full second from where the old one stood: half way from 0.02 to 0.01
    // is 0.015, and red goes from 0.5 to 0.75.
    ExpectFog(0.015f, Color(0.75f, 0.0f, 0.25f));
}

TEST_F(FogControllerTest, AStateWithoutALookLeavesTheFadeRunning) {
    fog->SetState(State::Hub, false);
    Half();
    // Neither state has an entry in stateInfos, so even the immediate request is ignored and the
    // Hub fade goes on.
    fog->SetState(State::None, true);
    fog->SetState(State::HubHalloween, false);
    EXPECT_TRUE(fog->IsFading());
    Engine::Step(40);
    ExpectFog(0.03f, Color(0.0f, 0.0f, 1.0f));
}

TEST_F(FogControllerTest, AnImmediateRequestEndsTheFade) {
    fog->SetState(State::Hub, false);
    Half();
    fog->SetState(State::Default, true);
    EXPECT_FALSE(fog->IsFading());
    // Enough frames for the dropped fade to have reached Hub if it were still running.
    Engine::Step(40);
    ExpectFog(0.01f, Color(1.0f, 0.0f, 0.0f));
}

TEST_F(FogControllerTest, AFadeWaitsItsDelayAndEndsWithItsController) {
    // Index 1 is the Hub entry that wins, so this delay is the one used.
    fog->stateInfos[1].animationInfo.delay = 0.5f;
    fog->SetState(State::Hub, false);
    Half();
    ExpectFog(0.01f, Color(1.0f, 0.0f, 0.0f));
    // Half the fade after the delay, within the frame the delay ends in.
    Half();
    // The delay may end part way through a frame, hence a tolerance of one frame out of the 60 in
    // the fade.
    ExpectFog(0.02f, Color(0.5f, 0.0f, 0.5f), 1.0f / 60.0f + 0.001f);
    // Gone at the end of the frame: the fog stays where that frame left it.
    engine::Destroy(fog->GetGameObject());
    Engine::Step();
    // Sampled after the frame that removes the controller, as that frame may still move the fog.
    // The 60 frames that follow would cover the rest of the fade.
    const float density = FogController::FogDensity();
    const Color color = FogController::FogColor();
    Engine::Step(60);
    ExpectFog(density, color);
}

}  // namespace
}  // namespace kitchen
