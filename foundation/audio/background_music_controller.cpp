/*
 * Holds a looping source for each authored track that has a clip, and changes the music by fading
 * their volumes. Start takes the sources from AudioManagerPro, silent and not yet playing;
 * SwitchMusic then starts the tracks of the wanted type and stops the others. Each fade is a tween
 * whose target is the source, so OnDestroy or a later fade can kill it knowing only the source.
 * SwitchMusic belongs after Start, as it records the type even when there are no tracks yet.
 */
#include "foundation/audio/background_music_controller.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "foundation/audio/audio_manager_pro.h"

namespace kitchen {
namespace {

// Captures the curve by value, so the ease does not depend on the MusicInfo it came from.
engine::EaseCurve Shape(const engine::AnimationCurve& curve) {
    return [curve](float t) { return curve.Evaluate(t); };
}

}  // namespace

void BackgroundMusicController::Awake() {
    SceneSingleton<BackgroundMusicController>::Awake();
    audioObjectSet.clear();
    _currentMusicType = MusicType::None;
    if (musicInfos.empty()) LoadAuthoredSettings();
}

bool BackgroundMusicController::LoadAuthoredSettings(const std::string& name) {
    std::string text;
    std::string refused;
    if (!engine::Assets::ReadText("settings/" + name + ".json", text, &refused)) {
        engine::Log::Warning("BackgroundMusicController: " +
                             (refused.empty() ? "no settings asset " + name
                                              : "settings asset " + name + " was not read (" + refused + ")") +
                             "; no music will play");
        return false;
    }
    try {
        nlohmann::json data;
        std::string error;
        if (!engine::json::Parse(text, data, &error)) throw std::runtime_error(error);
        std::vector<MusicInfo> infos;
        for (const auto& entry : data.at("musicInfos")) {
            MusicInfo info;
            int type = 0;
            // ReadValue returns true when it refuses the value. An entry without "type" keeps 0.
            if (const auto it = entry.find("type"); it != entry.end() && engine::json::ReadValue(*it, type))
                throw std::invalid_argument("unknown music type " + it->dump());
            // Checked before the cast, so only numbers from 0 to Boss become a MusicType; one bad
            // entry rejects the whole file.
            if (type < 0 || type > static_cast<int>(MusicType::Boss))
                throw std::invalid_argument("unknown music type " + std::to_string(type));
            info.type = static_cast<MusicType>(type);
            info.audioName = entry.value("audioName", std::string());
            engine::json::ReadField(entry, "startDuration", info.startDuration);
            if (auto it = entry.find("startCurve"); it != entry.end()) it->get_to(info.startCurve);
            engine::json::ReadField(entry, "stopDuration", info.stopDuration);
            if (auto it = entry.find("stopCurve"); it != entry.end()) it->get_to(info.stopCurve);
            infos.push_back(std::move(info));
        }
        // Replaced only after every entry has been read, so a malformed file leaves the old tracks
        // in place.
        musicInfos = std::move(infos);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("BackgroundMusicController: settings asset " + name +
                             " is malformed: " + e.what());
        return false;
    }
}

void BackgroundMusicController::Start() {
    AudioManagerPro* audio = AudioManagerPro::Instance();
    if (!audio) return;
    for (const MusicInfo& info : musicInfos) {
        std::shared_ptr<AudioObject> track;
        // TryPlayAudio would count the tracks against the Music cap: with maxCount 2, a third
        // would dispose the first. Tracks made this way belong to this object, which disposes them
        // in OnDestroy.
        if (!audio->TryCreateAudio(AudioCategoryType::Music, info.audioName, track)) continue;
        engine::AudioSource* source = track->AudioSource();
        // TryCreateAudio hands the source over at volume 1 and not looping; a fade-in needs it to
        // begin at 0.
        source->SetVolume(0.0f);
        source->loop = true;
        audioObjectSet.emplace_back(info, track);
    }
}

void BackgroundMusicController::OnDestroy() {
    for (auto& [info, track] : audioObjectSet) {
        // The fade is killed before the source goes back to the pool, or it would go on changing
        // the volume of the source's next user.
        if (engine::AudioSource* source = track->AudioSource()) engine::Tweens::Kill(source);
        track->Dispose();
    }
    audioObjectSet.clear();
    SceneSingleton<BackgroundMusicController>::OnDestroy();
}

// Every track of the type is started, and a type that no track carries stops them all. Asking for
// the current type again does nothing.
void BackgroundMusicController::SwitchMusic(MusicType type, bool immediately) {
    if (type == _currentMusicType) return;
    for (auto& [info, track] : audioObjectSet) {
        engine::AudioSource* source = track->AudioSource();
        if (!source) continue;
        if (info.type == type)
            StartTrack(info, source, immediately);
        else
            StopTrack(info, source, immediately);
    }
    _currentMusicType = type;
}

void BackgroundMusicController::StartTrack(const MusicInfo& info, engine::AudioSource* source,
                                           bool immediately) {
    if (source->isPlaying()) return;
    engine::Tweens::Kill(source);
    // Tracks start where the game's clock says, wrapped into the clip.
    const engine::AudioClip* clip = source->GetClip();
    const double length = clip ? clip->GetLength() : 0.0;
    const double elapsed = engine::Time::TimeSinceStart();
    // At 130 seconds since the start, a 60-second clip begins at 10. The length test keeps fmod
    // from dividing by zero when the clip is absent or empty.
    source->SetTime(length > 0.0 ? static_cast<float>(std::fmod(elapsed, length)) : 0.0f);
    source->Play();
    if (immediately) {
        source->SetVolume(1.0f);
        return;
    }
    // The tween may outlast the source, so its callbacks hold a Ref and test it on each call
    // instead of keeping the raw pointer.
    engine::Ref<engine::AudioSource> ref(source);
    engine::Tweens::To([ref] { return ref ? ref->GetVolume() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetVolume(v);
                       },
                       1.0f, info.startDuration)
        .SetEase(Shape(info.startCurve))
        .SetTarget(source);
}

void BackgroundMusicController::StopTrack(const MusicInfo& info, engine::AudioSource* source,
                                          bool immediately) {
    if (!source->isPlaying()) return;
    // A fade-in may still be running; left alive, it would pull the volume up while this one pulls
    // it down.
    engine::Tweens::Kill(source);
    if (immediately) {
        source->SetVolume(0.0f);
        source->Stop();
        return;
    }
    engine::Ref<engine::AudioSource> ref(source);
    engine::Tweens::To([ref] { return ref ? ref->GetVolume() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetVolume(v);
                       },
                       0.0f, info.stopDuration)
        .SetEase(Shape(info.stopCurve))
        .SetTarget(source)
        .OnComplete([ref] {
            // The source stops only when the fade has ended, since stopping earlier would cut the
            // sound off. A killed source tween must not be counted on to get here.
            if (ref) ref->Stop();
        });
}

}  // namespace kitchen
