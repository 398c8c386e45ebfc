/*
 * Holds the active and persistent scenes and replaces the active one, either directly or through
 * queued loads that Tick advances. LoadScene does the swap in both cases: it destroys the old
 * roots, installs an empty scene, then runs the registered builder. Replaced scenes move to a list
 * that FreeUnreachable prunes once no object points at them.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"

namespace engine {
namespace {
struct SceneState {
    std::map<std::string, std::function<void()>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<std::unique_ptr<Scene>> unloaded;  // until no object names them
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    float progressPerFrame = 0.3f;
};
SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Destroyed objects stay listed until their memory goes, so an expired life token rules them
    // out.
    for (auto& o : Engine::AllObjects())
        if (o && !o->LifeToken().expired() && !o->GetTransform()->GetParent() && o->GetScene() == this)
            roots.push_back(o.get());
    return roots;
}

void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
    S().builders[name] = std::move(build);
}
bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) != 0; }

Scene* SceneManager::GetActiveScene() { return S().active.get(); }
Scene* SceneManager::PersistentScene() { return S().persistent.get(); }
void SceneManager::SetLoadProgressPerFrame(float step) {
    // A step of zero or less is ignored, as progress would never reach 0.9.
    if (step > 0.0f) S().progressPerFrame = step;
}

void SceneManager::LoadScene(const std::string& name) {
    auto& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    Scene* old = s.active.get();
    for (GameObject* root : old->GetRootGameObjects()) Engine::DestroyNow(root);
    old->loaded_ = false;
    // The old scene is parked, not deleted, because its destroyed objects still point at it. The
    // new one is installed before the builder runs, so GetActiveScene already returns it there.
    s.unloaded.push_back(std::move(s.active));
    s.active = std::make_unique<Scene>(name);
    FreeUnreachable();
    // Copied so that a builder which registers its own name again doesn't replace the function
    // being run.
    auto build = it->second;
    build();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        // An unknown name gives an operation that is already done and never queued, so Tick won't
        // call its completed callback.
        op->done_ = true;
        return op;
    }
    S().loads.push_back(op);
    return op;
}

size_t SceneManager::SceneCount() { return 2 + S().unloaded.size(); }

// Objects destroyed in a frame still name their scene until their memory goes
// at the frame's end, so a scene read from one stays valid as long as it does.
void SceneManager::FreeUnreachable() {
    auto& s = S();
    if (s.unloaded.empty()) return;
    std::set<const Scene*> named;
    for (auto& o : Engine::AllObjects())
        if (o && o->scene_) named.insert(o->scene_);
    // Compares addresses only; a scene stays while even one destroyed object names it.
    std::erase_if(s.unloaded, [&](const std::unique_ptr<Scene>& scene) { return !named.count(scene.get()); });
}

void SceneManager::Tick() {
    auto& s = S();
    FreeUnreachable();
    if (s.loads.empty()) return;
    // Iterates over a copy, since a builder or callback may queue further loads; those start with
    // the next Tick.
    auto loads = s.loads;
    for (auto& op : loads) {
        if (op->done_) continue;
        if (op->progress_ < 0.9f) {
            // With the default step of 0.3, three ticks give 0.3, 0.6 and 0.9, and the fourth
            // activates the scene if allowed.
            op->progress_ = std::min(0.9f, op->progress_ + s.progressPerFrame);
            continue;
        }
        if (!op->allowSceneActivation_) continue;
        LoadScene(op->sceneName_);
        // Set after the build but before the callback, which therefore sees a finished operation.
        op->progress_ = 1.0f;
        op->done_ = true;
        if (op->completed) op->completed();
    }
    s.loads.erase(std::remove_if(s.loads.begin(), s.loads.end(),
                                 [](const std::shared_ptr<AsyncOperation>& o) { return o->done_; }),
                  s.loads.end());
}

void SceneManager::ResetAll() {
    auto& s = S();
    s.loads.clear();
    // Registered builders stay: they are code, not state.
    s.unloaded.push_back(std::move(s.active));
    // Objects may still name either scene, so both are parked like a replaced one.
    s.unloaded.push_back(std::move(s.persistent));
    s.active = std::make_unique<Scene>("Untitled");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    FreeUnreachable();
}

}  // namespace engine
