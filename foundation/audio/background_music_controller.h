#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "foundation/audio/audio_object.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// One looping music track per music type, cross-faded when the restaurant
// loop asks for another type. Tracks are made when the controller starts and
// live, silent or playing, until it is destroyed; they do not count against
// the Music category's cap.
//
// An object that wakes with no music infos reads them from
// assets/settings/BackgroundMusicController.json:
//   {"musicInfos": [{"type": 1, "audioName": "music_main", "startDuration": 1,
//                    "startCurve": {"keys": [...]}, "stopDuration": 1, "stopCurve": {...}}]}
class BackgroundMusicController : public SceneSingleton<BackgroundMusicController> {
public:
    enum class MusicType : int { None = 0, Main = 1, Gameplay = 2, Boss = 3 };

    struct MusicInfo {
        MusicType type = MusicType::None;
        // Name in the audio list.
        std::string audioName;
        float startDuration = 0.0f;
        engine::AnimationCurve startCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float stopDuration = 0.0f;
        engine::AnimationCurve stopCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    std::vector<MusicInfo> musicInfos;

    // Starts the tracks of that type and stops the others, fading unless
    // immediately; nothing when the type is already current.
    void SwitchMusic(MusicType type, bool immediately);
    MusicType CurrentMusicType() const { return _currentMusicType; }
    // The tracks made at start, in creation order.
    const std::vector<std::pair<MusicInfo, std::shared_ptr<AudioObject>>>& AudioObjectSet() const {
        return audioObjectSet;
    }

    // Fills musicInfos from assets/settings/<name>.json; false, logged, with
    // the list as it was, when the file is missing or malformed.
    bool LoadAuthoredSettings(const std::string& name = "BackgroundMusicController");

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void StartTrack(const MusicInfo& info, engine::AudioSource* source, bool immediately);
    static void StopTrack(const MusicInfo& info, engine::AudioSource* source, bool immediately);

    std::vector<std::pair<MusicInfo, std::shared_ptr<AudioObject>>> audioObjectSet;
    MusicType _currentMusicType = MusicType::None;
};

}  // namespace kitchen
