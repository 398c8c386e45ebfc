/*
 * Tests how named sounds travel from an audio list to a pooled AudioSource, and how background
 * music builds on that. The manager finds a clip by name, takes a source from the category's pool,
 * routes it to the category's mixer group and reclaims the oldest sound once the category is past
 * its cap. The sound and music switches act on the mixer's volume parameters. The music controller
 * holds prepared, looping tracks and fades between them. Tests move the clock with Engine::Step
 * and Engine::RunFor, so durations can be checked closely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/audio/background_music_controller.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/pools/pool_manager.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Category = AudioCategoryType;
using MusicType = BackgroundMusicController::MusicType;
using OstrelPoolManager::PoolManager;

// A manager set up as a scene would hold it: a mixer with one exposed volume
// per category, a list of sounds and a pool manager beside it.
class AudioTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        mixer = engine::AudioMixer::Create("TestMixer");
        // Group names have to match what EnumToString gives for a category, since Category_ looks
        // its group up by that name and a miss would yield a null group.
        for (const char* name : {"Music", "UI", "Effects"}) groups[name] = mixer->AddGroup(name);
        groups["Master"] = mixer->GetMasterGroup();
        for (auto& [name, group] : groups) mixer->ExposeParameter(name + "Volume", 0.0f, group);

        list = std::make_unique<AudioList>();
        AddSound("Click", AudioClip::Create("click", 0.25f));
        AddSound("Chop", AudioClip::Create("chop", 0.5f));
        AddSound("Theme", AudioClip::Create("theme", 10.0f));
        AddSound("Game", AudioClip::Create("game", 10.0f));
        AudioList::AudioInfo cuts;
        cuts.audioName = "Cut";
        // The single clip is set as well as the list, so a test can see which of them is used.
        cuts.audioClip = AudioClip::Create("cut_single", 0.3f);
        for (const char* name : {"cut_a", "cut_b", "cut_c"})
            cuts.audioClips.emplace_back(AudioClip::Create(name, 0.3f));
        list->audioInfos.push_back(cuts);
    }

    void AddSound(const std::string& name, AudioClip* clip) {
        AudioList::AudioInfo info;
        info.audioName = name;
        info.audioClip = clip;
        list->audioInfos.push_back(info);
    }

    AudioManagerPro::AudioCategory Category_(Category type, int maxCount) {
        AudioManagerPro::AudioCategory c;
        c.type = type;
        const std::string name = EnumToString(type);
        c.mixerGroup = groups[name];
        c.volumeParameterName = name + "Volume";
        c.maxCount = maxCount;
        return c;
    }

    // Wakes a manager with the given categories (all four when none).
    AudioManagerPro* MakeManager(std::vector<AudioManagerPro::AudioCategory> categories = {}) {
        if (categories.empty())
            categories = {Category_(Category::Master, 2), Category_(Category::Music, 2),
                          Category_(Category::UI, 2), Category_(Category::Effects, 2)};
        GameObject* go = GameObject::Create("AudioManagerPro");
        // The object stays inactive while the fields are set: on an active object the component
        // wakes inside AddComponent and would read its settings asset instead.
        go->SetActive(false);
        auto* manager = go->AddComponent<AudioManagerPro>();
        // The fixture keeps ownership of the list; the manager only points at it.
        manager->audioList = list.get();
        manager->audioCategories = std::move(categories);
        go->SetActive(true);
        return manager;
    }

    float Volume(const std::string& parameter) const {
        float value = 1234.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    engine::AudioMixer* mixer = nullptr;
    std::map<std::string, engine::AudioMixerGroup*> groups;
    std::unique_ptr<AudioList> list;
};

// The saved switch is in place before the manager wakes, which shows that it is applied at start
// and not just on a change. Muting writes -80 dB to Effects and UI and leaves Music and Master at
// 0.
TEST_F(AudioTest, SoundSwitchMutesEffectsAndUiOnly) {
    CustomPrefs::SetBool("is_sound_enabled", false);
    AudioManagerPro* manager = MakeManager();
    engine::Engine::Step();
    EXPECT_EQ(Volume("EffectsVolume"), -80.0f);
    EXPECT_EQ(Volume("UIVolume"), -80.0f);
    EXPECT_EQ(Volume("MusicVolume"), 0.0f);
    EXPECT_EQ(Volume("MasterVolume"), 0.0f);

    // The switch is an assignable value: writing it moves the mixer volume at once and stores the
    // preference.
    manager->IsMusicEnabled() = false;
    EXPECT_EQ(Volume("MusicVolume"), -80.0f);
    EXPECT_FALSE(CustomPrefs::GetBool("is_music_enabled", true));
    manager->IsSoundEnabled() = true;
    EXPECT_EQ(Volume("EffectsVolume"), 0.0f);
    EXPECT_EQ(Volume("UIVolume"), 0.0f);
    EXPECT_EQ(Volume("MusicVolume"), -80.0f);
}

TEST_F(AudioTest, TheOldestSoundIsReclaimedPastTheCap) {
    AudioManagerPro* manager = MakeManager();
    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
    AudioSource* third = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", first));
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", second));
    EXPECT_TRUE(first->isPlaying());
    // With two sounds kept at most, the third takes a new source, and the first is stopped,
    // stripped of its clip, deactivated and put back in the pool.
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Click", third));
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->GetClip(), nullptr);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
    EXPECT_EQ(third->GetClip()->GetName(), "click");
    EXPECT_EQ(third->outputAudioMixerGroup.Get(), groups["Effects"]);

    auto* pool = PoolManager::Instance()->GetTemplatePool("Effects", {});
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(manager->AudioObjects(Category::Effects).size(), 2u);

    // The next sound reuses the reclaimed source.
    AudioSource* fourth = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", fourth));
    EXPECT_EQ(fourth, first);
}

TEST_F(AudioTest, APlayedSoundEndsOnItsOwn) {
    AudioManagerPro* manager = MakeManager();
    AudioSource* source = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::UI, "Click", source));
    // Click lasts 0.25 seconds: still playing at 0.2, over at 0.3.
    engine::Engine::RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    engine::Engine::RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
    // Finished sounds wait in the list until reclaimed.
    EXPECT_EQ(manager->AudioObjects(Category::UI).size(), 1u);
}

// A pooled source would carry whatever its last user set, so loop, pitch and volume have to be
// back at their defaults on reuse.
TEST_F(AudioTest, AReclaimedSourceForgetsItsLastSound) {
    AudioManagerPro* manager = MakeManager({Category_(Category::Effects, 1)});
    AudioSource* looping = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", looping));
    looping->loop = true;
    looping->SetPitch(2.0f);
    looping->SetVolume(0.3f);
    // Two more plays are needed to get the source back: with a cap of 1 this one takes a second
    // source before the looping one is returned, and the next takes the returned one.
    AudioSource* between = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", between));  // reclaims the looping one
    AudioSource* next = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", next));
    ASSERT_EQ(next, looping);
    EXPECT_FALSE(next->loop);
    EXPECT_EQ(next->GetPitch(), 1.0f);
    EXPECT_EQ(next->GetVolume(), 1.0f);
    // Longer than the 0.5 seconds of Chop, so a leftover loop would still be playing.
    engine::Engine::RunFor(0.6);
    EXPECT_FALSE(next->isPlaying());
}

// A cap of 0 taken literally would leave no room even for the sound just started; treated as 1,
// the newest one keeps playing.
TEST_F(AudioTest, ACapBelowOneActsAsOne) {
    AudioManagerPro* manager = MakeManager({Category_(Category::Effects, 0)});
    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", first));
    ASSERT_TRUE(manager->TryPlayAudio(Category::Effects, "Chop", second));
    EXPECT_EQ(manager->AudioObjects(Category::Effects).size(), 1u);
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(AudioTest, TwoCategoriesOfOneTypeKeepTheFirst) {
    auto first = Category_(Category::Effects, 3);
    auto second = Category_(Category::Effects, 1);
    // A different parameter on the duplicate reveals which entry is used: the second would mute
    // UIVolume instead of EffectsVolume.
    second.volumeParameterName = "UIVolume";
    // The capture must exist before the manager wakes, since that is when the warning is logged.
    LogCapture cap;
    AudioManagerPro* manager = MakeManager({first, second});
    EXPECT_TRUE(
        cap.Has(LogLevel::Warning, "Audio category Effects is authored twice; the first one is used"));
    EXPECT_EQ(manager->AudioCategorySet().at(Category::Effects).maxCount, 3);
    manager->SwitchCategory(Category::Effects, false);
    EXPECT_EQ(Volume("EffectsVolume"), -80.0f);
    EXPECT_EQ(Volume("UIVolume"), 0.0f);
}

TEST_F(AudioTest, UnknownSoundsPlayNothingQuietly) {
    AudioManagerPro* manager = MakeManager({Category_(Category::Effects, 2)});
    LogCapture cap;
    // A junk address that is never dereferenced; a failed call has to overwrite it with null.
    AudioSource* source = reinterpret_cast<AudioSource*>(0x1);
    EXPECT_FALSE(manager->TryPlayAudio(Category::UI, "Click", source));  // category not authored
    EXPECT_EQ(source, nullptr);
    EXPECT_FALSE(manager->TryPlayAudio(Category::Effects, "Nothing", source));
    EXPECT_FALSE(manager->TryPlayAudio(Category::Effects, "click", source));  // names are case-sensitive
    std::shared_ptr<AudioObject> object;
    EXPECT_FALSE(manager->TryCreateAudio(Category::Effects, "Nothing", object));
    EXPECT_EQ(object, nullptr);
    manager->audioList = nullptr;
    EXPECT_FALSE(manager->TryPlayAudio(Category::Effects, "Chop", source));
    EXPECT_EQ(cap.Count(), 0);
    EXPECT_FALSE(PoolManager::Instance()->HasTemplatePool("UI"));
}

// With a clip list present the single clip is ignored: cut_single is not among the picks. The
// fixed seed makes the 60 picks repeatable, and 60 is plenty to meet all three clips.
TEST_F(AudioTest, ClipListsPickAtRandom) {
    AudioManagerPro* manager = MakeManager();
    engine::Random::InitState(17);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        AudioClip* clip = nullptr;
        ASSERT_TRUE(manager->TryGetClip("Cut", clip));
        picked.insert(clip->GetName());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"cut_a", "cut_b", "cut_c"}));
    AudioClip* clip = nullptr;
    ASSERT_TRUE(manager->TryGetClip("Click", clip));
    EXPECT_EQ(clip->GetName(), "click");
}

// A created sound is not in the category's list and so not subject to its cap; whoever created it
// has to dispose of it. Returning the source twice could let the pool hand it to two sounds at
// once, so the second Dispose must do nothing.
TEST_F(AudioTest, DisposingTwiceReturnsTheSourceOnce) {
    AudioManagerPro* manager = MakeManager();
    std::shared_ptr<AudioObject> object;
    ASSERT_TRUE(manager->TryCreateAudio(Category::Effects, "Chop", object));
    AudioSource* source = object->AudioSource();
    EXPECT_FALSE(source->isPlaying());  // prepared, not played
    EXPECT_TRUE(manager->AudioObjects(Category::Effects).empty());
    object->Dispose();
    object->Dispose();
    EXPECT_TRUE(object->IsDisposed());
    EXPECT_EQ(object->AudioSource(), nullptr);
    EXPECT_EQ(PoolManager::Instance()->GetTemplatePool("Effects", {})->Count(), 1);
}

TEST_F(AudioTest, AManagerWithNothingAuthoredReadsItsSettingsAsset) {
    GameObject* go = GameObject::Create("AudioManagerPro");
    // The object is active, so the component wakes here with no list and no categories and takes
    // both from its settings asset.
    auto* manager = go->AddComponent<AudioManagerPro>();
    ASSERT_NE(manager->audioList.Get(), nullptr);
    EXPECT_EQ(manager->audioCategories.size(), 4u);
    AudioSource* source = nullptr;
    ASSERT_TRUE(manager->TryPlayAudio(Category::UI, "ButtonDefault", source));
    EXPECT_EQ(source->GetClip()->GetName(), "button_click");
    EXPECT_EQ(source->outputAudioMixerGroup->GetName(), "UI");
    engine::AudioMixer* authored = source->outputAudioMixerGroup->GetAudioMixer();
    manager->IsSoundEnabled() = false;
    float value = 0.0f;
    ASSERT_TRUE(authored->GetFloat("UIVolume", value));
    EXPECT_EQ(value, -80.0f);
    // As a plain ratio -80 dB would be 10^(-80/20) = 0.0001; a gain of exactly 0 means that this
    // floor counts as silence.
    EXPECT_EQ(authored->GetGroupGain(source->outputAudioMixerGroup.Get()), 0.0f);
}

TEST_F(AudioTest, AudioListNamesForTools) {
    const auto names = AudioListAttribute::ListForEnum();
    EXPECT_EQ(names, (std::vector<std::string>{"ButtonDefault", "ButtonNegative", "ButtonPositive",
                                               "MusicBoss", "MusicGameplay", "MusicMain"}));
}

// --- Background music -----------------------------------------------------------------------

class MusicTest : public AudioTest {
protected:
    // The manager comes first because the tracks are made through it once the controller starts.
    // Main and Gameplay share one-second fades, and Boss names a sound that is not in the list.
    BackgroundMusicController* MakeMusic() {
        MakeManager();
        GameObject* go = GameObject::Create("BackgroundMusicController");
        go->SetActive(false);
        auto* music = go->AddComponent<BackgroundMusicController>();
        BackgroundMusicController::MusicInfo main;
        main.type = MusicType::Main;
        main.audioName = "Theme";
        main.startDuration = 1.0f;
        main.stopDuration = 1.0f;
        BackgroundMusicController::MusicInfo game = main;
        game.type = MusicType::Gameplay;
        game.audioName = "Game";
        BackgroundMusicController::MusicInfo missing = main;
        missing.type = MusicType::Boss;
        missing.audioName = "NoSuchTrack";
        music->musicInfos = {main, game, missing};
        go->SetActive(true);
        engine::Engine::Step();  // started: tracks made
        return music;
    }
    // The index counts the tracks that were made, not MusicType values. The source is reached
    // through the controller, so fetch it before the controller is destroyed.
    static AudioSource* Track(BackgroundMusicController* music, size_t index) {
        return music->AudioObjectSet()[index].second->AudioSource();
    }
};

TEST_F(MusicTest, TracksAreMadeSilentAndLooping) {
    BackgroundMusicController* music = MakeMusic();
    ASSERT_EQ(music->AudioObjectSet().size(), 2u);  // the missing track is skipped
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Track(music, i)->GetVolume(), 0.0f);
        EXPECT_TRUE(Track(music, i)->loop);
        EXPECT_FALSE(Track(music, i)->isPlaying());
    }
    // Not counted against the Music cap of 2.
    AudioSource* one = nullptr;
    AudioSource* two = nullptr;
    // If the two tracks counted, these plays would push past the cap and reclaim them, and the
    // clip check below would fail.
    ASSERT_TRUE(AudioManagerPro::Instance()->TryPlayAudio(Category::Music, "Click", one));
    ASSERT_TRUE(AudioManagerPro::Instance()->TryPlayAudio(Category::Music, "Click", two));
    EXPECT_EQ(Track(music, 0)->GetClip()->GetName(), "theme");
}

TEST_F(MusicTest, SwitchingCrossFades) {
    BackgroundMusicController* music = MakeMusic();
    music->SwitchMusic(MusicType::Main, true);
    AudioSource* main = Track(music, 0);
    AudioSource* game = Track(music, 1);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_EQ(main->GetVolume(), 1.0f);
    EXPECT_EQ(music->CurrentMusicType(), MusicType::Main);

    music->SwitchMusic(MusicType::Main, false);  // already current: nothing
    EXPECT_EQ(main->GetVolume(), 1.0f);
    EXPECT_FALSE(game->isPlaying());

    music->SwitchMusic(MusicType::Gameplay, false);
    EXPECT_TRUE(game->isPlaying());
    engine::Engine::RunFor(0.5);
    // Half way through one-second fades both volumes stand near 0.5; the tolerance allows for time
    // moving in whole frames.
    EXPECT_NEAR(main->GetVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(game->GetVolume(), 0.5f, 0.05f);
    EXPECT_TRUE(main->isPlaying());
    // That makes 1.1 seconds in total, past the end of both fades; a faded-out track is stopped,
    // not left playing in silence.
    engine::Engine::RunFor(0.6);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_EQ(main->GetVolume(), 0.0f);
    EXPECT_EQ(game->GetVolume(), 1.0f);
}

TEST_F(MusicTest, SwitchingBackDuringAFadeOutLetsItFinish) {
    BackgroundMusicController* music = MakeMusic();
    music->SwitchMusic(MusicType::Main, true);
    music->SwitchMusic(MusicType::Gameplay, false);
    engine::Engine::RunFor(0.5);
    music->SwitchMusic(MusicType::Main, false);
    AudioSource* main = Track(music, 0);
    AudioSource* game = Track(music, 1);
    // Long enough for the rest of Main's fade-out, about 0.5 seconds, and the whole second of
    // Gameplay's.
    engine::Engine::RunFor(1.2);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_EQ(main->GetVolume(), 0.0f);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(music->CurrentMusicType(), MusicType::Main);
}

TEST_F(MusicTest, ATrackStartsAtTheGameClockWrappedIntoTheClip) {
    BackgroundMusicController* music = MakeMusic();
    engine::Engine::RunFor(24.0);
    const double now = engine::Time::TimeSinceStart();
    music->SwitchMusic(MusicType::Gameplay, true);
    AudioSource* game = Track(music, 1);
    // With the clock a little past 24 seconds, a 10-second clip starts a little past 4, so no
    // position beyond its end is asked for.
    EXPECT_NEAR(game->GetTime(), std::fmod(now, 10.0), 1e-3);
    EXPECT_LT(game->GetTime(), 10.0f);
    EXPECT_TRUE(game->isPlaying());
}

TEST_F(MusicTest, DestroyingTheControllerReleasesItsTracks) {
    BackgroundMusicController* music = MakeMusic();
    music->SwitchMusic(MusicType::Main, true);
    AudioSource* main = Track(music, 0);
    engine::Destroy(music->GetGameObject());
    engine::Engine::Step();
    // The source outlives the controller because it goes back to the pool, so the pointer taken
    // before is still good.
    EXPECT_FALSE(main->isPlaying());
    // Both tracks come back, including Gameplay, which was never played.
    EXPECT_EQ(PoolManager::Instance()->GetTemplatePool("Music", {})->Count(), 2);
}

}  // namespace
}  // namespace kitchen
