/*
 * Awake caches the collider that the manager compares with its ray hits; enabling and disabling
 * add and remove the button.
 */
#include "foundation/input/collider_button.h"

#include "foundation/input/collider_button_manager.h"

namespace kitchen {

void ColliderButton::Awake() { cachedCollider = GetComponent<engine::Collider>(); }

void ColliderButton::OnEnable() { ColliderButtonManager::Add(this); }

void ColliderButton::OnDisable() { ColliderButtonManager::Remove(this); }

}  // namespace kitchen
