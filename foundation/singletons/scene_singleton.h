#pragma once

#include <type_traits>

#include "engine/core/component.h"
#include "foundation/singletons/singleton_registry.h"

namespace kitchen {

class ISceneSingleton {
public:
    virtual ~ISceneSingleton() = default;
    virtual bool IsSingletonObject() const = 0;
};

// Base of the managers that live on a scene object. T is the concrete
// manager (class AudioManagerPro : public SceneSingleton<AudioManagerPro>).
// Overrides of Awake and OnDestroy must call these first.
template <class T>
class SceneSingleton : public engine::Component, public ISceneSingleton {
public:
    // The registered object, created under "AutoSingletons" when there is
    // none yet; none once the last object of T has been destroyed.
    static T* Instance() { return InternalSingleton::SingletonRegistry<T>::GetSingleton(true); }
    // The registered object or none; never creates. Use it from code that can
    // run at teardown.
    static T* InstanceIfExist() { return InternalSingleton::SingletonRegistry<T>::GetSingleton(false); }

    bool IsSingletonObject() const override { return true; }

protected:
    void Awake() override {
        static_assert(std::is_base_of_v<SceneSingleton<T>, T>, "T derives from SceneSingleton<T>");
        if (IsSingletonObject()) InternalSingleton::SingletonRegistry<T>::InternalAwake(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (IsSingletonObject()) InternalSingleton::SingletonRegistry<T>::InternalDestroy();
    }
};

}  // namespace kitchen
