#pragma once

#include "engine/core/game_object.h"

namespace kitchen::OstrelPoolManager {

class PoolManager;

// Makes scene objects from templates, from their pool or as plain clones.
struct ObjectCreator {
    ObjectCreator() = delete;

    // Fetched once and kept.
    static PoolManager* PoolManagerInstance();

    // With shouldUsePool: popped from the pool named after the template (made
    // with that template on first use) and placed under anchor keeping its
    // world placement; otherwise a clone under anchor keeping its local
    // placement. With shouldReset the object sits at the anchor's origin,
    // unscaled and unrotated. None when the pool gives nothing.
    static engine::GameObject* CreateObject(const engine::GameObject* objectTemplate,
                                            engine::Transform* anchor, bool shouldUsePool, bool shouldReset);
    // The T on the object made as above, or none.
    template <class T>
    static T* CreateObject(const engine::GameObject* objectTemplate, engine::Transform* anchor,
                           bool shouldUsePool, bool shouldReset) {
        engine::GameObject* created = CreateObject(objectTemplate, anchor, shouldUsePool, shouldReset);
        return created ? created->GetComponent<T>() : nullptr;
    }
    // A clone of source, as the same type.
    template <class T>
    static T* Create(const T* source) {
        return engine::Instantiate(source);
    }
};

}  // namespace kitchen::OstrelPoolManager
