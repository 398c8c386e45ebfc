/*
 * Keeps groups and named parameters, and works out a group's gain from them. The mixer owns its
 * groups in a flat list that starts with Master; the tree exists only as each group's reference to
 * its parent. A parameter may be bound to a group as its volume in decibels, and gains are
 * computed from the current values on each call, so a SetFloat shows in the next query.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <utility>

#include "engine/render/runtime_assets.h"
#include "engine/util/log.h"

namespace engine {

std::string AudioMixerGroup::GetPath() const {
    if (const AudioMixerGroup* p = parent_.Get()) return p->GetPath() + "/" + GetName();
    return GetName();
}

AudioMixer::AudioMixer(std::string name) {
    SetName(std::move(name));
    auto master = std::make_unique<AudioMixerGroup>();
    master->SetName("Master");
    master->mixer_ = Ref<AudioMixer>(this);
    groups_.push_back(std::move(master));
}

AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::Create(std::string name) {
    return RuntimeAssets::Adopt(std::make_unique<AudioMixer>(std::move(name)));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // A null parent, or one from another mixer, falls back to Master, which keeps parent chains
    // within this mixer.
    if (!parent || parent->GetAudioMixer() != this) parent = GetMasterGroup();
    auto group = std::make_unique<AudioMixerGroup>();
    group->SetName(std::move(name));
    group->mixer_ = Ref<AudioMixer>(this);
    group->parent_ = Ref<AudioMixerGroup>(parent);
    groups_.push_back(std::move(group));
    // The pointer stays valid as the list grows, because the vector moves only the owning
    // pointers.
    return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    // Matches anywhere in the path, so "Music" finds "Master/Music" and also its child
    // "Master/Music/Drums"; an empty subPath matches every group.
    for (const auto& g : groups_)
        if (g->GetPath().find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue, AudioMixerGroup* volumeOf) {
    // Exposing a name again replaces its value, default and bound group.
    parameters_[std::move(name)] = Parameter{defaultValue, defaultValue, Ref<AudioMixerGroup>(volumeOf)};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::Warning("AudioMixer '" + GetName() + "' has no exposed parameter '" + std::string(name) + "'");
        return false;
    }
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    // On an unknown name the caller's value is left untouched.
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

float AudioMixer::GetGroupVolumeDecibels(const AudioMixerGroup* group) const {
    for (const auto& [name, p] : parameters_)
        if (group && p.volumeOf.Get() == group) return p.value;
    return 0.0f;
}

float AudioMixer::GetGroupGain(const AudioMixerGroup* group) const {
    float gain = 1.0f;
    // Multiplying gains adds decibels: -20 on the group and -20 on Master give 0.1 × 0.1 = 0.01,
    // which is -40 dB. A group at zero gain silences everything below it.
    for (const AudioMixerGroup* g = group; g; g = g->GetParent()) gain *= DecibelsToGain(GetGroupVolumeDecibels(g));
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula alone would still give 0.0001 at -80, so the cut-off is what makes full silence
    // reachable.
    if (decibels <= -80.0f) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
