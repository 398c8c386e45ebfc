/*
 * Checks a pickup that leaves the game world and flies to where a UI element appears on screen.
 * The fixture sets up two cameras, a target and a coin, and each test builds the collectable
 * around that coin, hands it the cameras, then the target, and starts the flight with a callback.
 * Engine::RunFor moves the clock, so the expectations belong to known moments of the flight.
 */
#include "foundation/ui/widgets/ingame_to_ui_collectable.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using kitchen::IngameToUICollectable;

class IngameToUICollectableTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gameCamera = GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
        uiCamera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        // With the cameras 1000 units apart, a target near this one can map to a point near the
        // game camera only through its place in the view.
        uiCamera->GetTransform()->SetPosition(Vector3(1000, 0, 0));
        target = GameObject::Create("Counter")->GetTransform();
        coin = GameObject::Create("Coin")->GetTransform();
        coin->SetPosition(Vector3(0, -5, 10));
        coin->SetLocalScale(Vector3(2.0f));

        desc.distanceToCamera = 10.0f;
        // Equal ends fix each range: 0.1 s of delay plus 0.5 s of flight ends at 0.6 s.
        desc.collectDelay = {0.1f, 0.1f};
        desc.collectDuration = {0.5f, 0.5f};
        desc.velocity = {0.0f, 0.0f};
        desc.velocityDamping = {0.0f, 0.0f};
        desc.collectVelocityCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        desc.scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }

    engine::Camera* gameCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* coin = nullptr;
    IngameToUICollectable::ObjectDesc desc;
};

TEST_F(IngameToUICollectableTest, TheFlightEndsInFrontOfTheGameCameraWhereTheUIElementAppears) {
    IngameToUICollectable collectable(desc, coin);
    collectable.SetCameras(gameCamera, uiCamera);
    // Straight ahead of the UI camera: the middle of its view.
    target->SetPosition(Vector3(1000, 0, 50));
    collectable.SetTargetTransform(target);
    EXPECT_NEAR(collectable.FinishPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(collectable.FinishPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(collectable.FinishPosition().z, 10.0f, 1e-3f);

    int finished = 0;
    collectable.Collect([&] { ++finished; });
    Engine::RunFor(0.05f);
    EXPECT_EQ(coin->GetPosition(), Vector3(0, -5, 10)) << "still waiting its delay";
    // The clock reads 0.4 s, which is 0.3 s into the flight: the coin is shrinking from 2 but has
    // not landed.
    Engine::RunFor(0.35f);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(coin->GetLocalScale().x, 2.0f);
    Engine::RunFor(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(coin->GetPosition().y, 0.0f, 1e-4f);
    // The curve ends at 1 while the scale ends at 0, so a rising curve takes size away.
    EXPECT_NEAR(coin->GetLocalScale().x, 0.0f, 1e-5f);
    Engine::RunFor(0.5f);
    EXPECT_EQ(finished, 1) << "once";
}

TEST_F(IngameToUICollectableTest, AFlightEndsQuietlyWithItsObject) {
    IngameToUICollectable collectable(desc, coin);
    collectable.SetCameras(gameCamera, uiCamera);
    target->SetPosition(Vector3(1000, 0, 50));
    collectable.SetTargetTransform(target);
    int finished = 0;
    collectable.Collect([&] { ++finished; });
    Engine::RunFor(0.2f);
    // At 0.2 s the coin is in flight. The second that follows runs past 0.6 s, when the callback
    // would otherwise come.
    engine::Destroy(coin->GetGameObject());
    Engine::RunFor(1.0f);
    EXPECT_EQ(finished, 0);
}

}  // namespace
