#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "foundation/utilities/type_name.h"

namespace kitchen::InternalSingleton {

// Per-type bookkeeping of the scene singletons: which object of T is the
// registered one, how many objects of T are awake, and whether the last one
// has gone (after which T is never brought back for the rest of the run).
template <class T>
class SingletonRegistry {
public:
    SingletonRegistry() = delete;

    // The root under which missing singletons are created; found by name or
    // created (kept across scene loads) when absent.
    static engine::Transform* AutocreateRoot() {
        if (engine::Transform* cached = autoCreateRoot.Get()) return cached;
        engine::GameObject* root = engine::GameObject::Find(autocreateRooName);
        if (!root) {
            root = engine::GameObject::Create(autocreateRooName);
            engine::DontDestroyOnLoad(root);
        }
        autoCreateRoot = root->GetTransform();
        return autoCreateRoot.Get();
    }

    static void InternalAwake(T* instance) {
        EnsureResetHook();
        ++globalInstanceCount;
        if (globalInstanceCount > 1) {
            engine::Log::Warning("More than one awake of SceneSingleton " + ShortTypeName<T>());
            return;
        }
        instanceT = instance;
    }

    static void InternalDestroy() {
        if (globalInstanceCount <= 0) {
            engine::Log::Warning("More than one destroy of SceneSingleton " + ShortTypeName<T>());
            return;
        }
        --globalInstanceCount;
        if (globalInstanceCount == 0) {
            destroySingletonCalled = true;
            instanceT = nullptr;
        }
    }

    static T* GetSingleton(bool autoCreate) {
        EnsureResetHook();
        if (T* alive = instanceT.Get()) return alive;
        T* result = nullptr;
        if (autoCreate && !destroySingletonCalled) {
            const std::string& name = ShortTypeName<T>();
            engine::GameObject* go = engine::GameObject::Create(name);
            go->AddComponent<T>();
            go->GetTransform()->SetParent(AutocreateRoot());
            engine::Log::Warning("Create singleton : " + name);
            result = go->GetComponent<T>();
            if (!result) engine::Log::Error("Auto created object does not have component " + name);
        }
        instanceT = result;
        return result;
    }

private:
    // An engine reset starts a new run: the registry forgets the old one.
    static void EnsureResetHook() {
        static const bool registered = [] {
            engine::Engine::AddResetHook([] {
                instanceT = nullptr;
                globalInstanceCount = 0;
                destroySingletonCalled = false;
                autoCreateRoot = nullptr;
            });
            return true;
        }();
        (void)registered;
    }

    static inline engine::Ref<T> instanceT;
    static inline const std::type_info* typeT = &typeid(T);
    static inline int32_t globalInstanceCount = 0;
    static inline bool destroySingletonCalled = false;
    static constexpr const char* autocreateRooName = "AutoSingletons";
    static inline engine::Ref<engine::Transform> autoCreateRoot;
};

}  // namespace kitchen::InternalSingleton
