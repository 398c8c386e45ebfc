/*
 * Checks the animator's states, transitions, events and parameters on a small jug object. Every
 * engine step is a fixed 0.1 s, so the tests can name the exact frame in which something happens.
 * A step advances the current state, passes the events it reaches to the EventRecorder and takes
 * transitions whose conditions or exit time are met. The tests change parameters or call Play,
 * step the engine, then read the state info and the recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::AnimatorTransition;

// Keeps the time at which the event arrived along with the normalised time of the state that sent
// it, because the animator may have moved to another state by the time a test looks.
struct Fired {
    std::string text;
    double atTime;
    float normalizedTime;
};

// Relays "FireEvent" like the game's event relays do.
class EventRecorder : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<Fired> fired;
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        // Returning false marks the event as not handled. If no other component takes it, the
        // animator logs that it has no receiver.
        if (e.functionName != "FireEvent") return false;
        fired.push_back({e.stringParameter, engine::Time::TimeSinceStart(), e.animatorStateInfo.normalizedTime});
        return true;
    }
};

// Tests that want an event nobody handles pass a different function name.
engine::AnimationEvent Event(float time, std::string text, std::string function = "FireEvent") {
    engine::AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.stringParameter = std::move(text);
    return e;
}

// The blender jug: idle, an "Unload" trigger pours for 1.5 s and the pour
// reports its end; then back to idle.
class AnimatorTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come after the base SetUp, which prepares the engine. The frame counts in the
        // tests depend on this value: 1.5 s are 15 steps.
        engine::Engine::SetFrameTime(0.1);  // fixed, exact frames
        go = engine::GameObject::Create("Jug");
        recorder = go->AddComponent<EventRecorder>();
        animator = go->AddComponent<Animator>();
        animator->AddParameter("Unload", AnimatorControllerParameterType::Trigger);
        // Parameter defaults are given as numbers, and 1.0 stands for true in a Bool.
        animator->AddParameter("PlayIdle", AnimatorControllerParameterType::Bool, 1.0f);
        // The first state added is the one the animator starts in, so Idle must stay ahead of
        // Unload.
        animator->AddState("Idle", 1.0f, true);
        animator->AddState("Unload", 1.5f, false);
        // The end event is added before the start event on purpose: events fire by their time, not
        // by the order in which they were added.
        animator->AddEvent("Unload", Event(1.5f, "UnloadAnimationFinish"));
        animator->AddEvent("Unload", Event(0.0f, "UnloadStart"));
        // No source state is named, so the transition does not depend on Idle being spelled out
        // here; the trigger alone starts it.
        animator->AddTransition({"", "Unload", {{AnimatorConditionMode::If, "Unload", 0}}});
        // There is no condition, only an exit time. At normalised time 1.0, that is after 1.5 s,
        // the state hands back to Idle.
        animator->AddTransition({"Unload", "Idle", {}, true, 1.0f});
    }
    engine::GameObject* go = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AnEventFiresWhenPlaybackReachesItsTime) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Unload");
    engine::Engine::Step();
    // The state name is accepted with the layer in front as well as without it.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Unload"));
    ASSERT_EQ(recorder->fired.size(), 1u);
    EXPECT_EQ(recorder->fired[0].text, "UnloadStart") << "an event at the start fires on entry";
    EXPECT_FALSE(animator->GetBool("PlayIdle") == false) << "a bool parameter keeps its default";

    // Entered in frame 1 and played from then on: 1.5 s in is frame 15.
    engine::Engine::Step(13);
    EXPECT_EQ(recorder->fired.size(), 1u);
    engine::Engine::Step();
    ASSERT_EQ(recorder->fired.size(), 2u);
    EXPECT_EQ(recorder->fired[1].text, "UnloadAnimationFinish");
    EXPECT_NEAR(recorder->fired[1].atTime, 1.5, 1e-6);
    // The event carries the state that fired it, Unload at 1.5 / 1.5 = 1, although the animator is
    // already back in Idle when the step ends.
    EXPECT_FLOAT_EQ(recorder->fired[1].normalizedTime, 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the exit-time move back to idle";

    // Three more seconds would be enough to pour again and add events if the trigger were still
    // set.
    engine::Engine::Step(30);
    EXPECT_EQ(recorder->fired.size(), 2u) << "the trigger was used up";
}

TEST_F(AnimatorTest, LoopingStatesFireOncePerLoopAndNormalisedTimeCountsLoops) {
    animator->AddEvent("Idle", Event(0.5f, "Blink"));
    // The event falls at 0.5, 1.5 and 2.5 s, which makes three. Normalised time is not wrapped at
    // the end of a loop, so it reads 2.5 and not 0.5.
    engine::Engine::Step(25);  // 2.5 s of idle
    ASSERT_EQ(recorder->fired.size(), 3u);
    EXPECT_NEAR(recorder->fired[2].atTime, 2.5, 1e-6);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimatorTest, AtSpeedZeroTheStateIsPosedByHandAndFiresNothing) {
    // The customers' meal and the referees' votes: speed 0, pose every frame.
    animator->AddState("Eat", 2.0f, false);
    // The event sits at 1 s of 2 s, normalised 0.5. The jump from pose 0.4 to 1.0 passes it, and
    // still nothing may fire.
    animator->AddEvent("Eat", Event(1.0f, "Bite"));
    animator->speed = 0.0f;
    for (float t : {0.0f, 0.4f, 1.0f}) {
        // The last argument is a normalised time, and giving one moves the state there even if it
        // is already playing.
        animator->Play("Eat", 0, t);
        engine::Engine::Step();
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    }
    EXPECT_TRUE(recorder->fired.empty());

    animator->Play("Eat");  // already playing: goes on from where it is
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, EnablingOrRebindingGoesBackToTheDefaults) {
    // Both a parameter and the state are moved off their defaults, so the checks below can tell
    // that both were reset.
    animator->SetBool("PlayIdle", false);
    animator->Play("Unload", 0, 0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetBool("PlayIdle"));

    animator->SetTrigger("Unload");
    // No step lies between setting the trigger and rebinding, so the trigger has not been used yet
    // and has to be cleared by Rebind itself.
    animator->Rebind();
    engine::Engine::Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a pending trigger is dropped";

    // A clone starts from the defaults too, with the authored states.
    animator->Play("Unload", 0, 0.5f);
    // The original is halfway through Unload when it is copied. The clone takes over its states
    // but not its playback position.
    auto* clone = engine::Instantiate(go);
    auto* cloned = clone->GetComponent<Animator>();
    EXPECT_TRUE(cloned->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(cloned->HasState(0, Animator::StringToHash("Unload")));
}

TEST_F(AnimatorTest, MistakesAreLoggedAndChangeNothing) {
    engine::LogCapture cap;
    animator->SetTrigger("Toss");
    // The parameter exists but has another type. If the call set it anyway, the next step would
    // enter Unload and the check for Idle would fail.
    animator->SetBool("Unload", true);
    animator->Play("Swim");
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Animator of 'Jug': parameter 'Toss' does not exist"));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Animator of 'Jug': parameter 'Unload' is a Trigger, not a Bool"));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Animator of 'Jug': state Swim could not be found"));
    engine::Engine::Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // The time lies between two frames: the earlier step brought Idle to 0.1 s and the next one
    // takes it to 0.2 s, passing 0.15 s. The recorder does not accept this function name.
    animator->AddEvent("Idle", Event(0.15f, "", "Footstep"));
    engine::Engine::Step();
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "AnimationEvent 'Footstep' on 'Jug' has no receiver"));
}

TEST_F(AnimatorTest, UnscaledModeIgnoresTheTimeScaleAndConditionsCompareNumbers) {
    animator->AddParameter("Heat", AnimatorControllerParameterType::Float);
    animator->AddState("Smoke", 1.0f, true);
    animator->AddTransition({"Idle", "Smoke", {{AnimatorConditionMode::Greater, "Heat", 0.8f}}});

    engine::Time::SetTimeScale(0.0f);
    // At time scale 0 the scaled clock stands still, so three frames leave the state at 0. On the
    // unscaled clock the same three frames add 0.3 s.
    engine::Engine::Step(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Engine::Step(3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);

    // Greater is a strict comparison: a value equal to the threshold of 0.8 stays in Idle, and 0.9
    // moves on to Smoke.
    animator->SetFloat("Heat", 0.8f);
    engine::Engine::Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetFloat("Heat", 0.9f);
    engine::Engine::Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Smoke"));
}

}  // namespace
