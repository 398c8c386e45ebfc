#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/pools/pool_interfaces.h"

namespace kitchen::OstrelPoolManager {

class PoolManager;
class TemplatePool;

// Sends a pool message ("OnAfterPop", "OnBeforePush") to every component of
// the object: IPoolable components get the call of that name, the others
// the engine's named message.
void SendPoolMessage(engine::GameObject* gameObject, std::string_view message);

// Keeps idle clones of its templates as inactive children of the pool
// manager's object, hands them out and takes them back, and every frame
// slowly creates or destroys idle clones to keep their number between the
// minimum and the threshold.
class TemplatePool : public engine::Component, public IPool {
public:
    std::string identifier;
    // Each new clone copies one of them, picked at random.
    std::vector<engine::Ref<engine::GameObject>> templates;

    const std::string& Identifier() const override { return identifier; }
    void SetIdentifier(const std::string& value) override {
        if (value != identifier) identifier = value;
    }
    const std::vector<engine::Ref<engine::GameObject>>& Templates() const { return templates; }
    const PoolSettings& Settings() const override { return settings; }
    // Validated as it is stored.
    void SetSettings(const PoolSettings& value) { settings = value; }
    PoolManager* Manager();
    int Count() const override;

    void Initialize(const std::string& ident, const PoolSettings& poolSettings,
                    const std::vector<engine::GameObject*>& poolTemplates);

    // The oldest idle clone, else a new clone unless the settings forbid it,
    // else none. Placed under parent (none: the scene root) keeping its
    // world placement, and activated.
    engine::GameObject* Pop(engine::Transform* parent = nullptr);
    // Takes a clone back (newest last). A clone that is already idle here is
    // ignored with a warning.
    virtual void Push(engine::GameObject* gameObject);

    void Reset() override;
    void Clear() override;
    void Trim() override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* CreateClone();
    void DestroyOldest();
    void DropGone();
    void Log(const std::string& message) const;

    PoolSettings settings;
    // Idle clones, oldest first.
    std::vector<engine::Ref<engine::GameObject>> _objects;
    double _lastTime = 0.0;
    double _deltaTime = 0.0;
    engine::Ref<PoolManager> _cachedManager;
};

// Added to every clone: gives it back to the pool that made it.
class TemplatePoolableObject : public engine::Component,
                               public IPoolable,
                               public IPoolableComponent,
                               public IConcretePoolableComponent<TemplatePool> {
public:
    void Initialize(TemplatePool* pool) override { _cachedPool = pool; }
    // Into the pool that made it, while that pool exists; otherwise nothing
    // happens (the object is not destroyed either).
    void ReturnToPool() override;
    void OnBeforePush() override {}
    void OnAfterPop() override {}

    TemplatePool* CachedPool() const { return _cachedPool.Get(); }

private:
    engine::Ref<TemplatePool> _cachedPool;
};

}  // namespace kitchen::OstrelPoolManager
