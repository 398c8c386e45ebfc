/*
 * Drives one-shot and periodic sounds and vibrations through a simulated clock and checks when
 * they start and stop. The fixture fixes the frame at 1/60 s, creates a pool manager and owns a
 * list of three 0.1 s clips, which a test's audio manager then borrows. A test fills a feedback,
 * plays it and steps the engine, because delays pass in frames. Results are read from the
 * manager's Effects list and from the recorded vibration frames.
 */
#include "foundation/feedback/feedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/handheld.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/feedback/periodic_feedback.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/pools/pool_manager.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::AudioClip;
using engine::GameObject;
using Category = AudioCategoryType;

// An audio manager with an Effects category (cap 10, or as given) and a
// few short sounds.
class FeedbackTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // VibrationTimes divides frame numbers by 60, so this frame length and that divisor must
        // change together.
        engine::Engine::SetFrameTime(1.0 / 60.0);
        GameObject::Create("PoolManager")->AddComponent<OstrelPoolManager::PoolManager>();
        list = std::make_unique<AudioList>();
        for (const char* name : {"tick", "tock", "hum"}) {
            AudioList::AudioInfo info;
            info.audioName = name;
            info.audioClip = AudioClip::Create(name, 0.1f);
            list->audioInfos.push_back(info);
        }
    }

    AudioManagerPro* MakeManager(int maxCount = 10) {
        engine::AudioMixer* mixer = engine::AudioMixer::Create("Mixer");
        engine::AudioMixerGroup* effects = mixer->AddGroup("Effects");
        mixer->ExposeParameter("EffectsVolume", 0.0f, effects);
        GameObject* go = GameObject::Create("AudioManagerPro");
        // The object stays inactive while its component is filled in, so the audio list and the
        // categories are already in place when it is activated.
        go->SetActive(false);
        auto* manager = go->AddComponent<AudioManagerPro>();
        // The manager gets a plain pointer; the fixture keeps ownership of the list, which must
        // outlive the manager's use of it.
        manager->audioList = list.get();
        AudioManagerPro::AudioCategory category;
        category.type = Category::Effects;
        category.mixerGroup = effects;
        category.volumeParameterName = "EffectsVolume";
        category.maxCount = maxCount;
        manager->audioCategories = {category};
        go->SetActive(true);
        return manager;
    }

    static Feedback::AudioInfo Sound(const std::string& name, float delay = 0.0f) {
        Feedback::AudioInfo info;
        info.audioName = name;
        info.delay = delay;
        return info;
    }

    // Runs frame by frame and notes the times at which the category's list
    // of sounds grew.
    std::vector<double> SoundTimes(AudioManagerPro* manager, double seconds) {
        std::vector<double> times;
        // The starting size is the baseline, so sounds already in the list are not reported as
        // new.
        size_t count = manager->AudioObjects(Category::Effects).size();
        const double end = engine::Time::TimeSinceStart() + seconds;
        while (engine::Time::TimeSinceStart() < end) {
            engine::Engine::Step();
            const size_t now = manager->AudioObjects(Category::Effects).size();
            // Growth is judged once per frame: two sounds starting in one frame give one time, and
            // a start that coincides with a removal gives none. The times are on the engine's
            // clock, not relative to this call.
            if (now > count) times.push_back(engine::Time::TimeSinceStart());
            count = now;
        }
        return times;
    }

    static std::vector<double> VibrationTimes() {
        std::vector<double> times;
        for (int64_t frame : engine::Handheld::VibrateFrames()) times.push_back(frame / 60.0);
        return times;
    }

    std::unique_ptr<AudioList> list;
};

TEST_F(FeedbackTest, AnEmptyFeedbackStartsNothing) {
    MakeManager();
    // The count is taken after the manager exists, so the comparison covers only what Play itself
    // schedules.
    const size_t pending = engine::Rx::PendingCount();
    Feedback().Play();
    EXPECT_EQ(engine::Rx::PendingCount(), pending);
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
}

