/*
 * Cycles clones between an idle queue and the game: Pop takes from the front, Push appends at the
 * back. Trim runs every frame and turns elapsed pool time into steps, each creating or destroying
 * one idle clone. Clones that are out are not tracked here; their way back is the
 * TemplatePoolableObject each one carries. Queue entries can lose their object at any time, so
 * Pop, Push, Reset and Trim first drop the dead ones.
 */
#include "foundation/pools/template_pool.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/pools/pool.h"
#include "foundation/pools/pool_manager.h"

namespace kitchen::OstrelPoolManager {

void SendPoolMessage(engine::GameObject* gameObject, std::string_view message) {
    if (!gameObject) return;
    // The references are gathered first because a handler may add or destroy components while
    // messages go out; a component gone or marked for destruction by its turn is skipped.
    std::vector<engine::Ref<engine::Component>> components;
    for (const auto& c : gameObject->Components()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        engine::Component* c = ref.Get();
        if (!c || c->IsDestroyRequested()) continue;
        if (auto* poolable = dynamic_cast<IPoolable*>(c)) {
            if (message == "OnAfterPop")
                poolable->OnAfterPop();
            else if (message == "OnBeforePush")
                poolable->OnBeforePush();
            else
                c->OnMessage(message);
        } else {
            c->OnMessage(message);
        }
    }
}

PoolManager* TemplatePool::Manager() {
    if (!_cachedManager) _cachedManager = GetComponent<PoolManager>();
    return _cachedManager.Get();
}

// Counts idle clones only, leaving out those marked for destruction even though their references
// still resolve.
int TemplatePool::Count() const {
    return static_cast<int>(std::count_if(
        _objects.begin(), _objects.end(),
        [](const engine::Ref<engine::GameObject>& o) { return o && !o->IsDestroyRequested(); }));
}

void TemplatePool::Initialize(const std::string& ident, const PoolSettings& poolSettings,
                              const std::vector<engine::GameObject*>& poolTemplates) {
    identifier = ident;
    settings = poolSettings;
    templates.assign(poolTemplates.begin(), poolTemplates.end());
    // A random phase, so pools made together do not trim in the same frame.
    _lastTime = detail::PoolClock() + engine::Random::Range(0.0f, settings.speed);
    if (settings.prewarm) Reset();
}

void TemplatePool::Start() {
    // Matters for a pool whose settings were in place without Initialize; after a prewarm there,
    // the count is normally in range already and nothing changes.
    if (settings.prewarm) Reset();
}

void TemplatePool::Update() {
    Trim();
}

void TemplatePool::Log(const std::string& message) const {
    detail::PoolLog(settings._debug, identifier, Count(), message);
}

void TemplatePool::DropGone() {
    std::erase_if(_objects,
                  [](const engine::Ref<engine::GameObject>& o) { return !o || o->IsDestroyRequested(); });
}

// Gives null when there are no templates or the picked one is gone, so callers check before using
// it. The clone is not queued here: Pop hands it straight out, while Reset and Trim add it to
// _objects.
engine::GameObject* TemplatePool::CreateClone() {
    if (templates.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(templates.size()));
    const engine::GameObject* source = templates[static_cast<size_t>(index)].Get();
    if (!source) return nullptr;
    engine::GameObject* clone = engine::Instantiate(source, GetTransform(), true);
    if (!clone) return nullptr;
    // A template may already carry the component; it is then reused and bound to this pool, so
    // ReturnToPool leads back here.
    auto* poolable = clone->GetComponent<TemplatePoolableObject>();
    if (!poolable) poolable = clone->AddComponent<TemplatePoolableObject>();
    poolable->Initialize(this);
    clone->SetName(source->GetName());
    if (settings.autoEnableDisable) clone->SetActive(false);
    return clone;
}

void TemplatePool::DestroyOldest() {
    // Needs a non-empty _objects, since front() on an empty vector is undefined. Callers ensure it
    // by checking that Count() exceeds the threshold, which is never below 0.
    engine::GameObject* oldest = _objects.front().Get();
    _objects.erase(_objects.begin());
    if (oldest) engine::Destroy(oldest);
}

engine::GameObject* TemplatePool::Pop(engine::Transform* parent) {
    DropGone();
    engine::GameObject* item = nullptr;
    if (!_objects.empty()) {
        // The entry leaves the queue before OnAfterPop is sent, so a handler that returns the
        // clone at once is not turned away as a duplicate.
        item = _objects.front().Get();
        _objects.erase(_objects.begin());
    } else if (settings.autoCreate) {
        Log("Auto create item");
        item = CreateClone();
    }
    if (item) {
        // Parent and activation come before the message, so OnAfterPop handlers already see the
        // clone in its new place.
        item->GetTransform()->SetParent(parent, true);
        if (settings.autoEnableDisable) item->SetActive(true);
        SendPoolMessage(item, "OnAfterPop");
        Log("Pop " + item->GetName());
    }
    return item;
}

void TemplatePool::Push(engine::GameObject* gameObject) {
    Log("Push " + (gameObject ? gameObject->GetName() : std::string("null")));
    if (!gameObject || gameObject->IsDestroyRequested()) return;
    DropGone();
    // A second entry for one clone would let two Pops hand the same object to two users.
    if (std::any_of(_objects.begin(), _objects.end(), [gameObject](const engine::Ref<engine::GameObject>& o) {
            return o.Get() == gameObject;
        })) {
        detail::PoolWarning(identifier, Count(),
                            "Push ignored: " + gameObject->GetName() + " is already in the pool");
        return;
    }
    // Sent before the clone is queued, moved or deactivated, so handlers can still clean up in the
    // state it was used in.
    SendPoolMessage(gameObject, "OnBeforePush");
    _objects.emplace_back(gameObject);
    gameObject->GetTransform()->SetParent(GetTransform(), true);
    if (settings.autoEnableDisable) gameObject->SetActive(false);
}

void TemplatePool::Reset() {
    DropGone();
    // Since threshold is at least minItems, the shrinking loop never undoes the growing one. With
    // minItems 3 and threshold 5, 1 idle clone becomes 3, 8 become 5, and 4 stay 4.
    while (Count() < settings.minItems) {
        engine::GameObject* clone = CreateClone();
        if (!clone) break;  // no template to make one from
        _objects.emplace_back(clone);
    }
    while (Count() > settings.threshold) DestroyOldest();
    Log("Prewarm/Reset");
}

void TemplatePool::Clear() {
    Log("Clear");
    // Only idle clones are destroyed; those handed out live on and can still be pushed back later.
    for (const auto& o : _objects)
        if (o) engine::Destroy(o.Get());
    _objects.clear();
}

void TemplatePool::Trim() {
    const double clock = detail::PoolClock();
    // Initialize may set _lastTime ahead of the clock, so the first difference can be negative, a
    // debt that passing time must pay off first.
    _deltaTime += clock - _lastTime;
    _lastTime = clock;
    if (!(settings.speed > 0.0f)) {
        // Time that passes while trimming is off is discarded, so switching it on later does not
        // start with a burst of steps.
        _deltaTime = 0.0;
        return;
    }
    // The steps are paid for even when the count is in range and none is used, so quiet time does
    // not pile up.
    const int steps = detail::TrimSteps(_deltaTime, settings.speed);
    // Spend the time the steps stand for, so that a slow pool keeps the
    // remainder instead of a fraction of it.
    _deltaTime -= static_cast<double>(steps) * settings.speed;
    DropGone();
    if (Count() > settings.threshold) {
        // The smaller of steps and surplus, fixed when the loop starts: with threshold 5, 8 idle
        // and 2 steps, two are destroyed and 6 remain.
        for (int i = std::min(steps, Count() - settings.threshold); i > 0; --i) {
            Log("Threshold exceeded: Deleting item");
            DestroyOldest();
        }
    } else if (Count() < settings.minItems) {
        for (int i = std::min(steps, settings.minItems - Count()); i > 0; --i) {
            Log("Below MinItems: Adding item");
            engine::GameObject* clone = CreateClone();
            if (!clone) break;
            _objects.emplace_back(clone);
        }
    }
}

void TemplatePoolableObject::ReturnToPool() {
    if (TemplatePool* pool = _cachedPool.Get()) pool->Push(GetGameObject());
}

}  // namespace kitchen::OstrelPoolManager
