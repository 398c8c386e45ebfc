#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/pools/pool.h"
#include "foundation/pools/template_pool.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen::OstrelPoolManager {

// The scene singleton that keeps the pools: template pools by identifier (as
// components on its own object) and plain-object pools by type. The first
// caller of an identifier fixes that pool's templates and settings.
class PoolManager : public SceneSingleton<PoolManager> {
public:
    // A lookup of an identifier that no pool has creates the pool.
    bool autoCreatePools = true;

    bool AutoCreatePools() const { return autoCreatePools; }
    void SetAutoCreatePools(bool value) { autoCreatePools = value; }
    const PoolSettings& DefaultSettings() const { return defaultSettings; }
    // Validated as it is stored.
    void SetDefaultSettings(const PoolSettings& value) { defaultSettings = value; }
    bool IsInitialized() const { return isInitialized; }
    // Template pools in registration order.
    const std::vector<std::pair<std::string, engine::Ref<IPool>>>& PoolsMap() const { return _poolsMap; }
    const std::vector<std::pair<std::type_index, std::shared_ptr<IPool>>>& TypePoolsMap() const {
        return _typePoolsMap;
    }
    // Template pools plus type pools.
    int Count() const { return static_cast<int>(_poolsMap.size() + _typePoolsMap.size()); }

    // Registers every pool component of this object again, each under an
    // identifier no other has.
    void Initialize();
    // ident when no template pool has it, else ident followed by 1, 2, 3...,
    // the first that is free.
    std::string GetUniqueIdentifier(const std::string& ident) const;
    bool HasTemplatePool(const std::string& identifier);
    // The pool under identifier; when there is none, a new one with these
    // templates and the default settings, or none when pools are not created
    // on demand (or the identifier belongs to a pool of another kind,
    // which is logged).
    TemplatePool* GetTemplatePool(const std::string& identifier,
                                  const std::vector<engine::GameObject*>& templates);
    // The pool already under name (settings and templates then ignored), or a
    // new pool with a copy of settings (none: of the default settings).
    TemplatePool* CreateTemplatePool(const std::string& name, const PoolSettings* settings,
                                     const std::vector<engine::GameObject*>& templates);
    // Template pools whose identifier begins with the text, in registration
    // order.
    std::vector<IPool*> FindPools(const std::string& identifierStartsWith) const;
    void DeletePools(const std::string& startsWith);
    // Destroys a template pool's component and forgets its identifier; the
    // clones it held stay where they are.
    void DeletePool(IPool* pool);

    template <class T>
    std::shared_ptr<Pool<T>> GetTypePool() {
        for (const auto& [type, pool] : _typePoolsMap)
            if (type == std::type_index(typeid(T))) return std::static_pointer_cast<Pool<T>>(pool);
        return autoCreatePools ? CreateTypePool<T>(nullptr) : nullptr;
    }
    template <class T>
    std::shared_ptr<Pool<T>> CreateTypePool(const PoolSettings* settings) {
        for (const auto& [type, pool] : _typePoolsMap)
            if (type == std::type_index(typeid(T))) return std::static_pointer_cast<Pool<T>>(pool);
        auto pool = Pool<T>::Create(settings ? settings : &defaultSettings);
        _typePoolsMap.emplace_back(std::type_index(typeid(T)), pool);
        return pool;
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<IPool> Find(const std::string& identifier) const;
    void Register(const std::string& identifier, IPool* pool);

    PoolSettings defaultSettings;
    std::vector<std::pair<std::string, engine::Ref<IPool>>> _poolsMap;
    std::vector<std::pair<std::type_index, std::shared_ptr<IPool>>> _typePoolsMap;
    // Snapshot of the type pools trimmed each frame.
    std::vector<std::shared_ptr<IPool>> _pools;
    bool isInitialized = false;
};

}  // namespace kitchen::OstrelPoolManager
