/*
 * Creates objects from a template, either by popping a named pool of the shared PoolManager or by
 * cloning. Both paths meet in one optional reset, and a failure on either path comes back as null.
 */
#include "foundation/pools/object_creator.h"

#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/pools/pool_manager.h"

namespace kitchen::OstrelPoolManager {
namespace {
// Shared by all callers; PoolManagerInstance looks the manager up again whenever this reference is
// empty.
engine::Ref<PoolManager> cachedManager;
}  // namespace

PoolManager* ObjectCreator::PoolManagerInstance() {
    if (!cachedManager) cachedManager = PoolManager::Instance();
    return cachedManager.Get();
}

engine::GameObject* ObjectCreator::CreateObject(const engine::GameObject* objectTemplate,
                                                engine::Transform* anchor, bool shouldUsePool,
                                                bool shouldReset) {
    if (!objectTemplate) return nullptr;
    engine::GameObject* created = nullptr;
    if (shouldUsePool) {
        PoolManager* manager = PoolManagerInstance();
        // The template's name is the pool key, so two templates with the same name share the pool
        // made for the first. The cast is needed because pools take their templates as mutable
        // pointers.
        TemplatePool* pool = manager
                                 ? manager->GetTemplatePool(objectTemplate->GetName(),
                                                            {const_cast<engine::GameObject*>(objectTemplate)})
                                 : nullptr;
        created = pool ? pool->Pop(nullptr) : nullptr;
        if (created) created->GetTransform()->SetParent(anchor, true);
    } else {
        created = engine::Instantiate(objectTemplate, anchor, false);
    }
    // Runs after parenting, so the zero position and unit scale are relative to the anchor.
    if (shouldReset && created) {
        engine::Transform* t = created->GetTransform();
        t->SetLocalPosition(engine::Vector3(0.0f));
        t->SetLocalScale(engine::Vector3(1.0f));
        t->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return created;
}

}  // namespace kitchen::OstrelPoolManager
