/*
 * Drives a CameraController through a small engine scene and checks where the controller, its
 * camera and the rig root stand after a counted number of frames. The timed moves write the
 * controller's own transform, while presets and following write the root above it, so the tests
 * read Position() for the former and root->GetPosition() for the latter. Frames are 1/60 s long,
 * and a move takes its first step inside the call that starts it, so N further frames leave it (N
 * + 1)/60 s along. Callbacks are counted rather than flagged, which also exposes a second call.
 */
#include "core/camera/camera_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/curves/bezier.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

// The curve runs from (0, 0) to (1, 1), so the eased factor equals the elapsed fraction and
// expected positions are plain arithmetic.
const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

using testing::Near;

// A rig root, the controller under it and the camera under the controller;
// one frame is stepped so that the frame time is set.
class CameraControllerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Rig")->GetTransform();
        controller = GameObject::Create("Controller", root)->AddComponent<CameraController>();
        camera = GameObject::Create("Camera", controller->GetTransform())->AddComponent<engine::Camera>();
        controller->currentCamera = camera;
        // Presets and following move this transform, and the controller and camera come along as
        // its children.
        controller->rootCameraTransform = root;
        // A move started right after this takes its first 1/60 s from this frame, which is why the
        // tests step 59 or 29 frames to reach a full or half second.
        engine::Engine::Step();
    }

    // The marker has no parent, so the pose given is its world pose. The default rotation is the
    // identity, with w first.
    engine::Transform* Marker(const Vector3& position, const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
        engine::Transform* t = GameObject::Create("Marker")->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        return t;
    }

    // Speeds are units and degrees per second, so a move lasts distance divided by speed.
    // TranslateTo takes the settings by address; the tests hold the result in a local that
    // outlives the frames they step.
    CameraTranslateSettings Linear(float velocity, float angularVelocity) const {
        CameraTranslateSettings s;
        s.velocity = velocity;
        s.velocityCurve = kLinear;
        s.angularVelocity = angularVelocity;
        s.angularVelocityCurve = kLinear;
        return s;
    }

    // This is the world position, so it includes any shift of the root.
    Vector3 Position() const { return controller->GetTransform()->GetPosition(); }
    Quaternion Rotation() const { return controller->GetTransform()->GetRotation(); }

    engine::Transform* root = nullptr;
    CameraController* controller = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraControllerTest, TransformMoveTakesDistanceOverVelocityAndCallsBackWithThePosition) {
    // 10 units at 5 per second take 2 s; 90 degrees at 90 per second take 1 s.
    engine::Transform* goal = Marker({10, 0, 0}, math::Euler(0, 90, 0));
    CameraTranslateSettings settings = Linear(5.0f, 90.0f);
    int calls = 0;
    controller->TranslateTo(goal, &settings, false, [&] { ++calls; });
    goal->SetPosition({0, 0, 50});  // the goal is read once

    // The first step ran inside the call with the last frame's time.
    engine::Engine::Step(59);
    // Sixty frames have counted, 1 s in all: 5 of the 10 units are done, and the 90 degree turn
    // has just finished.
    EXPECT_TRUE(Near(Position(), {5, 0, 0}));
    EXPECT_NEAR(math::Angle(Rotation(), math::Euler(0, 90, 0)), 0.0f, 0.1f);
    EXPECT_EQ(calls, 0) << "the turn has ended, the position move has not";
    // This brings the count to 121 frames, one more than the 2 s need, so rounding in the summed
    // frame time cannot leave the move a frame short.
    engine::Engine::Step(61);
    EXPECT_TRUE(Near(Position(), {10, 0, 0}));
    EXPECT_EQ(calls, 1);
    // Another second passes to show that a finished move does not call back again.
    engine::Engine::Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraControllerTest, CallbackFollowsThePositionMoveWhenTheTurnIsSlower) {
    engine::Transform* goal = Marker({1, 0, 0}, math::Euler(0, 90, 0));
    CameraTranslateSettings settings = Linear(10.0f, 45.0f);  // 0.1 s against 2 s
    int calls = 0;
    controller->TranslateTo(goal, &settings, false, [&] { ++calls; });
    // With the step inside the call this makes eight frames, about 0.13 s: past the 0.1 s of the
    // position move, but early in the 2 s turn.
    engine::Engine::Step(7);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(math::Angle(Rotation(), Quaternion(1, 0, 0, 0)), 45.0f * 7 / 60, 0.5f);
    // The turn has to carry on to its goal although the callback has already been made.
    engine::Engine::RunFor(2.1);
    EXPECT_NEAR(math::Angle(Rotation(), math::Euler(0, 90, 0)), 0.0f, 0.1f);
}

