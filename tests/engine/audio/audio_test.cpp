/*
 * Plays sounds through simulated frames and checks where playback stands, when it ends and how
 * loud it comes out. The fixture makes one clip and one source on a game object, and a test then
 * moves the clock by calling Engine::Step, so positions and end times follow from the number of
 * steps. The mixer test routes the source into a group tree and reads back the resulting gain. The
 * last two tests cover the clip table read from disk and the vibration log, and both use
 * Engine::Reset to drop recorded or loaded state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/handheld.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;

class AudioTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With 0.1 s frames the 0.35 s clip ends between the third frame (0.3 s) and the fourth
        // (0.4 s), so rounding at a frame edge can't decide whether it is still playing.
        engine::Engine::SetFrameTime(0.1);
        click = AudioClip::Create("click", 0.35f);
        auto* go = engine::GameObject::Create("Source");
        source = go->AddComponent<AudioSource>();
    }
    AudioClip* click = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, AClipsPlaybackEndsOnTime) {
    source->SetClip(click);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine::Engine::Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f);
    engine::Engine::Step();
    EXPECT_FALSE(source->isPlaying()) << "0.4 s is past the 0.35 s clip";
    EXPECT_EQ(source->GetTime(), 0.0f);

    // Twice the pitch, half the time.
    source->SetPitch(2.0f);
    // At pitch 2 a frame moves the position by 0.2 s: one frame reaches 0.2 s, the second passes
    // 0.35 s and ends the clip.
    source->Play();
    engine::Engine::Step();
    EXPECT_TRUE(source->isPlaying());
    engine::Engine::Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ALoopingClipWrapsAndFollowsUnscaledTime) {
    source->SetClip(click);
    source->loop = true;
    source->Play();
    // Five frames make 0.5 s, and one wrap takes off 0.35 s, which leaves 0.15 s.
    engine::Engine::Step(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->GetTime(), 0.15f, 1e-5f);

    // Playback must not use scaled time: three more frames take 0.15 s to 0.45 s, which wraps to
    // 0.1 s.
    engine::Time::SetTimeScale(0.0f);
    engine::Engine::Step(3);
    EXPECT_NEAR(source->GetTime(), 0.1f, 1e-5f) << "sound runs on while the game is frozen";

    // A looping source wraps a position past the end: 1.0 - 2 * 0.35 = 0.3 s. Without loop the
    // same call is held at the clip's length.
    source->SetTime(1.0f);  // the music starts at the game's elapsed time
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f);
    source->loop = false;
    source->SetTime(1.0f);
    EXPECT_NEAR(source->GetTime(), 0.35f, 1e-5f);
}

TEST_F(AudioTest, DelayPauseStopAndPositionRules) {
    source->SetClip(click);
    // The position is set while the source is stopped. The delay then uses up two frames, and the
    // third moves it from 0.2 s to 0.3 s. During the wait isPlaying is already true.
    source->SetTime(0.2f);
    source->PlayDelayed(0.2f);
    EXPECT_TRUE(source->isPlaying());
    engine::Engine::Step(2);
    EXPECT_NEAR(source->GetTime(), 0.2f, 1e-5f) << "waiting out the delay";
    engine::Engine::Step();
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f) << "set before playing, the position is kept";

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Five frames would be enough to end the clip, so an unchanged 0.3 s shows that a pause holds
    // the position.
    engine::Engine::Step(5);
    source->UnPause();
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f);
    source->Play();
    EXPECT_EQ(source->GetTime(), 0.0f) << "Play on a playing clip starts it again";

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The source woke in SetUp before playOnAwake was set, so the object is switched off and on to
    // give the flag an activation to act on. Switching it off again ends playback.
    source->GetGameObject()->SetActive(false);
    source->playOnAwake = true;
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on awake with a clip";
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayAlongsideAndEndOnTheirOwn) {
    AudioClip* cut = AudioClip::Create("cut", 0.15f);
    // No clip is set and Play isn't called, yet one-shots alone make isPlaying true. After 0.2 s
    // the 0.15 s clip is gone and one is left; after 0.4 s the 0.35 s clip has ended too.
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(cut);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->GetOneShotCount(), 2);
    engine::Engine::Step(2);
    EXPECT_EQ(source->GetOneShotCount(), 1);
    engine::Engine::Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerParametersAreDecibelsThatSilenceTheirGroup) {
    AudioMixer* mixer = AudioMixer::Create("Main");
    auto* effects = mixer->AddGroup("Effects");
    auto* ui = mixer->AddGroup("UI", effects);
    mixer->ExposeParameter("EffectsVolume", 0.0f, effects);
    mixer->ExposeParameter("MasterVolume", 0.0f, mixer->GetMasterGroup());

    EXPECT_EQ(ui->GetPath(), "Master/Effects/UI");
    // The search matches on the path, not just the group's own name: "Master/Effects" and
    // "Master/Effects/UI" both contain the word, which gives two.
    EXPECT_EQ(mixer->FindMatchingGroups("Effects").size(), 2u);

    source->outputAudioMixerGroup = engine::Ref<engine::AudioMixerGroup>(ui);
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->GetEffectiveVolume(), 0.5f);

    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -80.0f));
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("EffectsVolume", value));
    EXPECT_EQ(value, -80.0f);
    // The formula 10^(-80/20) would still leave a gain of 0.0001, so the exact comparison with
    // zero demands real silence at this level.
    EXPECT_EQ(source->GetEffectiveVolume(), 0.0f) << "a parent group at −80 dB silences its children";

    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -6.0f));
    // -6 dB is a gain of 10^(-6/20) = 0.501187, multiplied by the source's own volume of 0.5.
    EXPECT_NEAR(source->GetEffectiveVolume(), 0.5f * 0.501187f, 1e-5f);
    // Clearing brings back the 0 dB given to ExposeParameter, a gain of 1, so the source's own 0.5
    // is left.
    EXPECT_TRUE(mixer->ClearFloat("EffectsVolume"));
    EXPECT_FLOAT_EQ(source->GetEffectiveVolume(), 0.5f);
    source->mute = true;
    EXPECT_EQ(source->GetEffectiveVolume(), 0.0f);

    engine::LogCapture cap;
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f) << "an unknown parameter leaves the out value alone";
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "AudioMixer 'Main' has no exposed parameter 'MusicVolume'"));
}

TEST_F(AudioTest, ClipsComeFromCodeOrTheAuthoredTable) {
    const auto dir = std::filesystem::temp_directory_path() / "kitchen_audio_test";
    std::filesystem::create_directories(dir / "audio");
    {
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before a load reads the file. One entry is complete, one lacks its length, and one
        // shares its name with the fixture's clip.
        std::ofstream(dir / "audio" / "clips.json")
            << R"({"clips":[{"name":"sizzle","length":2.5},{"name":"broken"},{"name":"click","length":9}]})";
    }
    const std::string oldRoot = engine::Assets::Root();
    engine::Assets::SetRoot(dir.string());
    engine::LogCapture cap;

    AudioClip* sizzle = AudioClip::Load("sizzle");
    ASSERT_NE(sizzle, nullptr);
    EXPECT_FLOAT_EQ(sizzle->GetLength(), 2.5f);
    EXPECT_EQ(AudioClip::Load("click"), click) << "a clip made by code wins over the table";
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    // Two of the four loads return null, but one warning in total is expected.
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);

    {
        std::ofstream(dir / "audio" / "clips.json") << "{not json";
    }
    // The good table has already been read, so the engine is reset to make the next Load meet the
    // malformed file.
    engine::Engine::Reset();
    EXPECT_EQ(AudioClip::Load("sizzle"), nullptr);
    EXPECT_TRUE(cap.HasSubstring("audio/clips.json is malformed"));

    engine::Assets::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, VibrationsAreRecordedWithTheirFrame) {
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
    engine::Engine::Step(2);
    engine::Handheld::Vibrate();
    engine::Engine::Step();
    engine::Handheld::Vibrate();
    EXPECT_EQ(engine::Handheld::VibrateCount(), 2);
    // Two steps come before the first call and a third before the second, hence frames 2 and 3.
    EXPECT_EQ(engine::Handheld::VibrateFrames(), (std::vector<std::int64_t>{2, 3}));
    engine::Engine::Reset();
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
}

}  // namespace
