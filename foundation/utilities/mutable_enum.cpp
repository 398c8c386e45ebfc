#include "foundation/utilities/mutable_enum.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/assets.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace kitchen {

std::unique_ptr<std::map<std::string, std::unique_ptr<MutableEnum>, std::less<>>> MutableEnum::enums;

void MutableEnum::FromJson(const nlohmann::json& data) {
    if (auto it = data.find("elements"); it != data.end()) elements = it->get<std::vector<std::string>>();
}

bool MutableEnum::LoadAll() {
    namespace fs = std::filesystem;
    enums = std::make_unique<std::map<std::string, std::unique_ptr<MutableEnum>, std::less<>>>();
    const fs::path root = engine::Assets::Root();
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.size() > FileSuffix.size() && name.ends_with(FileSuffix))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    bool ok = true;
    for (const fs::path& file : files) {
        const std::string fileName = file.filename().string();
        const std::string assetName = fileName.substr(0, fileName.size() - FileSuffix.size());
        std::string text;
        if (!engine::Assets::ReadText(fs::relative(file, root).string(), text)) continue;
        engine::json::Value data;
        auto asset = std::make_unique<MutableEnum>();
        asset->SetName(assetName);
        try {
            std::string error;
            if (!engine::json::Parse(text, data, &error)) throw std::runtime_error("not valid JSON (" + error + ")");
            asset->FromJson(data);
        } catch (const std::exception& e) {
            engine::Log::Warning("MutableEnum asset " + file.string() + " is malformed: " + e.what());
            continue;
        }
        if (enums->contains(assetName)) {
            engine::Log::Error("Two MutableEnum assets are named " + assetName);
            ok = false;
            continue;
        }
        enums->emplace(assetName, std::move(asset));
    }
    return ok;
}

bool MutableEnum::TryGetMutableEnum(std::string_view name, const MutableEnum*& list) {
    if (!enums && !LoadAll()) return false;
    auto it = enums->find(name);
    if (it == enums->end()) return false;
    list = it->second.get();
    return true;
}

void MutableEnumAttribute::Load() {
    if (isLoaded) return;
    isLoaded = true;
    const MutableEnum* found = nullptr;
    if (MutableEnum::TryGetMutableEnum(resourceName, found)) currentMutableEnum = found;
}

}  // namespace kitchen
