/*
 * Keeps a registry of named pools that live as components on the manager's own game object, and
 * separately trims the type pools on each update. The registry is filled on demand: lookups,
 * creation and Update run Initialize first when the flag is down, and disabling lowers it.
 * FindPools and the delete calls do not do this, so they see only what is already registered.
 */
#include "foundation/pools/pool_manager.h"

#include <algorithm>

#include "engine/util/log.h"

namespace kitchen::OstrelPoolManager {

engine::Ref<IPool> PoolManager::Find(const std::string& identifier) const {
    for (const auto& [id, pool] : _poolsMap)
        if (id == identifier) return pool;
    return nullptr;
}

// Replaces the entry of a known name instead of adding a second, so a name has at most one entry.
void PoolManager::Register(const std::string& identifier, IPool* pool) {
    for (auto& entry : _poolsMap)
        if (entry.first == identifier) {
            entry.second = pool;
            return;
        }
    _poolsMap.emplace_back(identifier, pool);
}

// The map is cleared first; otherwise a rescan would find each pool's own old entry and rename the
// pool.
void PoolManager::Initialize() {
    _poolsMap.clear();
    for (const auto& c : GetGameObject()->Components()) {
        if (c->IsDestroyRequested()) continue;
        auto* pool = dynamic_cast<IPool*>(c.get());
        if (!pool) continue;
        pool->SetIdentifier(GetUniqueIdentifier(pool->Identifier()));
        Register(pool->Identifier(), pool);
    }
    isInitialized = true;
}

// With "Enemy" and "Enemy1" taken, "Enemy" becomes "Enemy2"; a free name is returned unchanged.
std::string PoolManager::GetUniqueIdentifier(const std::string& ident) const {
    if (!Find(ident)) return ident;
    for (int i = 1;; ++i) {
        std::string candidate = ident + std::to_string(i);
        if (!Find(candidate)) return candidate;
    }
}

bool PoolManager::HasTemplatePool(const std::string& identifier) {
    if (!isInitialized) Initialize();
    return static_cast<bool>(Find(identifier));
}

// For a name already registered the templates are ignored and the existing pool is returned. Null
// means that the name belongs to another kind of pool, or that it is unknown and autoCreatePools
// is off.
TemplatePool* PoolManager::GetTemplatePool(const std::string& identifier,
                                           const std::vector<engine::GameObject*>& templates) {
    if (!isInitialized) Initialize();
    if (engine::Ref<IPool> found = Find(identifier)) {
        auto* pool = dynamic_cast<TemplatePool*>(found.Get());
        if (!pool) engine::Log::Error("Pool " + identifier + " is not a template pool");
        return pool;
    }
    if (!autoCreatePools) return nullptr;
    return CreateTemplatePool(identifier, nullptr, templates);
}

TemplatePool* PoolManager::CreateTemplatePool(const std::string& name, const PoolSettings* settings,
                                              const std::vector<engine::GameObject*>& templates) {
    if (!isInitialized) Initialize();
    // An existing pool keeps its own settings and templates; those passed in count only for a new
    // one.
    if (engine::Ref<IPool> found = Find(name)) {
        auto* existing = dynamic_cast<TemplatePool*>(found.Get());
        if (!existing) engine::Log::Error("Pool " + name + " is not a template pool");
        return existing;
    }
    auto* pool = GetGameObject()->AddComponent<TemplatePool>();
    pool->Initialize(name, settings ? *settings : defaultSettings, templates);
    Register(name, pool);
    return pool;
}

// Prefix match, so an empty prefix selects every registered pool.
std::vector<IPool*> PoolManager::FindPools(const std::string& identifierStartsWith) const {
    std::vector<IPool*> found;
    for (const auto& [id, pool] : _poolsMap)
        if (pool && id.starts_with(identifierStartsWith)) found.push_back(pool.Get());
    return found;
}

// Works on the list returned by FindPools, because DeletePool erases from the map and would upset
// a loop running over it.
void PoolManager::DeletePools(const std::string& startsWith) {
    std::vector<IPool*> pools = FindPools(startsWith);
    for (auto it = pools.rbegin(); it != pools.rend(); ++it) DeletePool(*it);
}

void PoolManager::DeletePool(IPool* pool) {
    if (!pool) return;
    // Copied, since Identifier returns a reference and the name is still needed after the pool is
    // told to be destroyed.
    const std::string identifier = pool->Identifier();
    if (auto* templatePool = dynamic_cast<TemplatePool*>(pool)) engine::Destroy(templatePool);
    std::erase_if(_poolsMap, [&](const auto& entry) { return entry.first == identifier; });
}

void PoolManager::Update() {
    if (!isInitialized) Initialize();
    // _pools is a flat list of the type pools, refilled when its size differs from the map's, so
    // that most updates only walk it.
    if (_pools.size() != _typePoolsMap.size()) {
        _pools.clear();
        for (const auto& entry : _typePoolsMap) _pools.push_back(entry.second);
    }
    for (const auto& pool : _pools) pool->Trim();
}

// Makes the next lookup or update rescan the components.
void PoolManager::OnDisable() {
    isInitialized = false;
}

}  // namespace kitchen::OstrelPoolManager
