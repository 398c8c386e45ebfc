/*
 * Resolves a path to an object: a registered asset first, then a template already built, then a
 * builder run on the spot. One shared AssetState holds all of it. LoadAsync queues requests that
 * Tick later passes to the same Load, and ResetAll drops assets, templates and the queue but keeps
 * the builders and the root.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"

#ifndef KITCHEN_ASSETS_DIR
#define KITCHEN_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
struct PendingLoad {
    std::string path;
    std::function<void(Object*)> done;
    int64_t frame;
};
struct AssetState {
    std::map<std::string, Assets::TemplateBuilder> builders;
    std::map<std::string, Ref<GameObject>> templates;
    std::map<std::string, std::unique_ptr<Object>> assets;
    std::vector<PendingLoad> pending;
    std::string root;
};
AssetState& A() {
    // Never destroyed: an asset's destructor may reach other statics, which the end of the process may
    // already have destroyed. Assets go at a reset; at exit the process takes their memory with it.
    static AssetState* s = new AssetState;
    return *s;
}
}  // namespace

std::string Assets::Root() {
    auto& s = A();
    // Looked up once and then cached; an empty variable counts as unset. SetRoot with an empty
    // string makes the next call look it up again.
    if (s.root.empty()) {
        const char* env = std::getenv("KITCHEN_ASSETS");
        s.root = env && *env ? env : KITCHEN_ASSETS_DIR;
    }
    return s.root;
}
void Assets::SetRoot(const std::string& root) { A().root = root; }

bool Assets::ReadText(const std::string& relativePath, std::string& out, std::string* refused) {
    const std::string path = Root() + "/" + relativePath;
    std::string reason;
    const FileRead read = ReadFile(path, out, &reason);
    // An absent file returns false without a word; only a refused one carries a reason to report.
    if (read != FileRead::Refused) return read == FileRead::Read;
    if (refused)
        *refused = reason;
    else
        Log::Warning("Asset file " + path + " was not read (" + reason + ")");
    return false;
}

void Assets::RegisterTemplate(const std::string& path, TemplateBuilder build) {
    auto& s = A();
    s.builders[path] = std::move(build);
    // Drops the template the earlier builder made; Find would otherwise keep returning it and the
    // new builder would not run.
    if (auto it = s.templates.find(path); it != s.templates.end()) {
        if (it->second) DestroyImmediate(it->second.Get());
        s.templates.erase(it);
    }
}
bool Assets::HasTemplate(const std::string& path) { return A().builders.count(path) != 0; }

Object* Assets::RegisterAsset(const std::string& path, std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    // Registering over a used path destroys the asset held there, so raw pointers to it must not
    // be used afterwards.
    A().assets[path] = std::move(asset);
    return raw;
}

Object* Assets::Find(const std::string& path) {
    auto& s = A();
    // An entry whose life token has expired counts as absent even though the map still holds it,
    // and the search goes on to the templates.
    if (auto it = s.assets.find(path); it != s.assets.end() && it->second && !it->second->LifeToken().expired())
        return it->second.get();
    if (auto it = s.templates.find(path); it != s.templates.end() && it->second) return it->second.Get();
    return nullptr;
}

Object* Assets::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    if (Object* found = Find(path)) return found;
    auto& s = A();
    auto it = s.builders.find(path);
    if (it == s.builders.end()) return nullptr;
    // A template lives outside every scene and never runs.
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* root = owned.get();
    root->isTemplate_ = true;
    // The object is named after the last path segment: "Props/Chair" gives "Chair", and a path
    // without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    root->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    Engine::AdoptObject(std::move(owned));
    root->AddComponent<Transform>();
    // Copied so that the running builder stays intact if it registers another one for the same
    // path.
    auto build = it->second;
    build(*root);
    s.templates[path] = Ref<GameObject>(root);
    return root;
}

void Assets::LoadAsync(const std::string& path, std::function<void(Object*)> done) {
    A().pending.push_back({path, std::move(done), Time::FrameCount()});
}

void Assets::Unload(Object* asset) {
    if (!asset) return;
    auto& s = A();
    for (auto it = s.templates.begin(); it != s.templates.end(); ++it)
        if (it->second.Get() == asset) {
            // The map holds only a Ref to a template, so it is destroyed explicitly. An asset is
            // owned by its map and goes with the erase below.
            DestroyImmediate(asset);
            s.templates.erase(it);
            return;
        }
    for (auto it = s.assets.begin(); it != s.assets.end(); ++it)
        if (it->second.get() == asset) {
            s.assets.erase(it);
            return;
        }
}

bool Assets::ReadSettingsJson(const std::string& typeName, nlohmann::json& out) {
    std::string text;
    if (!ReadText("settings/" + typeName + ".json", text)) return false;
    std::string error;
    if (!json::Parse(text, out, &error)) {
        Log::Warning("Settings asset " + typeName + " is not valid JSON (" + error + ")");
        return false;
    }
    return true;
}

void Assets::Tick(const FrameTimes& now) {
    auto& s = A();
    if (s.pending.empty()) return;
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> later;
    // The strict comparison makes a request wait for a later frame: one queued in frame 7 is due
    // from frame 8.
    for (auto& p : s.pending) (p.frame < now.frame ? due : later).push_back(std::move(p));
    // The queue is settled before any callback runs, so a callback that calls LoadAsync adds to it
    // without disturbing the loop over due.
    s.pending = std::move(later);
    for (auto& p : due) {
        Object* o = Load(p.path);
        if (p.done) p.done(o);
    }
}

void Assets::ResetAll() {
    auto& s = A();
    s.templates.clear();
    s.assets.clear();
    s.pending.clear();
    // Registered builders stay: they are code, not state.
}

}  // namespace engine
