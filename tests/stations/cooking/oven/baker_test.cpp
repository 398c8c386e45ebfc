/*
 * Runs the oven's parts without a level: the controller that takes presses, the strategy that
 * times the bake, the grill that heats, and the looping work sound. SetUp wires them on one
 * inactive object, and each test then gives the strategy its timing and, where wanted, its dial
 * before calling StartInteract. The sound test leaves the controller out and calls the baker's
 * start and stop directly. Expectations are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/pools/pool_manager.h"
#include "stations/cooking/oven/baker_controller.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;

// An oven with its heat, its dial and a window of 2 s, the threshold at a
// quarter of it; its work sound is one of the authored ones.
class BakerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("PoolManager")->AddComponent<OstrelPoolManager::PoolManager>();
        GameObject* root = GameObject::Create("Oven");
        // The object stays inactive while its components are added and linked, so the controller
        // already has its grill, and the grill its zone, when they wake.
        root->SetActive(false);
        baker = root->AddComponent<Baker>();
        baker->workAudioInfo.audioName = "ButtonDefault";
        baker->workAudioInfo.volume = 0.8f;
        grill = root->AddComponent<Grill>();
        GameObject* zone = GameObject::Create("Heat", root->GetTransform());
        grill->grillTrigger = zone->AddComponent<TriggerHandler>();
        strategy = root->AddComponent<BakerControllerStrategy>();
        controller = root->AddComponent<BakerController>();
        controller->grill = grill;
        GameObject* dialObject = GameObject::Create("Dial");
        dial = dialObject->AddComponent<IngameRoundProgressBar>();
        root->SetActive(true);
        desc.generalDuration = 2.0f;
        // A quarter of 2 s is 0.5 s, or 30 frames; the tap test places its presses on either side
        // of that frame.
        desc.minThreshold = 0.25f;
        desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // Press and release come in the same frame, with no step between them.
    void Tap() {
        controller->PointerDown(engine::Vector3(0.0f));
        controller->PointerUp(engine::Vector3(0.0f));
    }
    // Returns null while no sound is playing, which the tests use to tell silence from a low
    // volume.
    engine::AudioSource* Sound() const {
        return baker->WorkAudioObject() ? baker->WorkAudioObject()->AudioSource() : nullptr;
    }

    Baker* baker = nullptr;
    Grill* grill = nullptr;
    BakerControllerStrategy* strategy = nullptr;
    BakerController* controller = nullptr;
    IngameRoundProgressBar* dial = nullptr;
    ReleaseInTimeEventDesc desc;
};

TEST_F(BakerTest, ATapPastTheThresholdCompletesTheBakeOnceAndEveryPressCutsTheHeat) {
    strategy->SetProgressBar(dial);
    strategy->SetReleaseInTimeEvent(desc);
    int completions = 0;
    strategy->OnQuickTimeEventsCompleted().AddListener([&completions] { ++completions; });
    Tap();
    EXPECT_EQ(completions, 0) << "no tap counts before the oven starts";
    controller->StartInteract();
    EXPECT_TRUE(grill->IsOn());
    // After 29 frames the dial is at 0.242, just under the threshold of 0.25; the two frames run
    // later bring it to 0.258.
    Run(29);
    Tap();
    EXPECT_EQ(completions, 0) << "a tap before the threshold is ignored";
    EXPECT_FALSE(grill->IsOn()) << "the heat goes off with any press";
    Run(2);
    Tap();
    Tap();
    EXPECT_EQ(completions, 1) << "two taps in one frame complete once";
    // The timer is read right after completion and again ten frames later; a dial still running
    // would have gained about 0.17 s.
    const float stopped = strategy->GetReleaseInTimeEvent()->Timer();
    Run(10);
    EXPECT_FLOAT_EQ(strategy->GetReleaseInTimeEvent()->Timer(), stopped) << "the dial stops where it was";
}

TEST_F(BakerTest, WithoutATapTheBakeCompletesWhenTheDialRunsOutButOnlyWithItsDial) {
    struct Case {
        bool withDial;
        int completions;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.withDial ? "with a dial" : "without a dial");
        // Calling SetUp again gives every case a new strategy, so the dial set in the first case
        // is not attached in the second.
        SetUp();
        if (c.withDial) strategy->SetProgressBar(dial);
        strategy->SetReleaseInTimeEvent(desc);
        int completions = 0;
        strategy->OnQuickTimeEventsCompleted().AddListener([&completions] { ++completions; });
        controller->StartInteract();
        // 150 frames are 2.5 s, past the 2 s window, so a missing completion means the bake is not
        // being timed and not that it needs longer.
        Run(150);
        EXPECT_EQ(completions, c.completions);
        TearDown();
    }
}

TEST_F(BakerTest, TheWorkSoundFadesInAndOutAndAStopBeforeItsDelayKeepsItSilent) {
    baker->workAudioInfo.startDelay = 0.2f;
    baker->StartWork();
    // Three frames are 0.05 s of the 0.2 s delay. The 30 frames after the stop run well past the
    // point where the sound would have begun.
    Run(3);
    baker->StopWork();
    Run(30);
    EXPECT_EQ(Sound(), nullptr) << "stopped before its delay: no sound";

    baker->workAudioInfo.startDelay = 0.0f;
    baker->StartWork();
    Run(2);
    ASSERT_NE(Sound(), nullptr);
    EXPECT_FLOAT_EQ(Sound()->GetVolume(), 0.8f) << "no fade: the volume at once";
    EXPECT_TRUE(Sound()->loop);
    baker->StopWork();
    Run(2);
    EXPECT_EQ(Sound(), nullptr) << "no fade: gone at once";

    // With 0.5 s fades, 30 frames cover a full one. Sixteen frames are just over half, giving
    // about 0.43 on the way up and 0.37 on the way down, both within 0.05 of half the 0.8 volume.
    baker->workAudioInfo.startDuration = 0.5f;
    baker->workAudioInfo.startCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    baker->workAudioInfo.stopDuration = 0.5f;
    baker->workAudioInfo.stopCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    baker->StartWork();
    Run(16);
    ASSERT_NE(Sound(), nullptr);
    EXPECT_NEAR(Sound()->GetVolume(), 0.4f, 0.05f) << "half way up";
    Run(30);
    EXPECT_NEAR(Sound()->GetVolume(), 0.8f, 1e-4f);
    baker->StopWork();
    Run(16);
    ASSERT_NE(Sound(), nullptr);
    EXPECT_NEAR(Sound()->GetVolume(), 0.4f, 0.05f) << "half way down";
    // The new fade starts from the current volume and takes the full 0.5 s again, so 16 frames
    // later about half of it is left. Had the first fade simply gone on, its 30 frames would be
    // over and the sound gone.
    baker->StopWork();
    Run(16);
    ASSERT_NE(Sound(), nullptr) << "a second stop fades again from where it stands";
    EXPECT_NEAR(Sound()->GetVolume(), 0.2f, 0.05f);
    Run(30);
    EXPECT_EQ(Sound(), nullptr);
}

}  // namespace
}  // namespace kitchen