TEST_F(FeedbackTest, SoundsAndVibrationsWaitForTheirDelays) {
    AudioManagerPro* manager = MakeManager();
    Feedback feedback;
    Feedback::AudioInfo sound = Sound("tick", 0.5f);
    sound.volume = 0.4f;
    // Equal ends pin the pitch range to one value, which makes the pitch check below exact.
    sound.pitch = MinMaxFloat(1.5f, 1.5f);
    feedback.audioInfos = {sound};
    feedback.tapticInfos = {{HapticKind::Heavy, 0.25f}};
    feedback.Play();
    // The checks fall at 0.2, 0.3, 0.48 and 0.51 s. The vibration is due at 0.25 s and the sound
    // at 0.5 s, so each is checked shortly before and shortly after its time. At 0.51 s the 0.1 s
    // clip is still playing.
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(manager->AudioObjects(Category::Effects).empty());
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 1);
    engine::Engine::RunFor(0.18);
    EXPECT_TRUE(manager->AudioObjects(Category::Effects).empty());
    engine::Engine::RunFor(0.03);
    ASSERT_EQ(manager->AudioObjects(Category::Effects).size(), 1u);
    engine::AudioSource* source = manager->AudioObjects(Category::Effects)[0]->AudioSource();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 1.5f);
}

TEST_F(FeedbackTest, TheVibrationSwitchSilencesEveryKind) {
    CustomPrefs::SetBool("is_vibration_enabled", false);
    Feedback feedback;
    for (int kind = 0; kind <= 7; ++kind) {
        // Each pass replaces the list, so after the loop the feedback holds kind 7 alone. That is
        // the one vibration counted once the switch is back on.
        feedback.tapticInfos = {{static_cast<HapticKind>(kind), 0.0f}};
        feedback.Play();
    }
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
    EXPECT_FALSE(VibrationManager::IsVibrationEnabled().Value());

    VibrationManager::IsVibrationEnabled() = true;
    // The fallback passed here is false, so true can come only from the stored preference:
    // assigning to the switch also saves it.
    EXPECT_TRUE(CustomPrefs::GetBool("is_vibration_enabled", false));
    feedback.Play();
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 1);
}