// Zero distance, a speed that is not positive, or the immediate flag leaves nothing to spread over
// frames. The goal must then be reached and the callback made before TranslateTo returns.
TEST_F(CameraControllerTest, MovesThatCannotTakeTimeLandInsideTheCall) {
    struct Case {
        std::string name;
        Vector3 goal;
        float velocity;
        bool immediately;
        bool withSettings;
    };
    const std::vector<Case> cases = {
        {"goal equals start", {0, 0, 0}, 5.0f, false, true},
        {"zero velocity", {4, 0, 0}, 0.0f, false, true},
        {"negative velocity", {4, 0, 0}, -3.0f, false, true},
        {"immediate", {4, 0, 0}, 5.0f, true, true},
        {"immediate without settings", {4, 0, 0}, 5.0f, true, false},
    };
    for (const Case& c : cases) {
        controller->GetTransform()->SetPosition({0, 0, 0});
        CameraTranslateSettings settings = Linear(c.velocity, c.velocity);
        // Both ways of giving a goal, a transform or a position with a rotation, must behave
        // alike.
        for (int overload = 0; overload < 2; ++overload) {
            // Without this reset the second overload would start at the goal the first one
            // reached, and its position check would prove nothing.
            controller->GetTransform()->SetPosition({0, 0, 0});
            int calls = 0;
            // Null settings are paired with the immediate flag alone, where no speed is needed.
            const CameraTranslateSettings* s = c.withSettings ? &settings : nullptr;
            if (overload == 0)
                controller->TranslateTo(Marker(c.goal), s, c.immediately, [&] { ++calls; });
            else
                controller->TranslateTo(c.goal, Quaternion(1, 0, 0, 0), s, c.immediately, [&] { ++calls; });
            EXPECT_EQ(calls, 1) << c.name << " overload " << overload;
            EXPECT_TRUE(Near(Position(), c.goal)) << c.name << " overload " << overload;
            // One more frame would reveal a move left running that calls back a second time.
            engine::Engine::Step();
            EXPECT_EQ(calls, 1) << c.name << " overload " << overload;
        }
    }
    int calls = 0;
    CameraTranslateSettings settings = Linear(5.0f, 5.0f);
    controller->TranslateTo(static_cast<engine::Transform*>(nullptr), &settings, false, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "no target: over at once";
}

// Ten units at 10 per second take 1 s, and the rotation shares that progress. Had the angular
// speed of 1 counted, the 90 degrees would need 90 s.
TEST_F(CameraControllerTest, PoseMoveCarriesRotationWithThePositionFactor) {
    CameraTranslateSettings settings = Linear(10.0f, 1.0f);  // the angular speed is not used
    int calls = 0;
    controller->TranslateTo(Vector3(0, 0, 10), math::Euler(0, 90, 0), &settings, false, [&] { ++calls; });
    // Thirty frames have counted, so the factor is 0.5: 5 of 10 units and 45 of 90 degrees.
    engine::Engine::Step(29);
    EXPECT_TRUE(Near(Position(), {0, 0, 5}));
    EXPECT_NEAR(math::Angle(Rotation(), math::Euler(0, 45, 0)), 0.0f, 0.5f);
    engine::Engine::Step(31);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(math::Angle(Rotation(), math::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(CameraControllerTest, AMoveCancelsMovesAndPresetsAPresetOnlyPresets) {
    engine::Transform* presetPose = Marker({0, 0, 90});
    controller->presets.push_back({LevelStageType::Glass, presetPose, 90.0f, kLinear});
    controller->presets.push_back({LevelStageType::Fridge, Marker({0, 0, -90}), 90.0f, kLinear});
    // At 1 unit per second the first move needs 10 s, so it is still under way when the second one
    // replaces it.
    CameraTranslateSettings settings = Linear(1.0f, 1.0f);
    int first = 0, second = 0;

    controller->TranslateTo(Marker({10, 0, 0}), &settings, false, [&] { ++first; });
    controller->SetPreset(LevelStageType::Glass, false);
    engine::Engine::Step(29);
    EXPECT_GT(Position().x, 0.4f) << "a preset leaves the move running";
    EXPECT_TRUE(Near(root->GetPosition(), {0, 0, 45}, 0.5f));

    controller->TranslateTo(Marker({0, 5, 0}), &settings, false, [&] { ++second; });
    // The preset was about halfway to z = 90 here. If it still ran, the six seconds below would
    // carry the root on to 90 and fail the comparison.
    const Vector3 rootWhenCancelled = root->GetPosition();
    engine::Engine::RunFor(6.0);
    EXPECT_EQ(first, 0) << "a cancelled move never calls back";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Near(root->GetPosition(), rootWhenCancelled)) << "the move stopped the preset";

    controller->SetPreset(LevelStageType::Glass, false);
    engine::Engine::Step(30);
    controller->SetPreset(LevelStageType::Fridge, false);
    // The root is at most 180 units from the Fridge pose, 2 s at 90 per second, so 3 s are enough
    // wherever the Glass preset had got to.
    engine::Engine::RunFor(3.0);
    EXPECT_TRUE(Near(root->GetPosition(), {0, 0, -90})) << "the later preset wins";
}

TEST_F(CameraControllerTest, PresetsPlaceTheRootAndIgnoreUnknownKinds) {
    controller->presets.push_back(
        {LevelStageType::Glass, Marker({3, 4, 5}, math::Euler(0, 30, 0)), 90.0f, kLinear});
    // No Fridge preset is registered, so the root must stay at the origin.
    controller->SetPreset(LevelStageType::Fridge, true);
    EXPECT_TRUE(Near(root->GetPosition(), {0, 0, 0}));
    // The immediate flag places the root inside the call, so no frame is stepped before the
    // checks.
    controller->SetPreset(LevelStageType::Glass, true);
    EXPECT_TRUE(Near(root->GetPosition(), {3, 4, 5}));
    EXPECT_NEAR(math::Angle(root->GetRotation(), math::Euler(0, 30, 0)), 0.0f, 0.1f);
    EXPECT_TRUE(Near(Position(), {3, 4, 5})) << "the controller rides on the root";
}

// The controller's position at the call is the curve's first control point and the path supplies
// the others, so a path of n transforms gives a curve of n + 1 points, up to a cubic. The time
// comes from the duration, not from a speed.
TEST_F(CameraControllerTest, PathMovesFollowTheirBezierAndEndOnTheLastRotation) {
    TranslateCameraSettings settings;
    settings.duration = 1.0f;
    settings.curve = kLinear;
    const Vector3 a(0, 0, 10), b(10, 0, 10), c(10, 0, 0);
    struct Case {
        std::string name;
        std::vector<Vector3> points;
        Vector3 half;
    };
    const Vector3 o(0.0f);
    const std::vector<Case> cases = {
        {"one transform goes straight", {a}, math::Lerp(o, a, 0.5f)},
        {"two make a quadratic curve", {a, b}, Bezier::GetPoint(o, a, b, 0.5f)},
        {"three make a cubic curve", {a, b, c}, Bezier::GetPoint(o, a, b, c, 0.5f)},
        {"a fourth only gives the rotation", {a, b, c, {50, 50, 50}}, Bezier::GetPoint(o, a, b, c, 0.5f)},
    };
    for (const Case& k : cases) {
        // Each case starts from the origin again, because its expected halfway point is computed
        // from there.
        controller->GetTransform()->SetPositionAndRotation(o, Quaternion(1, 0, 0, 0));
        std::vector<engine::Transform*> path;
        // The size is read before the push, so the rotations are 0, 10, 20 and 30 degrees and the
        // last one can be told from the others.
        for (const Vector3& p : k.points) path.push_back(Marker(p, math::Euler(0, 10.0f * path.size(), 0)));
        const Quaternion last = path.back()->GetRotation();
        int calls = 0;
        controller->TranslateTo(path, &settings, [&] { ++calls; });
        engine::Engine::Step(29);
        EXPECT_TRUE(Near(Position(), k.half)) << k.name;
        engine::Engine::Step(31);
        EXPECT_EQ(calls, 1) << k.name;
        // With four transforms the position ends on the third, c, while the fourth at (50, 50, 50)
        // adds just its 30 degree rotation.
        EXPECT_TRUE(Near(Position(), k.points.size() > 3 ? c : k.points.back())) << k.name;
        EXPECT_NEAR(math::Angle(Rotation(), last), 0.0f, 0.1f) << k.name;
    }

    int calls = 0;
    controller->TranslateTo(std::vector<engine::Transform*>{}, &settings, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "an empty path completes at once";
}

TEST_F(CameraControllerTest, MovesFreezeAtTimeScaleZeroWhileTheFollowKeepsGoing) {
    CameraTranslateSettings settings = Linear(1.0f, 1.0f);
    controller->TranslateTo(Marker({10, 0, 0}), &settings, false);
    engine::Time::SetTimeScale(0.0f);
    // The position is read after the call because the step inside it has already moved the
    // controller slightly.
    const Vector3 before = Position();
    engine::Engine::Step(30);
    EXPECT_TRUE(Near(Position(), before, 1e-4f)) << "the move is frozen";

    controller->StartFollowingTarget(Marker({0, 0, 20}));
    engine::Engine::Step(30);
    EXPECT_GT(root->GetPosition().z, 1.0f) << "the follow runs on unscaled time";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraControllerTest, FollowCatchesUpAlongFlatAxesAndNeverSinksBelowTheOffset) {
    // Camera looking down at 45 degrees; the offset keeps it behind and above.
    controller->GetTransform()->SetRotation(math::Euler(45, 0, 0));
    // Target (4, 0, 10) plus this offset gives (4, 6, 4), the point the camera settles on.
    controller->targetOffset = Vector3(0, 6, -6);
    engine::Transform* target = Marker({4, 0, 10});
    controller->StartFollowingTarget(target);
    EXPECT_EQ(controller->FollowingTarget(), target);

    engine::Engine::Step();
    // One frame closes 1/60 of the right and forward gaps; the height would
    // close 20/60 of its gap but is raised to the offset's at once.
    EXPECT_TRUE(Near(root->GetPosition(), {4.0f / 60, 6.0f, 4.0f / 60}));
    // Each frame keeps 59/60 of the flat gaps, so after 600 frames a gap of 4 is down to about
    // 0.0002, well inside the tolerance.
    engine::Engine::RunFor(10.0);
    EXPECT_TRUE(Near(camera->GetTransform()->GetPosition(), {4, 6, 4}, 0.01f));

    // The target sinks far below: the height holds at the start's plus the offset's.
    target->SetPosition({4, -50, 10});
    // Following the target down freely would lead to -50 + 6 = -44, while the floor is the start
    // height 0 plus the offset's 6.
    engine::Engine::RunFor(2.0);
    EXPECT_NEAR(root->GetPosition().y, 6.0f, 0.01f);

    // A null target ends the following, so the target's jump on the next line must leave the root
    // alone.
    controller->StartFollowingTarget(nullptr);
    target->SetPosition({40, 0, 10});
    const Vector3 stopped = root->GetPosition();
    engine::Engine::Step(10);
    EXPECT_TRUE(Near(root->GetPosition(), stopped));
}

TEST_F(CameraControllerTest, TargetImmediatelyPlacesTheControllerInOneStep) {
    controller->targetOffset = Vector3(0, 6, -6);
    engine::Transform* target = Marker({4, 0, 10});
    controller->SetTargetImmediately(target);
    EXPECT_EQ(controller->FollowingTarget(), target);
    // The pose (4, 0, 10) + (0, 6, -6) is reached without a frame being stepped, and it is read
    // from the controller rather than the root.
    EXPECT_TRUE(Near(Position(), {4, 6, 4}));
}

TEST_F(CameraControllerTest, CameraSwitchNeedsACamera) {
    controller->SetIsCameraEnabled(false);
    EXPECT_FALSE(camera->IsEnabled());
    controller->SetIsCameraEnabled(true);
    EXPECT_TRUE(camera->IsEnabled());
    controller->currentCamera = nullptr;
    // With no current camera the call has nothing to switch, so the camera keeps the enabled state
    // set above.
    controller->SetIsCameraEnabled(false);
    EXPECT_TRUE(camera->IsEnabled());
}

}  // namespace
}  // namespace kitchen
