#pragma once

#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/scriptable_object.h"
#include "engine/util/log.h"
#include "foundation/utilities/type_name.h"

namespace kitchen {

// Base of the settings assets. T is the concrete settings type
// (class GameSettings : public ScriptableSingleton<GameSettings>); its asset
// is assets/settings/<T's short name>.json.
template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    // T's name without namespaces: the asset's name.
    static const std::string& FileName() { return ShortTypeName<T>(); }

    // The loaded asset, or a default instance when there is none; never none.
    static T* Instance() {
        if (T* cached = cachedInstance.Get()) return cached;
        ForgetDefaultAtReset();
        T* instance = engine::Assets::Load<T>(FileName());
        if (!instance) {
            engine::Log::Warning("No instance of " + FileName() + " found, using default values");
            defaultInstance = std::make_unique<T>();
            defaultInstance->SetName(FileName());
            instance = defaultInstance.get();
        }
        cachedInstance = instance;
        static_cast<ScriptableSingleton*>(instance)->OnInstanceCreated();
        return instance;
    }

    // Loads the asset when nothing is cached (no default, no hook) and tells
    // whether an instance is cached now.
    static bool DoesInstanceExist() {
        if (!cachedInstance) {
            if (T* loaded = engine::Assets::Load<T>(FileName())) cachedInstance = loaded;
        }
        return static_cast<bool>(cachedInstance);
    }

protected:
    // Runs each time Instance fills the cache.
    virtual void OnInstanceCreated() {}

private:
    // The engine's reset drops the loaded asset but not a default this class
    // owns: without this, the next run would keep the default even where its
    // asset is there.
    static void ForgetDefaultAtReset() {
        static const bool hooked = [] {
            engine::Engine::AddResetHook([] {
                cachedInstance = nullptr;
                defaultInstance.reset();
            });
            return true;
        }();
        (void)hooked;
    }

    static inline engine::Ref<T> cachedInstance;
    // A default made for a missing asset lives for the run.
    static inline std::unique_ptr<T> defaultInstance;
};

}  // namespace kitchen