TEST_F(FeedbackTest, ALoopingSoundLoopsUntilItsCategoryReclaimsIt) {
    AudioManagerPro* manager = MakeManager(1);
    Feedback looping;
    Feedback::AudioInfo sound = Sound("hum");
    sound.loop = true;
    looping.audioInfos = {sound};
    looping.Play();
    // Two seconds is twenty times the clip's length, so the source can still be playing only
    // because it loops.
    engine::Engine::RunFor(2.0);
    ASSERT_EQ(manager->AudioObjects(Category::Effects).size(), 1u);
    engine::AudioSource* source = manager->AudioObjects(Category::Effects)[0]->AudioSource();
    EXPECT_TRUE(source->isPlaying());
    Feedback other;
    other.audioInfos = {Sound("tick")};
    // The category's cap is 1, so the new sound needs the slot that the loop occupies.
    other.Play();
    engine::Engine::Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(FeedbackTest, ADeferredSoundIsSkippedWhenTheManagerIsGone) {
    AudioManagerPro* manager = MakeManager();
    Feedback feedback;
    feedback.audioInfos = {Sound("tick", 0.5f)};
    feedback.Play();
    engine::Destroy(manager->GetGameObject());
    // The manager is destroyed while the sound still has almost 0.5 s to wait. This frame passes
    // before the log capture begins, so the capture covers just the time in which the delay runs
    // out.
    engine::Engine::Step();
    engine::LogCapture cap;
    engine::Engine::RunFor(1.0);
    // This accessor returns null when there is no manager. Together with the log and the name
    // lookup it shows that the late sound did not bring a new manager into being.
    EXPECT_EQ(AudioManagerPro::InstanceIfExist(), nullptr);
    EXPECT_FALSE(cap.HasSubstring("Create singleton"));
    EXPECT_EQ(engine::GameObject::Find("AudioManagerPro"), nullptr);
}

TEST_F(FeedbackTest, ButtonFeedbackUsesTheFirstRecordOfItsKind) {
    AudioManagerPro* manager = MakeManager();
    GameFeedbacks feedbacks;
    GameFeedbacks::ButtonFeedbackInfo negative{GameFeedbacks::ButtonType::Negative, {}};
    negative.feedback.audioInfos = {Sound("hum")};
    GameFeedbacks::ButtonFeedbackInfo first{GameFeedbacks::ButtonType::Positive, {}};
    first.feedback.audioInfos = {Sound("tick")};
    GameFeedbacks::ButtonFeedbackInfo second{GameFeedbacks::ButtonType::Positive, {}};
    second.feedback.audioInfos = {Sound("tock")};
    // The second positive record differs in sound and also vibrates, so a vibration count of 0
    // shows that it was not played along with the first.
    second.feedback.tapticInfos = {{HapticKind::Success, 0.0f}};
    feedbacks.buttonFeedbackInfos = {negative, first, second};

    feedbacks.PlayButtonFeedback(GameFeedbacks::ButtonType::Positive);
    engine::Engine::Step(2);
    ASSERT_EQ(manager->AudioObjects(Category::Effects).size(), 1u);
    EXPECT_EQ(manager->AudioObjects(Category::Effects)[0]->AudioSource()->GetClip()->GetName(), "tick");
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);

    feedbacks.PlayButtonFeedback(GameFeedbacks::ButtonType::Default);  // no record
    // The tick lasts 0.1 s, or six frames, and both checks come within the first four, so it has
    // not run out when the count is compared again.
    engine::Engine::Step(2);
    EXPECT_EQ(manager->AudioObjects(Category::Effects).size(), 1u);
}

TEST_F(FeedbackTest, AuthoredButtonFeedbacksLoad) {
    GameFeedbacks* feedbacks = GameFeedbacks::Instance();
    // The size is asserted first, because the checks after it index into the list.
    ASSERT_EQ(feedbacks->buttonFeedbackInfos.size(), 3u);
    EXPECT_EQ(feedbacks->buttonFeedbackInfos[1].type, GameFeedbacks::ButtonType::Positive);
    EXPECT_EQ(feedbacks->buttonFeedbackInfos[1].feedback.audioInfos[0].audioName, "ButtonPositive");
    EXPECT_EQ(feedbacks->buttonFeedbackInfos[1].feedback.audioInfos[0].type, Category::UI);
}

// --- Periodic feedback -----------------------------------------------------------------------

TEST_F(FeedbackTest, PeriodicSoundAndVibrationTimes) {
    AudioManagerPro* manager = MakeManager();
    PeriodicFeedback periodic;
    PeriodicFeedback::AudioInfo sound;
    sound.audioName = "tick";
    sound.startDelay = 1.0f;
    sound.intermediateDelay = 2.0f;
    periodic.audioInfos = {sound};
    periodic.tapticInfos = {{HapticKind::Light, 1.0f, 2.0f}};
    periodic.Start();
    // The two kinds repeat differently. A sound waits its start delay again in every cycle: 1,
    // then 1 + 2 + 1 = 4, then 7 s. A vibration waits it once and then repeats after the
    // intermediate delay alone: 1, 3, 5, 7 s.
    const std::vector<double> sounds = SoundTimes(manager, 7.5);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_NEAR(sounds[0], 1.0, 0.02);
    EXPECT_NEAR(sounds[1], 4.0, 0.04);
    // The tolerance widens with each repeat because every wait ends on a frame boundary, and those
    // roundings of up to 1/60 s can add up.
    EXPECT_NEAR(sounds[2], 7.0, 0.06);
    const std::vector<double> vibrations = VibrationTimes();
    ASSERT_GE(vibrations.size(), 4u);
    EXPECT_NEAR(vibrations[0], 1.0, 0.02);
    EXPECT_NEAR(vibrations[1], 3.0, 0.04);
    EXPECT_NEAR(vibrations[2], 5.0, 0.06);
    EXPECT_NEAR(vibrations[3], 7.0, 0.08);
    periodic.Stop();
}

