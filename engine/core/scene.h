#pragma once

#include <functional>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the root objects created while it was active.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& GetName() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool IsLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Engine;
    std::string name_;
    bool loaded_ = true;
};

// Progress of an asynchronous scene load. Progress rises over frames and
// stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when the scene has been activated.
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

// Scenes are registered by name with code that builds their root objects.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, std::function<void()> build);
    static bool HasScene(const std::string& name);
    // Replaces the active scene at once: every root not kept across loads is
    // destroyed, then the new scene is built.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    // The scene holding objects kept across loads.
    static Scene* PersistentScene();
    // Share of progress an asynchronous load gains per frame.
    static void SetLoadProgressPerFrame(float step);
    // Scenes in memory: the active and persistent ones, and unloaded ones
    // that an object still names (freed at the next frame once none does).
    static size_t SceneCount();

    // Frame pump hooks.
    static void Tick();
    static void ResetAll();

private:
    static void FreeUnreachable();
};

}  // namespace engine
