/*
 * Checks how the pan throws its food and how the stick tilts it, on the frying stage template with
 * no level around it. Test bodies are placed at chosen points and handed to the pan, then thrown
 * directly or through the animation's string event, and their velocities are read after one engine
 * step. The stick test feeds drags to the pan and compares its move direction at once, and its
 * rotation after enough frames to settle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/util/log.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector2;
using engine::Vector3;

class PanTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the load, which finds the stage template among the registered content.
        content::RegisterAll();
        stage = engine::Instantiate(engine::Assets::Load<engine::GameObject>(
                                        content::StagePath(LevelStageType::FryingPanStage)))
                    ->GetComponent<FryingPanLevelStage>();
        controller = stage->PanController();
        pan = controller->CurrentPan();
    }
    // A free body of mass 2 at a point of the pan, held by it.
    engine::Rigidbody* Piece(const Vector3& at) {
        // Without gravity and starting at rest, the body gets its velocity from the toss alone.
        // Handing it to the pan is what makes later tosses act on it.
        auto* go = engine::GameObject::Create("Piece");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        pan->PutCookedObjectsInside({body});
        return body;
    }
    FryingPanLevelStage* stage = nullptr;
    PanController* controller = nullptr;
    Pan* pan = nullptr;
};

TEST_F(PanTest, ATossThrowsPiecesAlongThePanNearTheGripAndUpAtTheFarRim) {
    const Vector3 grip = pan->panGrip->GetPosition();
    // The unit direction from the grip to the pan's centre. A point two radii along it is the far
    // rim, and one radius along it is halfway.
    const Vector3 along = glm::normalize(pan->panViewTransform->GetPosition() - grip);
    engine::Rigidbody* atGrip = Piece(grip);
    engine::Rigidbody* farRim = Piece(grip + along * (2.0f * pan->panRadius));
    engine::Rigidbody* middle = Piece(grip + along * pan->panRadius);
    // The pieces have a mass of 2, yet the full 6 is expected as speed, so the mass does not
    // weaken the throw.
    pan->ApplyForceToObjects(Vector3(0.0f, 1.0f, 0.0f), MinMaxFloat(2.0f, 6.0f), MinMaxFloat(0.0f, 1.0f));
    // The push shows in the velocities only after a physics step.
    engine::Engine::Step();
    // The share of the push that goes upward grows with the distance from the grip: none at the
    // grip, half in the middle (3 along and 3 up), all of it at the far rim. The piece at the grip
    // is also the one that must not spin.
    struct Case {
        engine::Rigidbody* body;
        Vector3 velocity;
        bool spins;
    };
    // Impulse / mass: the top of the push range, 6, split by the distance from the grip.
    const Case cases[] = {{atGrip, along * 6.0f, false},
                          {farRim, Vector3(0.0f, 6.0f, 0.0f), true},
                          {middle, along * 3.0f + Vector3(0.0f, 3.0f, 0.0f), true}};
    for (const Case& c : cases) {
        EXPECT_NEAR(glm::distance(c.body->GetVelocity(), c.velocity), 0.0f, 0.05f);
        EXPECT_EQ(glm::length(c.body->GetAngularVelocity()) > 0.01f, c.spins);
    }
}

TEST_F(PanTest, TheTossFactorIsOneForEveryPushTiltRange) {
    // Two of the ranges have no width, where dividing by max minus min would give 0/0. Their
    // factor must still be 1, not NaN.
    for (const MinMaxFloat& tilt : {MinMaxFloat(0.0f, 1.0f), MinMaxFloat(2.0f, 2.0f), MinMaxFloat(0.0f, 0.0f)}) {
        const float k = Pan::TossFactor(tilt);
        EXPECT_FALSE(std::isnan(k));
        EXPECT_FLOAT_EQ(k, 1.0f);
    }
}

TEST_F(PanTest, AnAnimationsTossEventThrowsTheFoodAndABadOneIsSkipped) {
    // At the grip the whole push goes along the pan, so the speed equals the push itself and can
    // be checked as one number.
    engine::Rigidbody* piece = Piece(pan->panGrip->GetPosition());
    auto& events = controller->animationEventController->StringEvent();
    engine::LogCapture log;
    events.Invoke("");
    events.Invoke("{not a toss");
    EXPECT_NEAR(glm::length(piece->GetVelocity()), 0.0f, 1e-6f);
    // Neither of the two calls above moves the piece, but together they may log only one warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the bad body is logged once";
    events.Invoke(R"({"eventName":"Toss","pushForce":{"min":1,"max":4},"pushTilt":{"min":0,"max":1}})");
    engine::Engine::Step();
    // The top of the pushForce range, 4, is the speed expected, as with the direct toss.
    EXPECT_NEAR(glm::length(piece->GetVelocity()), 4.0f, 0.05f);
}

TEST_F(PanTest, TheStickTiltsThePanByItsMovementAndLevelsItWhenTheTiltIsTakenAway) {
    pan->StartInteract();
    // Pushed right from the centre, released (kept), pushed right again (saturated), then left twice.
    pan->JoystickDrag(Vector2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 1.0f);
    pan->JoystickPointerUp(Vector3(0.0f));
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 1.0f) << "kept after the release";
    // After a release the stick counts from the centre again, so this drag adds another full step:
    // 1 + 1, held at 1.
    pan->JoystickDrag(Vector2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 1.0f) << "saturates";
    // Back at the centre the stick has moved by -1, which takes the direction from 1 to 0. Had the
    // surplus of the earlier drag been kept, 1 would remain.
    pan->JoystickDrag(Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 0.0f) << "follows the movement, not the position";

    pan->JoystickDrag(Vector2(1.0f, 0.0f));
    // The rotation follows the stick over time, so it gets 60 frames to arrive before the angle is
    // measured.
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    const Vector3 up = pan->idleAnimationRotateRoot->GetRotation() * Vector3(0.0f, 1.0f, 0.0f);
    // The height of the rotated up vector is the cosine of the tilt. The clamp is needed because
    // rounding can push it just above 1, where acos returns NaN.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))), pan->maxTiltDegrees, 2.0f)
        << "a full stick tilts by the maximum";
    pan->SetCanPlayerRotate(true);
    EXPECT_FLOAT_EQ(pan->MoveDirection().x, 0.0f) << "handed back, the pan starts level";
    // The direction is cleared at once, but the pan itself needs frames to swing back to level.
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    const Vector3 level = pan->idleAnimationRotateRoot->GetRotation() * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(level.y, 1.0f, 1e-3f);
    pan->StopInteract();
}

}  // namespace
}  // namespace kitchen
