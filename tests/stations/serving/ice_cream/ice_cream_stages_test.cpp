/*
 * Checks the ice cream line in two parts: the ball's own movement, then the stages around it. The
 * ball tests feed pointer events to a single ball and read its velocity after the next physics
 * step, which is when a drag takes effect. The stage tests build a level with the game screen's
 * overlay subscribed and raise the ball's topping event by hand instead of rolling it. The number
 * of toppings drives the progress, which brings up the next button and then finishes the stage,
 * sending the ball back to its cone. Tests that change the tray or the ice cream first build the
 * level unstarted, as the toppings are counted at the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/ice_cream_templates.h"
#include "content/ui_templates.h"
#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "core/sdk/plovix_manager.h"
#include "engine/audio/handheld.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/util/log.h"
#include "stations/serving/ice_cream/ice_cream_level_stage.h"
#include "stations/serving/ice_cream/ice_cream_particles_tray.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"
#include "stations/serving/ice_cream/ui_rotating_ball_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;
using T = LevelStageType;

// A ball from the authored templates, free to move, floating without gravity.
class RollingBallTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        // Without gravity the ball neither falls nor gains speed by itself, so a measured velocity
        // comes from the drag.
        engine::Physics::SetGravity(Vector3(0.0f));
        ball = engine::Instantiate(engine::Assets::Load<RotatingBall>(content::kIceCreamBallsFolder + "Vanilla"));
        // Each entry is a state with its drag and angular drag. Move has none, so the velocity a
        // drag sets can be read back undamped; Stop has 4 and 3, which the drag test looks for on
        // the body.
        ball->stateInfos = {{RotatingBall::State::Move, 0.0f, 0.0f}, {RotatingBall::State::Stop, 4.0f, 3.0f}};
        ball->SwitchPhysics(true);
    }
    // Steps frames until a physics step has run.
    static void NextFixedStep() {
        // A frame may pass without a physics step, so a fixed number of frames wouldn't do. The
        // fixed clock moves on when a step has run.
        const double fixed = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == fixed) engine::Engine::Step();
    }
    Vector3 Velocity() const { return ball->rigidBody->GetVelocity(); }

    RotatingBall* ball = nullptr;
};

TEST_F(RollingBallTest, AStepGivesMaxForceAtTheFullSwipeLengthAndAShareOfItBelow) {
    // The table below is worked out from these two authored values, so a changed template fails
    // here first and not in every row.
    ASSERT_FLOAT_EQ(ball->maxForce, 150.0f);
    ASSERT_FLOAT_EQ(ball->swipeLengthForMaxForce, 30.0f);
    struct Case {
        Vector3 step;
        Vector3 velocity;
    };
    // The expected velocity is 150 * min(length / 30, 1) along the step. For the step of 9
    // downwards that is 150 * 0.3 = 45.
    const Case cases[] = {
        {{60.0f, 0.0f, 0.0f}, {150.0f, 0.0f, 0.0f}},  // longer than the full length: capped
        {{30.0f, 0.0f, 0.0f}, {150.0f, 0.0f, 0.0f}},
        {{15.0f, 0.0f, 0.0f}, {75.0f, 0.0f, 0.0f}},   // half the length, half the force
        {{0.0f, -9.0f, 0.0f}, {0.0f, -45.0f, 0.0f}},
        {{18.0f, 24.0f, 0.0f}, {90.0f, 120.0f, 0.0f}},  // length 30 along (0.6, 0.8)
        {{0.000001f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // no step
    };
    for (const Case& c : cases) {
        // Starting away from the origin shows that the difference between the positions counts,
        // not where the finger is. The newer position is the first argument.
        const Vector3 from(100.0f, 200.0f, 0.0f);
        EXPECT_TRUE(testing::Near(ball->StepVelocity(from + c.step, from), c.velocity, 1e-3f))
            << c.step.x << ", " << c.step.y;
    }
}

TEST_F(RollingBallTest, ADragDrivesTheNextPhysicsStepAlongTheGroundAndAReleaseBeforeItStopsTheBall) {
    const float dt = engine::Time::FixedDeltaTime();
    ball->PointerDown({500.0f, 500.0f, 0.0f});
    ball->Drag({510.0f, 500.0f, 0.0f});
    ball->Drag({515.0f, 505.0f, 0.0f});  // only the last step counts: (5, 5)
    NextFixedStep();
    EXPECT_EQ(ball->CurrentState(), RotatingBall::State::Move);
    // The step (5, 5) has length sqrt(50), about 7.07, which gives 150 * 7.07 / 30 = 35.4, or 25
    // along each axis. The body gets that times the physics step. Screen y becomes world z, so the
    // ball stays on the ground plane.
    const float v = 150.0f * (std::sqrt(50.0f) / 30.0f) / std::sqrt(2.0f) * dt;
    EXPECT_TRUE(testing::Near(Velocity(), Vector3(v, 0.0f, v), 1e-3f));

    // Held still: the ball rolls on under the resting damping.
    NextFixedStep();
    // No drag came in since the last physics step, so the state changes and its damping is put on
    // the body, but the speed isn't cut to zero.
    EXPECT_EQ(ball->CurrentState(), RotatingBall::State::Stop);
    EXPECT_FLOAT_EQ(ball->rigidBody->GetDrag(), 4.0f);
    EXPECT_FLOAT_EQ(ball->rigidBody->GetAngularDrag(), 3.0f);
    EXPECT_GT(Velocity().x, 0.0f);

    ball->Drag({530.0f, 505.0f, 0.0f});
    // The release comes before a physics step has used the drag. The drag still gets its Move
    // step, but a step between two equal positions has no length and so gives no velocity.
    ball->PointerUp({530.0f, 505.0f, 0.0f});
    NextFixedStep();
    EXPECT_EQ(ball->CurrentState(), RotatingBall::State::Move);
    EXPECT_TRUE(testing::Near(Velocity(), Vector3(0.0f), 1e-5f)) << "the pending drag reads two zero positions";
}

TEST_F(RollingBallTest, ToppingsStickForGoodAndOnlyTheFirstOneIsSilentThenOneFeedbackPerDelay) {
    // A single vibration per feedback, so the vibration count equals the number of feedbacks.
    ball->particleAttachFeedback.tapticInfos = {{HapticKind::Light, 0.0f}};
    int selected = 0;
    ball->OnParticleSelected().AddListener([&selected] { ++selected; });
    const Vector3 at = ball->GetTransform()->GetPosition();
    const auto* look = engine::Assets::Load<GameObject>(content::kIceCreamToppingsFolder + "Cherry");
    // The silence of the first topping then can't be put down to the scene having just begun.
    engine::Engine::RunFor(0.5);
    // Seconds after the first topping at which the others touch the ball.
    const double touches[] = {0.0, 0.1, 0.4, 0.5, 0.75};
    const double first = engine::Time::TimeSinceStart();
    std::vector<RotatingBallParticle*> toppings;
    for (double when : touches) {
        while (engine::Time::TimeSinceStart() < first + when - 1e-6) engine::Engine::Step();
        GameObject* topping = engine::Instantiate(look);
        // Close enough to the ball's centre to overlap it, so the next physics step reports the
        // contact.
        topping->GetTransform()->SetPosition(at + Vector3(0.1f, 0.0f, 0.0f));
        toppings.push_back(topping->GetComponent<RotatingBallParticle>());
        NextFixedStep();
        engine::Engine::Step();
    }
    // Silent toppings count as well: the delay holds back the feedback, not the selection.
    EXPECT_EQ(selected, 5);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 2) << "at 0.4 s and 0.75 s";
    for (RotatingBallParticle* topping : toppings) {
        // A stuck topping hangs on the ball, no longer moves by physics and has its collider off,
        // so it rolls along and can't touch the ball again.
        EXPECT_EQ(topping->GetTransform()->GetParent(), ball->particlesParent.Get());
        EXPECT_TRUE(topping->rigidBody->IsKinematic());
        EXPECT_FALSE(topping->colliderRoot->ActiveSelf());
    }
}

TEST_F(RollingBallTest, AFlightOfNoDurationCallsBackAtOnceWithoutMoving) {
    RotatingBallLevelStage::FlyAnimation still;
    still.duration = 0.0f;
    const Vector3 from = ball->GetTransform()->GetPosition();
    bool arrived = false;
    // The coroutine runs up to its first wait inside StartCoroutine, so the callback has come
    // before the next line. The target is not applied either: a caller that uses no duration has
    // to place the object itself.
    ball->StartCoroutine(RotatingBallLevelStage::FlyRoutine(ball->GetTransform(), from + Vector3(5.0f),
                                                            engine::Quaternion(1, 0, 0, 0), Vector3(2.0f), still,
                                                            [&arrived] { arrived = true; }));
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(testing::Near(ball->GetTransform()->GetPosition(), from, 1e-6f));
}

// The authored ice cream line on the diner's tables, with the game screen's
// overlay subscribed to the stages.
class IceCreamLineTest : public testing::StationLevelTest {
protected:
    // The screen is made before any level, so that Build can subscribe a stage to it before that
    // stage starts.
    void SetUp() override {
        StationLevelTest::SetUp();
        auto* screenObject = engine::Instantiate(
            engine::Assets::Load<GameObject>(content::ScreenPath(CustomUI::ScreenType::GameScreen)));
        screen = screenObject->GetComponent<GameScreen>();
        ui = screenObject->GetComponentInChildren<UIRotatingBallLevelStage>(true);
        ASSERT_NE(ui, nullptr);
    }
    // Builds the level of the kinds; starts it unless told otherwise.
    Level* Build(const std::vector<T>& kinds, bool start = true) {
        Level* level = MakeLevel();
        level->InitializeLevel(testing::StageRecipe(kinds), camera, player);
        // Has to come after InitializeLevel, which creates the stages, and before the start, so
        // the overlay doesn't miss the first state changes. Just the first stage is subscribed.
        screen->SubscribeLevelStage(Stage(level, 0));
        if (start) level->StartLevel();
        return level;
    }
    RotatingBallLevelStage* Rolling(Level* level) { return dynamic_cast<RotatingBallLevelStage*>(Stage(level, 0)); }
    // The stage's ball lands on the tray and takes touches.
    static void Land() { RunSeconds(1.0f); }
    // Raises the ball's event without a topping touching it. The stage counts events, so this
    // moves the progress while the toppings stay on the tray.
    static void Stick(RotatingBallLevelStage* stage, int count) {
        for (int i = 0; i < count; ++i) stage->Ball()->OnParticleSelected().Invoke();
    }
    // The button has to be usable and its show animation finished, so a test must let some time
    // run after the minimum before asking.
    bool NextShown() const {
        UIAnimatedButtonWrapper* next = ui->nextStageButton.Get();
        return next->Button()->interactable && next->ShowAnimation()->CurrentState() == MTweens::MTweenState::EndState;
    }

    GameScreen* screen = nullptr;
    UIRotatingBallLevelStage* ui = nullptr;
};

TEST_F(IceCreamLineTest, TheEighthOfTenToppingsOffersNextOnceAndTheTenthSendsTheBallBackOntoItsCone) {
    Level* level = Build({T::RotatingBall, T::IceCream});
    RotatingBallLevelStage* stage = Rolling(level);
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->IceCream(), nullptr);
    ASSERT_NE(stage->Ball(), nullptr);
    Land();
    // With ten toppings each one is worth 0.1, and the counts below rest on that: 7 give 0.7, and
    // the eighth reaches the minimum.
    ASSERT_EQ(stage->CreatedParticlesCount(), 10);
    EXPECT_FALSE(stage->Ball()->rigidBody->IsKinematic()) << "the ball rolls once it has landed";
    int reached = 0;
    stage->OnMinProgressReached().AddListener([&reached] { ++reached; });
    Stick(stage, 7);
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 0.7f);
    EXPECT_EQ(reached, 0);
    Stick(stage, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(NextShown());
    // The ninth is past the minimum but short of the end, so the stage goes on and the event isn't
    // raised again.
    Stick(stage, 1);
    EXPECT_EQ(reached, 1) << "raised once";
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);

    // Taken before the last topping, as finishing moves the tray.
    const Vector3 tray = stage->TablewareContainer()->Position();
    Stick(stage, 1);
    // No frame has run since the tenth topping: the progress, the change of state and the switch
    // of the body to kinematic all happen within the event. Physics then can't disturb the flight
    // back.
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1.0f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
    EXPECT_TRUE(stage->Ball()->rigidBody->IsKinematic());
    RunSeconds(1.0f);
    IceCream* cream = stage->IceCream();
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(cream->Ball()->GetTransform()->GetParent(), cream->BallParentAfterDecoration());
    // World scale, so whatever the new parent's scale is, the ball ends up at its full size on the
    // cone.
    EXPECT_TRUE(testing::Near(cream->Ball()->GetTransform()->GetLossyScale(), Vector3(1.0f), 1e-3f));
    EXPECT_TRUE(testing::Near(stage->TablewareContainer()->Position(),
                              tray + stage->TablewareContainer()->RemoveOffset(), 1e-3f))
        << "the tray slides away";
}

// The ball's decoration desk freezes what the tray holds as a tool starts
// over it; the ball's stage takes the toppings loose again.
TEST_F(IceCreamLineTest, ToppingsFrozenOnTheTrayByADecorationRollLooseForTheBall) {
    // Left unstarted so the toppings can be frozen first; it is the start that has to set them
    // loose.
    Level* level = Build({T::RotatingBall, T::IceCream}, false);
    RotatingBallLevelStage* stage = Rolling(level);
    ASSERT_EQ(stage->TablewareContainer()->CookedObjects().size(), 10u);
    for (const auto& body : stage->TablewareContainer()->CookedObjects()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    level->StartLevel();
    // Checked without running a frame, so the bodies must be released during StartLevel itself.
    for (const auto& body : stage->TablewareContainer()->CookedObjects()) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->UseGravity());
    }
}

TEST_F(IceCreamLineTest, ProgressNeverPassesOneAndWithNothingCountedTheFirstToppingCompletes) {
    {
        Level* level = Build({T::RotatingBall, T::IceCream});
        RotatingBallLevelStage* stage = Rolling(level);
        Land();
        // Two the tray did not hold at the start still count.
        Stick(stage, 9);
        EXPECT_NEAR(stage->StageProgress().Value(), 0.9f, 1e-6f);
        // Clears the first level away, with a frame for the destruction to take effect, before the
        // second is built.
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
    Level* level = Build({T::RotatingBall, T::IceCream}, false);
    RotatingBallLevelStage* stage = Rolling(level);
    // Emptied before the start, where the count is taken, so the stage works with a total of 0.
    stage->TablewareContainer()->CookedObjects().clear();
    level->StartLevel();
    Land();
    EXPECT_EQ(stage->CreatedParticlesCount(), 0);
    Stick(stage, 1);
    // One topping out of none must read as complete; a plain division by the count would give
    // infinity.
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1.0f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
}

TEST_F(IceCreamLineTest, ARollingStageWithoutAnIceCreamOrABallSaysSoAndMovesOn) {
    for (bool withIceCream : {false, true}) {
        SCOPED_TRACE(withIceCream ? "an ice cream without a ball" : "no ice cream stage after it");
        // Declared before the level is built, so the message logged during the start is caught.
        engine::LogCapture log;
        Level* level = Build({T::RotatingBall, withIceCream ? T::IceCream : T::Clean}, false);
        if (withIceCream) {
            auto* cream = dynamic_cast<IceCreamLevelStage*>(Stage(level, 1))->IceCream();
            // The ice cream was already built with its level. Clearing the infos changes nothing
            // until Create runs again and finds no ball to make.
            cream->ballInfos.clear();
            cream->Create(IceCreamBallType::Vanilla, IceCreamConeType::Default);
        }
        level->StartLevel();
        EXPECT_TRUE(log.HasSubstring(withIceCream ? "the ice cream has no ball" : "the next stage holds no ice cream"));
        RotatingBallLevelStage* stage = Rolling(level);
        // The stage must not wait in its start for a ball that won't come: it has left that state
        // by the time StartLevel returns, and the next stage is current within 0.2 s.
        EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Starting);
        RunSeconds(0.2f);
        EXPECT_EQ(level->CurrentLevelStage().Value(), Stage(level, 1));
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(IceCreamLineTest, TheSkipButtonTracksItsClickAndAdvancesOnceAndTheOverlayBindsOnlyItsStage) {
    Level* level = Build({T::RotatingBall, T::IceCream});
    RotatingBallLevelStage* stage = Rolling(level);
    Land();
    Stick(stage, 8);
    RunSeconds(0.5f);
    ASSERT_TRUE(NextShown());
    // The click is checked through the log, so the manager has to write its calls there.
    PlovixManager::Instance()->showLogs = true;
    engine::LogCapture log;
    ui->nextStageButton->OnClick().Invoke();
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:RotatingBall_skip element:game_screen"));
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
    // The second click and the two toppings that complete the ten are further reasons to finish.
    // The stage is already finishing, and its state must not move on again.
    ui->nextStageButton->OnClick().Invoke();
    Stick(stage, 2);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);

    // A stage of another class leaves the overlay unbound.
    auto* fresh = GameObject::Create("Other")->AddComponent<UIRotatingBallLevelStage>();
    // The second stage is the ice cream's and not a rolling one, so the overlay keeps no stage.
    fresh->SetLevelStage(Stage(level, 1));
    EXPECT_EQ(fresh->Stage(), nullptr);
}

// The game screen's success message follows the overlay's hiding, and only
// when the ball had reached its minimum first.
TEST_F(IceCreamLineTest, LeavingTheRollingStageAnnouncesSuccessOnlyAfterTheMinimum) {
    // 8 of the ten toppings reach the minimum and 3 don't; the rest of the pass is the same.
    for (const int stuck : {8, 3}) {
        SCOPED_TRACE(stuck);
        Level* level = Build({T::RotatingBall, T::IceCream});
        RotatingBallLevelStage* stage = Rolling(level);
        Land();
        AnnouncerController* announcer = screen->successAnnouncerController.Get();
        ASSERT_NE(announcer, nullptr);
        EXPECT_FALSE(announcer->IsPlaying());
        Stick(stage, stuck);
        RunSeconds(0.2f);
        EXPECT_FALSE(announcer->IsPlaying()) << "not while the ball still rolls";
        // Leaves the stage from outside, so neither the next button nor a tenth topping has a part
        // in the result.
        level->StartNextStage();
        engine::Engine::Step();
        EXPECT_EQ(announcer->IsPlaying(), stuck >= 8);
        engine::Destroy(level->GetGameObject());
        // The announcer belongs to the screen, which outlives the level. The message from the pass
        // with 8 has to end here, or the next pass would find it playing at its first check.
        RunSeconds(3.0f);
    }
}

TEST_F(IceCreamLineTest, AnIceCreamIsRebuiltInPlaceAndKindsWithoutAnInfoLeaveItOut) {
    // Never started: the ball and the cone exist as soon as the level is initialised.
    Level* level = Build({T::IceCream}, false);
    IceCream* cream = dynamic_cast<IceCreamLevelStage*>(Stage(level, 0))->IceCream();
    ASSERT_NE(cream->Ball(), nullptr) << "built with the level";
    cream->Create(IceCreamBallType::Chocolate, IceCreamConeType::Chocolate);
    // These references turn false once their object is destroyed, which a raw pointer couldn't
    // show.
    engine::Ref<RotatingBall> oldBall(cream->Ball());
    engine::Ref<GameObject> oldCone(cream->Cone());
    cream->Create(IceCreamBallType::Strawberry, IceCreamConeType::Default);
    // The old ball and cone are gone after this frame, while the new ones are already in place.
    engine::Engine::Step();
    EXPECT_FALSE(oldBall);
    EXPECT_FALSE(oldCone);
    ASSERT_NE(cream->Ball(), nullptr);
    EXPECT_EQ(cream->Ball()->GetTransform()->GetParent(), cream->initialBallParent.Get());
    EXPECT_TRUE(cream->Ball()->rigidBody->IsKinematic());

    // None is a valid choice that leaves out the ball and the cone; the tray stays.
    cream->Create(IceCreamBallType::None, IceCreamConeType::None);
    EXPECT_EQ(cream->Ball(), nullptr);
    EXPECT_EQ(cream->Cone(), nullptr);
    EXPECT_EQ(cream->Tray(), cream->tray.Get());

    engine::LogCapture log;
    cream->ballInfos.clear();
    cream->coneInfos.clear();
    // With both lists empty neither part can be made, and each logs one warning, hence 2. The call
    // must cope with that and leave null parts behind.
    cream->Create();
    EXPECT_EQ(cream->Ball(), nullptr);
    EXPECT_EQ(cream->Cone(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(IceCreamLineTest, TheIceCreamStageMovesOnAFrameAfterItsStartAndIsServedAFrameAfterItsFinish) {
    Level* level = Build({T::IceCream}, false);
    auto* stage = dynamic_cast<IceCreamLevelStage*>(Stage(level, 0));
    EXPECT_EQ(stage->TablewareContainer(), nullptr) << "nothing authored";
    // The stage doesn't finish inside its own start: StartLevel returns with it still starting,
    // and the next frame moves it on.
    level->StartLevel();
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Starting);
    engine::Engine::Step();
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
    // The frame that begins the finish doesn't serve yet. The container is set a frame later,
    // together with the Finished state, so code that reads it earlier gets null.
    EXPECT_EQ(stage->TablewareContainer(), nullptr);
    engine::Engine::Step();
    EXPECT_EQ(stage->TablewareContainer(), stage->IceCream());
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
}

}  // namespace
}  // namespace kitchen
