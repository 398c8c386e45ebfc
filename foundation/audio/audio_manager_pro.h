#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/audio/audio_category_type.h"
#include "foundation/audio/audio_list.h"
#include "foundation/audio/audio_object.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/pools/template_pool.h"
#include "foundation/singletons/scene_singleton.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// Plays every sound of the game by name. Sounds belong to categories, each
// routed to a mixer group and muted through an exposed mixer volume in
// decibels; sources are pooled per category (pool identifiers are the
// category names) and each category keeps at most maxCount sounds alive,
// reclaiming the oldest. The music and sound switches persist.
//
// An object that wakes with nothing authored reads its data from
// assets/settings/AudioManagerPro.json (see LoadAuthoredSettings).
class AudioManagerPro : public SceneSingleton<AudioManagerPro> {
public:
    struct AudioCategory {
        AudioCategoryType type = AudioCategoryType::Master;
        engine::Ref<engine::AudioMixerGroup> mixerGroup;
        // Decibels written when the category is off (min) and on (max).
        MinMaxFloat volumeBounds{-80.0f, 0.0f};
        std::string volumeParameterName;
        // Sounds kept alive at once; below 1 counts as 1.
        int maxCount = 1;
    };

    engine::Ref<AudioList> audioList;
    std::vector<AudioCategory> audioCategories;
    // Template with an AudioSource, cloned by the pools.
    engine::Ref<engine::GameObject> audioSourceTemplate;

    using CategorySet = std::unordered_map<AudioCategoryType, AudioCategory, AudioCategoryTypeComparer,
                                           AudioCategoryTypeComparer>;

    // Plays the sound once; the caller may adjust the returned source.
    // False, with nothing played or logged, for a category or name that is
    // not authored, a missing list or no source to play on.
    bool TryPlayAudio(AudioCategoryType category, const std::string& audioName,
                      engine::AudioSource*& audioSource);
    // Prepares a source (volume 1, not looping, pitch 1, the clip and the
    // category's group) without playing it and without counting it against
    // the category's cap; its owner plays it and disposes it.
    bool TryCreateAudio(AudioCategoryType category, const std::string& audioName,
                        std::shared_ptr<AudioObject>& audioObject);
    bool TryGetClip(const std::string& audioName, engine::AudioClip*& clip) const;
    bool TryCreateAudioSource(AudioCategoryType category, engine::AudioSource*& audioSource);

    // Writes the category's on or off volume into its mixer parameter.
    void SwitchCategory(AudioCategoryType category, bool enabled);
    void SwitchMusic(bool enabled);
    // Effects, then UI.
    void SwitchSound(bool enabled);

    BoolPrefsReactiveProperty& IsMusicEnabled();
    BoolPrefsReactiveProperty& IsSoundEnabled();
    // By type, built from audioCategories on first use; of two categories of
    // one type the first is kept (the second is logged).
    const CategorySet& AudioCategorySet();
    // Sounds played through the category and not reclaimed yet, oldest first.
    const std::vector<std::shared_ptr<AudioObject>>& AudioObjects(AudioCategoryType category);

    // Fills the authored fields from assets/settings/<name>.json:
    //   {"audioList": "AudioLists/Main",
    //    "mixer": {"name": "...", "groups": [{"name": "Music", "parent": "Master"}],
    //              "parameters": [{"name": "MusicVolume", "group": "Music", "default": 0}]},
    //    "audioCategories": [{"type": "Music", "mixerGroup": "Music",
    //                         "volumeBounds": {"min": -80, "max": 0},
    //                         "volumeParameterName": "MusicVolume", "maxCount": 2}]}
    // False, logged, with the fields as they were, when the file is missing
    // or malformed.
    bool LoadAuthoredSettings(const std::string& name = "AudioManagerPro");
    // Path of the built-in audio-source template used when none is authored.
    static constexpr const char* DefaultAudioSourceTemplatePath = "Audio/AudioSource";

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<BoolPrefsReactiveProperty> isMusicEnabled;
    std::shared_ptr<BoolPrefsReactiveProperty> isSoundEnabled;
    // Run-time state, emptied when the object wakes.
    CategorySet _audioCategorySet;
    bool categorySetBuilt = false;
    std::unordered_map<AudioCategoryType, engine::Ref<OstrelPoolManager::TemplatePool>,
                       AudioCategoryTypeComparer, AudioCategoryTypeComparer>
        _audioSourcePoolsSet;
    std::unordered_map<AudioCategoryType, std::vector<std::shared_ptr<AudioObject>>,
                       AudioCategoryTypeComparer, AudioCategoryTypeComparer>
        _audioObjectsSet;
};

}  // namespace kitchen
