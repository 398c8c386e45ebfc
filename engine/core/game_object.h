#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A scene object: a name, an active flag, a layer, a transform and the
// components added to it. Created into the active scene or under a parent;
// templates (registered assets) live outside every scene and never run.
class GameObject : public Object {
public:
    // Creates an active object at the root of the active scene, or under parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Direct children and parent, as objects.
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;

    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Scene* GetScene() const;
    // A template object (an asset): never active, never updated.
    bool IsTemplate() const;

    // Calls OnMessage on every component of this object.
    void SendMessage(std::string_view message);

    // The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Transform;
    friend class Assets;
    friend class SceneManager;
    friend struct CloneAccess;
    friend struct LifecycleAccess;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c, bool runLifecycle);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    // Keeps the scene and the lifecycle right after a re-parenting.
    void OnParentChanged(bool wasActive, Scene* previousScene);
    Component* FindComponent(const std::function<bool(Component*)>& match) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children take their root's
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    int layer_ = 0;
};

// Queues an object or component for destruction at the end of this frame
// (or after a delay in scaled seconds).
void Destroy(Object* object, float delaySeconds = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    if (ref) Destroy(static_cast<Object*>(ref.RawObject()), delaySeconds);
}
// Destroys at once, running the handlers now.
void DestroyImmediate(Object* object);

// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Clones a template or a live object. Authored fields are copied; handles to
// objects inside the copied hierarchy are pointed at the copies.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* original, const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/game_object_impl.h"
#include "engine/core/transform.h"
