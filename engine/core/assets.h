#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"

namespace engine {

// Assets loadable by path: templates built by code (content/), settings
// assets read from assets/settings/<TypeName>.json, and other objects
// registered by code (clips, sprites, meshes).
class Assets {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    // Registers the code that builds the template at this path; the template
    // is built on first load.
    static void RegisterTemplate(const std::string& path, TemplateBuilder build);
    static bool HasTemplate(const std::string& path);
    // Registers a ready object under a path; the asset store owns it.
    static Object* RegisterAsset(const std::string& path, std::unique_ptr<Object> asset);

    // Loads synchronously; none when nothing is found at the path.
    static Object* Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path);
    // Completes on a later frame, also when nothing is found (with none).
    static void LoadAsync(const std::string& path, std::function<void(Object*)> done);
    // Releases a loaded asset; a template is rebuilt on its next load.
    static void Unload(Object* asset);

    // The settings asset of a type by its short name, or none when absent
    // or malformed (with a warning).
    template <class T>
    static T* LoadSettings(const std::string& typeName);

    // Folder of authored assets (assets/); $KITCHEN_ASSETS overrides it.
    static std::string Root();
    static void SetRoot(const std::string& root);
    // Reads a text file below the assets root; false when absent. A file that
    // is there but refused (not a regular file, larger than kMaxReadFileBytes,
    // unreadable) is also false: the reason goes to *refused when given (the
    // caller logs it), else to a warning naming the file. out changes only on
    // success.
    static bool ReadText(const std::string& relativePath, std::string& out, std::string* refused = nullptr);

    // Frame pump hooks.
    static void Tick(const FrameTimes& now);
    static void ResetAll();

private:
    static Object* Find(const std::string& path);
    static bool ReadSettingsJson(const std::string& typeName, nlohmann::json& out);
};

template <class T>
T* Assets::Load(const std::string& path) {
    if constexpr (std::is_base_of_v<ScriptableObject, T>) {
        if (auto* found = dynamic_cast<T*>(Find(path))) return found;
        return LoadSettings<T>(path);
    } else {
        Object* o = Load(path);
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
        }
        return nullptr;
    }
}

template <class T>
T* Assets::LoadSettings(const std::string& typeName) {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "settings derive from engine::ScriptableObject");
    if (auto* found = dynamic_cast<T*>(Find(typeName))) return found;
    nlohmann::json data;
    if (!ReadSettingsJson(typeName, data)) return nullptr;
    auto asset = std::make_unique<T>();
    asset->SetName(typeName);
    try {
        asset->FromJson(data);
    } catch (const std::exception& e) {
        Log::Warning("Settings asset " + typeName + " is malformed: " + e.what());
        return nullptr;
    }
    return static_cast<T*>(RegisterAsset(typeName, std::move(asset)));
}

}  // namespace engine
