#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioMixer;

// A bus of a mixer that sources play into; groups nest under "Master".
class AudioMixerGroup : public Object {
public:
    AudioMixer* GetAudioMixer() const { return mixer_.Get(); }
    AudioMixerGroup* GetParent() const { return parent_.Get(); }
    // "Master/Music/..." from the root.
    std::string GetPath() const;

private:
    friend class AudioMixer;
    Ref<AudioMixer> mixer_;
    Ref<AudioMixerGroup> parent_;
};

// A mixer asset: its groups and the float parameters it exposes by name,
// in decibels. A parameter may carry a group's volume: at −80 dB or below
// the group is silent, at 0 dB it passes unchanged. The mixer owns its
// groups.
class AudioMixer : public Object {
public:
    explicit AudioMixer(std::string name = "AudioMixer");
    AudioMixer(const AudioMixer&) = delete;
    ~AudioMixer() override;

    // A new mixer owned by RuntimeAssets.
    static AudioMixer* Create(std::string name);

    AudioMixerGroup* GetMasterGroup() const { return groups_.front().get(); }
    // A group under parent (Master when none).
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Groups whose path contains the text, in creation order (all for "").
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // Exposes a parameter with its value when cleared; when volumeOf is set
    // the parameter is that group's volume.
    void ExposeParameter(std::string name, float defaultValue = 0.0f, AudioMixerGroup* volumeOf = nullptr);
    // False, with a warning, for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the default value; false for a name that is not exposed.
    bool ClearFloat(std::string_view name);

    // The group's own volume in decibels (0 when no parameter carries it).
    float GetGroupVolumeDecibels(const AudioMixerGroup* group) const;
    // Linear gain of the group and every group above it.
    float GetGroupGain(const AudioMixerGroup* group) const;

    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        float value;
        float defaultValue;
        Ref<AudioMixerGroup> volumeOf;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
