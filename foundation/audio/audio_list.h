#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/scriptable_object.h"
#include "foundation/debug/inspector_attributes.h"

namespace kitchen {

// The authored table of sounds by name. Assets live in
// assets/settings/AudioLists/; clips are named as in the clip table.
class AudioList : public engine::ScriptableObject {
public:
    struct AudioInfo {
        std::string audioName;
        engine::Ref<engine::AudioClip> audioClip;
        // When not empty it wins, and a clip is picked at random each time.
        std::vector<engine::Ref<engine::AudioClip>> audioClips;
    };

    std::vector<AudioInfo> audioInfos;

    // The first record of exactly that name; false when none or it has no
    // clip.
    bool TryGetClip(const std::string& audioName, engine::AudioClip*& clip) const;
    // In list order.
    std::vector<std::string> GetAudioNames() const;

    // {"audioInfos": [{"audioName", "audioClip": clip name, "audioClips": [names]}]};
    // a clip name that no clip has is logged and left empty.
    void FromJson(const nlohmann::json& data) override;
};

// Every sound name of every audio list in the "AudioLists" folder, for
// editing tools: with more than one list each list's names come after a
// header line naming it; the whole result is sorted.
struct AudioListAttribute : EnumAttribute {
    static constexpr const char* Path = "AudioLists";
    static std::vector<std::string> ListForEnum();
};

}  // namespace kitchen
