/*
 * Turns an authored JSON table into sound records and picks a clip for a sound name. Loading
 * resolves the clip names up front through ResolveClip, so a later lookup only scans the records
 * and loads nothing. The same table feeds a name listing for editing tools, which finds the list
 * files on disk and loads them one by one.
 */
#include "foundation/audio/audio_list.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {
namespace {

engine::Ref<engine::AudioClip> ResolveClip(const std::string& listName, const std::string& clipName) {
    // An empty name is an ordinary absent clip and gives null without a warning; only a name that
    // fails to load is logged.
    if (clipName.empty()) return nullptr;
    engine::AudioClip* clip = engine::AudioClip::Load(clipName);
    if (!clip) engine::Log::Warning("AudioList " + listName + ": no clip named " + clipName);
    return clip;
}

}  // namespace

bool AudioList::TryGetClip(const std::string& audioName, engine::AudioClip*& clip) const {
    clip = nullptr;
    for (const AudioInfo& info : audioInfos) {
        if (info.audioName != audioName) continue;
        clip = info.audioClips.empty() ? info.audioClip.Get()
                                       : ArrayExtention::RandomObject(info.audioClips).Get();
        // The first record of the name ends the search even when it has no clip, so a later
        // duplicate is not tried.
        break;
    }
    return clip != nullptr;
}

std::vector<std::string> AudioList::GetAudioNames() const {
    std::vector<std::string> names;
    for (const AudioInfo& info : audioInfos) names.push_back(info.audioName);
    return names;
}

void AudioList::FromJson(const nlohmann::json& data) {
    // Records gather in a local vector: at() throws when "audioInfos" is missing, and the old
    // table then stays whole.
    std::vector<AudioInfo> infos;
    for (const auto& entry : data.at("audioInfos")) {
        AudioInfo info;
        info.audioName = entry.value("audioName", std::string());
        info.audioClip = ResolveClip(GetName(), entry.value("audioClip", std::string()));
        if (auto it = entry.find("audioClips"); it != entry.end())
            for (const auto& name : *it)
                info.audioClips.push_back(ResolveClip(GetName(), name.get<std::string>()));
        infos.push_back(std::move(info));
    }
    audioInfos = std::move(infos);
}

std::vector<std::string> AudioListAttribute::ListForEnum() {
    namespace fs = std::filesystem;
    std::vector<std::string> listNames;
    std::error_code error;
    const fs::path folder = fs::path(engine::Assets::Root()) / "settings" / Path;
    // With the error code, a missing folder gives an empty range instead of throwing. "Main.json"
    // becomes "Main" and is loaded below as "AudioLists/Main".
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            listNames.push_back(entry.path().stem().string());
    std::sort(listNames.begin(), listNames.end());

    std::vector<std::string> result;
    for (const std::string& name : listNames) {
        AudioList* list = engine::Assets::LoadSettings<AudioList>(std::string(Path) + "/" + name);
        if (!list) continue;
        if (listNames.size() > 1) result.push_back("---------- " + name + " ----------");
        for (const std::string& sound : list->GetAudioNames()) result.push_back(sound);
    }
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace kitchen
