/*
 * Releases a game object through its poolable component, or destroys it if it has none.
 */
#include "foundation/pools/pool_extension.h"

#include "foundation/pools/pool_interfaces.h"

namespace kitchen::OstrelPoolManager {

void PoolExtension::ReturnToPoolOrDestroy(engine::GameObject* gameObject) {
    // An object already due for destruction must not re-enter a pool.
    if (!gameObject || gameObject->IsDestroyRequested()) return;
    if (auto* poolable = gameObject->GetComponent<IPoolableComponent>()) {
        poolable->ReturnToPool();
        return;
    }
    engine::Destroy(gameObject);
}

}  // namespace kitchen::OstrelPoolManager