TEST_F(FeedbackTest, StopRightAfterStartPreventsEverything) {
    AudioManagerPro* manager = MakeManager();
    PeriodicFeedback periodic;
    PeriodicFeedback::AudioInfo sound;
    sound.audioName = "tick";
    sound.startDelay = 0.0f;
    sound.intermediateDelay = 0.5f;
    periodic.audioInfos = {sound};
    periodic.tapticInfos = {{HapticKind::Light, 0.0f, 0.5f}};
    periodic.Start();
    // Even with a start delay of zero, Start must not play anything before it returns; otherwise
    // this Stop would come too late. The pending count of 0 at the end shows that no timer is left
    // behind either.
    periodic.Stop();
    engine::Engine::RunFor(3.0);
    EXPECT_TRUE(manager->AudioObjects(Category::Effects).empty());
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
    EXPECT_EQ(engine::Rx::PendingCount(), 0u);
}

TEST_F(FeedbackTest, PeriodicLoopingSoundPlaysUntilStopped) {
    AudioManagerPro* manager = MakeManager(1);
    PeriodicFeedback periodic;
    PeriodicFeedback::AudioInfo hum;
    hum.audioName = "hum";
    hum.loop = true;
    hum.startDelay = 0.5f;
    periodic.audioInfos = {hum};
    periodic.Start();
    // The start delay is 0.5 s, so by 0.6 s the looping sound exists and its audio object can be
    // read.
    engine::Engine::RunFor(0.6);
    ASSERT_NE(periodic.LoopAudioObject(), nullptr);
    engine::AudioSource* source = periodic.LoopAudioObject()->AudioSource();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    // Not counted against the cap: a one-shot in the same category leaves it be.
    engine::AudioSource* shot = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "tick", shot));
    engine::Engine::RunFor(2.0);
    EXPECT_TRUE(source->isPlaying());

    // Starting again replaces the looping sound once the new one starts.
    periodic.Start();
    // The old loop goes on through the new start delay, so a restart leaves no gap of silence at
    // this point.
    EXPECT_TRUE(source->isPlaying());
    engine::Engine::RunFor(0.6);
    EXPECT_NE(periodic.LoopAudioObject()->AudioSource(), nullptr);
    EXPECT_TRUE(periodic.LoopAudioObject()->AudioSource()->isPlaying());

    // The source is fetched before Stop, because afterwards the periodic feedback no longer gives
    // access to its audio object.
    engine::AudioSource* current = periodic.LoopAudioObject()->AudioSource();
    periodic.Stop();
    EXPECT_EQ(periodic.LoopAudioObject(), nullptr);
    EXPECT_FALSE(current->isPlaying());
}

TEST_F(FeedbackTest, APeriodicFeedbackThatGoesAwayStopsItsCycles) {
    AudioManagerPro* manager = MakeManager();
    {
        PeriodicFeedback periodic;
        PeriodicFeedback::AudioInfo sound;
        sound.audioName = "tick";
        sound.startDelay = 0.5f;
        sound.intermediateDelay = 0.5f;
        periodic.audioInfos = {sound};
        periodic.tapticInfos = {{HapticKind::Light, 0.5f, 0.5f}};
        // No frame runs inside this scope, so both cycles are still waiting for their first 0.5 s
        // when the object is destroyed. Anything counted later would come from a callback that
        // outlived its owner.
        periodic.Start();
        PeriodicFeedback copy = periodic;  // a copy starts idle
        EXPECT_EQ(copy.LoopAudioObject(), nullptr);
    }
    engine::Engine::RunFor(2.0);
    EXPECT_TRUE(manager->AudioObjects(Category::Effects).empty());
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
}

}  // namespace
}  // namespace kitchen
