/*
 * Plays named sounds through pooled sources and turns whole categories on and off in the mixer. A
 * request goes through the category set, then the audio list for a clip, then the category's pool
 * for a source, and ends as an AudioObject; a failed step ends it with false. Awake empties the
 * run-time maps, loads settings if nothing is authored and binds the two persisted switches; Start
 * then writes those switches into the mixer. The category set is a cached copy of audioCategories,
 * so code that changes the vector has to reset categorySetBuilt as well.
 */
#include "foundation/audio/audio_manager_pro.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/transform.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "foundation/pools/pool_extension.h"
#include "foundation/pools/pool_manager.h"

namespace kitchen {
namespace {

engine::GameObject* DefaultAudioSourceTemplate() {
    const std::string path = AudioManagerPro::DefaultAudioSourceTemplatePath;
    // The template is registered under a fixed path, so a later manager reuses the one already
    // there.
    if (!engine::Assets::HasTemplate(path)) {
        engine::Assets::RegisterTemplate(path, [](engine::GameObject& root) {
            root.SetName("AudioSource");
            // With playOnAwake off a clone stays silent until Play is called on it.
            root.AddComponent<engine::AudioSource>()->playOnAwake = false;
        });
    }
    return engine::Assets::Load<engine::GameObject>(path);
}

AudioCategoryType ReadCategoryType(const nlohmann::json& j) {
    AudioCategoryType type = AudioCategoryType::Master;
    if (j.is_string()) {
        if (!TryParseEnum(j.get<std::string>(), type))
            throw std::invalid_argument("unknown audio category " + j.get<std::string>());
        return type;
    }
    // A number beyond the enum's type is as unknown as one no member has.
    if (!engine::json::ReadValue(j, type))
        for (const auto& m : EnumMembers<AudioCategoryType>())
            if (m.value == type) return m.value;
    throw std::invalid_argument("unknown audio category " + j.dump());
}

}  // namespace

void AudioManagerPro::Awake() {
    SceneSingleton<AudioManagerPro>::Awake();
    _audioCategorySet.clear();
    categorySetBuilt = false;
    _audioSourcePoolsSet.clear();
    _audioObjectsSet.clear();
    // The file is read only when all three fields are empty; an object with just a template
    // authored gets no list or categories from it.
    if (audioCategories.empty() && !audioList && !audioSourceTemplate) LoadAuthoredSettings();
    if (!audioSourceTemplate) audioSourceTemplate = DefaultAudioSourceTemplate();

    isMusicEnabled = std::make_shared<BoolPrefsReactiveProperty>("is_music_enabled", true);
    // The callback captures this, so the subscription is handed to BindDisposable rather than left
    // on its own.
    BindDisposable(isMusicEnabled->Subscribe([this](const bool& enabled) { SwitchMusic(enabled); }));
    isSoundEnabled = std::make_shared<BoolPrefsReactiveProperty>("is_sound_enabled", true);
    BindDisposable(isSoundEnabled->Subscribe([this](const bool& enabled) { SwitchSound(enabled); }));
}

void AudioManagerPro::Start() {
    // Applies the saved values here without relying on Subscribe to report the current one.
    SwitchCategory(AudioCategoryType::Music, IsMusicEnabled().Value());
    SwitchCategory(AudioCategoryType::Effects, IsSoundEnabled().Value());
    SwitchCategory(AudioCategoryType::UI, IsSoundEnabled().Value());
}

bool AudioManagerPro::LoadAuthoredSettings(const std::string& name) {
    std::string text;
    // Tells the two failures apart for the log: still empty after a failed read means there is no
    // such file, otherwise it holds the reason.
    std::string refused;
    if (!engine::Assets::ReadText("settings/" + name + ".json", text, &refused)) {
        engine::Log::Warning("AudioManagerPro: " +
                             (refused.empty() ? "no settings asset " + name
                                              : "settings asset " + name + " was not read (" + refused + ")") +
                             "; no sound will play");
        return false;
    }
    try {
        nlohmann::json data;
        std::string error;
        if (!engine::json::Parse(text, data, &error)) throw std::runtime_error(error);
        engine::Ref<AudioList> list;
        if (auto it = data.find("audioList"); it != data.end() && it->is_string()) {
            // A list that does not load is only a warning: the rest is still read, audioList
            // becomes null, and TryGetClip then fails for every name.
            list = engine::Assets::LoadSettings<AudioList>(it->get<std::string>());
            if (!list) engine::Log::Warning("AudioManagerPro: no audio list " + it->get<std::string>());
        }

        engine::AudioMixer* mixer = nullptr;
        if (auto it = data.find("mixer"); it != data.end()) {
            mixer = engine::AudioMixer::Create(it->value("name", std::string("AudioMixer")));
            auto findGroup = [mixer](const std::string& groupName) -> engine::AudioMixerGroup* {
                for (engine::AudioMixerGroup* g : mixer->FindMatchingGroups(""))
                    if (g->GetName() == groupName) return g;
                return nullptr;
            };
            // A parent is searched among the groups present at that moment, so it has to stand
            // before its children: for a group under "Music", "Music" comes first in the array.
            for (const auto& g : it->value("groups", nlohmann::json::array()))
                mixer->AddGroup(g.at("name").get<std::string>(),
                                findGroup(g.value("parent", std::string("Master"))));
            // Parameters come after the groups so that "group" can be found by name; one without
            // it is exposed with a null group.
            for (const auto& p : it->value("parameters", nlohmann::json::array())) {
                engine::AudioMixerGroup* group = nullptr;
                if (auto g = p.find("group"); g != p.end()) group = findGroup(g->get<std::string>());
                mixer->ExposeParameter(p.at("name").get<std::string>(), p.value("default", 0.0f), group);
            }
        }

        std::vector<AudioCategory> categories;
        for (const auto& c : data.value("audioCategories", nlohmann::json::array())) {
            AudioCategory category;
            category.type = ReadCategoryType(c.at("type"));
            if (auto g = c.find("mixerGroup"); g != c.end() && mixer) {
                for (engine::AudioMixerGroup* group : mixer->FindMatchingGroups(""))
                    if (group->GetName() == g->get<std::string>()) category.mixerGroup = group;
                // The category is kept without its group. It can still play, but SwitchCategory
                // finds no mixer through it and changes nothing.
                if (!category.mixerGroup)
                    engine::Log::Warning("AudioManagerPro: no mixer group " + g->get<std::string>());
            }
            // Without "volumeBounds" the category keeps the defaults of its type, -80 and 0.
            if (auto b = c.find("volumeBounds"); b != c.end()) b->get_to(category.volumeBounds);
            category.volumeParameterName = c.value("volumeParameterName", std::string());
            engine::json::ReadField(c, "maxCount", category.maxCount);
            categories.push_back(std::move(category));
        }

        // The fields are first touched here, so an exception above leaves them as they were. The
        // set is marked unbuilt because it holds copies of the old categories.
        audioList = list;
        audioCategories = std::move(categories);
        _audioCategorySet.clear();
        categorySetBuilt = false;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("AudioManagerPro: settings asset " + name + " is malformed: " + e.what());
        return false;
    }
}

const AudioManagerPro::CategorySet& AudioManagerPro::AudioCategorySet() {
    if (!categorySetBuilt) {
        // A flag marks the set as built, not its being non-empty, so an empty category list is not
        // walked again on each call.
        categorySetBuilt = true;
        _audioCategorySet.clear();
        for (const AudioCategory& category : audioCategories) {
            if (_audioCategorySet.count(category.type)) {
                engine::Log::Warning("Audio category " + EnumToString(category.type) +
                                     " is authored twice; the first one is used");
                continue;
            }
            _audioCategorySet.emplace(category.type, category);
        }
    }
    return _audioCategorySet;
}

// Creates the property on demand, so the switch can be read before Awake. Awake puts a new
// property in place, so take the reference again afterwards.
BoolPrefsReactiveProperty& AudioManagerPro::IsMusicEnabled() {
    if (!isMusicEnabled)
        isMusicEnabled = std::make_shared<BoolPrefsReactiveProperty>("is_music_enabled", true);
    return *isMusicEnabled;
}

BoolPrefsReactiveProperty& AudioManagerPro::IsSoundEnabled() {
    if (!isSoundEnabled)
        isSoundEnabled = std::make_shared<BoolPrefsReactiveProperty>("is_sound_enabled", true);
    return *isSoundEnabled;
}

const std::vector<std::shared_ptr<AudioObject>>& AudioManagerPro::AudioObjects(AudioCategoryType category) {
    // operator[] adds an empty list for a category that has played nothing, so there is always
    // something to refer to. The next TryPlayAudio of the category changes this same list; copy it
    // before playing sounds while walking it.
    return _audioObjectsSet[category];
}

bool AudioManagerPro::TryGetClip(const std::string& audioName, engine::AudioClip*& clip) const {
    clip = nullptr;
    const AudioList* list = audioList.Get();
    return list && list->TryGetClip(audioName, clip);
}

bool AudioManagerPro::TryCreateAudioSource(AudioCategoryType category, engine::AudioSource*& audioSource) {
    using OstrelPoolManager::PoolManager;
    audioSource = nullptr;
    // Null on the category's first use and also once a remembered pool is gone; both cases ask the
    // manager for the pool again.
    OstrelPoolManager::TemplatePool* pool = _audioSourcePoolsSet[category].Get();
    if (!pool) {
        PoolManager* manager = PoolManager::Instance();
        if (!manager || !audioSourceTemplate) return false;
        pool = manager->GetTemplatePool(EnumToString(category), {audioSourceTemplate.Get()});
        if (!pool) return false;
        _audioSourcePoolsSet[category] = pool;
    }
    engine::GameObject* item = pool->Pop(GetTransform());
    if (!item) return false;
    audioSource = item->GetComponent<engine::AudioSource>();
    if (!audioSource) {
        // A pool that hands out objects without a source is authored wrong.
        engine::Log::Warning("Audio pool " + EnumToString(category) +
                             " gave an object without an AudioSource");
        // The object has already left the pool, so it must be handed back before reporting
        // failure.
        OstrelPoolManager::PoolExtension::ReturnToPoolOrDestroy(item);
        return false;
    }
    return true;
}

bool AudioManagerPro::TryCreateAudio(AudioCategoryType category, const std::string& audioName,
                                     std::shared_ptr<AudioObject>& audioObject) {
    // The category and the clip are checked before a source is taken, so an unknown name leaves
    // the pool untouched. audioObject is written only on success.
    const CategorySet& set = AudioCategorySet();
    const auto found = set.find(category);
    if (found == set.end()) return false;
    engine::AudioClip* clip = nullptr;
    if (!TryGetClip(audioName, clip)) return false;
    engine::AudioSource* source = nullptr;
    if (!TryCreateAudioSource(category, source)) return false;
    source->SetVolume(1.0f);
    // A pooled source remembers its last sound; none of that carries over.
    source->loop = false;
    source->SetPitch(1.0f);
    source->SetClip(clip);
    source->outputAudioMixerGroup = found->second.mixerGroup;
    audioObject = std::make_shared<AudioObject>(source);
    return true;
}

bool AudioManagerPro::TryPlayAudio(AudioCategoryType category, const std::string& audioName,
                                   engine::AudioSource*& audioSource) {
    audioSource = nullptr;
    const CategorySet& set = AudioCategorySet();
    const auto found = set.find(category);
    if (found == set.end()) return false;
    // The limit is applied before the cast: -1 turned straight into size_t would be a huge cap,
    // and nothing would be reclaimed.
    const size_t cap = static_cast<size_t>(std::max(1, found->second.maxCount));
    std::shared_ptr<AudioObject> created;
    // Creating comes before reclaiming, so a failed request costs no older sound. The pool
    // therefore lends one source above the cap for a moment.
    if (!TryCreateAudio(category, audioName, created)) return false;
    auto& list = _audioObjectsSet[category];
    // With a cap of 2 and sounds A and B, playing C disposes A and leaves B and C. A sound that
    // has finished stays in the list and counts until it is pushed out. The loop also covers a cap
    // lowered by new settings: 4 sounds against a cap of 2 shrink to 1 before the new one is
    // added.
    while (list.size() >= cap) {
        list.front()->Dispose();
        list.erase(list.begin());
    }
    list.push_back(created);
    // The caller only borrows this pointer: once the sound is reclaimed, the pool may lend the
    // same source to another.
    audioSource = created->AudioSource();
    audioSource->Play();
    return true;
}

// Reaches the mixer through the category's group, so without a group nothing is written even if a
// parameter name is authored. With the default bounds, off writes -80 and on writes 0.
void AudioManagerPro::SwitchCategory(AudioCategoryType category, bool enabled) {
    const CategorySet& set = AudioCategorySet();
    const auto found = set.find(category);
    if (found == set.end()) return;
    const AudioCategory& c = found->second;
    engine::AudioMixerGroup* group = c.mixerGroup.Get();
    engine::AudioMixer* mixer = group ? group->GetAudioMixer() : nullptr;
    if (!mixer) return;
    mixer->SetFloat(c.volumeParameterName, enabled ? c.volumeBounds.max : c.volumeBounds.min);
}

void AudioManagerPro::SwitchMusic(bool enabled) {
    SwitchCategory(AudioCategoryType::Music, enabled);
}

void AudioManagerPro::SwitchSound(bool enabled) {
    SwitchCategory(AudioCategoryType::Effects, enabled);
    SwitchCategory(AudioCategoryType::UI, enabled);
}

}  // namespace kitchen
