/*
 * A coroutine polls pointer button 0 once a frame. When it goes down, a raycast finds the collider
 * under the pointer, and the matching buttons are pressed and remembered in _pressedButtons. When
 * it goes up, that list is emptied, its buttons are released, and a second raycast decides which
 * of them are clicked. Buttons join and leave _buttons through the static Add and Remove.
 */
#include "foundation/input/collider_button_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/scene/game_layers.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

void ColliderButtonManager::Add(ColliderButton* button) {
    if (!button) return;
    if (!_instance) {
        engine::GameObject* go = engine::GameObject::Create("ColliderButtonManager");
        _instance = go->AddComponent<ColliderButtonManager>();
    }
    ArrayExtention::AddExclusive(_instance->_buttons, engine::Ref<ColliderButton>(button));
}

void ColliderButtonManager::Remove(ColliderButton* button) {
    ColliderButtonManager* manager = _instance.Get();
    // Unlike Add, this does not create a manager, so a button disabled after the manager is gone
    // leaves no new object behind.
    if (!manager || !button) return;
    auto& list = manager->_buttons;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [button](const engine::Ref<ColliderButton>& b) { return b.Get() == button; }),
               list.end());
}

bool ColliderButtonManager::IsRegistered(const ColliderButton* button) const {
    return std::any_of(_buttons.begin(), _buttons.end(),
                       [button](const engine::Ref<ColliderButton>& b) { return b.Get() == button; });
}

bool ColliderButtonManager::TryGetHitCollider(engine::Collider*& collider) const {
    // Cleared first, so a failed cast leaves null and not an older hit; Pass uses one variable for
    // both of its casts.
    collider = nullptr;
    // The game's camera is the scene's main camera, the one the camera rig drives.
    engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    engine::RaycastHit hit;
    // Collide lets the ray hit trigger colliders too, so a button need not be solid.
    if (!engine::Physics::Raycast(ray, hit, camera->farClipPlane, GameLayers::ColliderButtonLayer(),
                                  engine::QueryTriggerInteraction::Collide))
        return false;
    collider = hit.collider.Get();
    return collider != nullptr;
}

void ColliderButtonManager::OnEnable() { StartCoroutine(Run()); }

engine::Routine ColliderButtonManager::Run() {
    while (true) {
        Pass();
        co_await engine::NextFrame{};
    }
}

void ColliderButtonManager::Pass() {
    engine::Collider* hit = nullptr;
    if (engine::Input::GetMouseButtonDown(0) && TryGetHitCollider(hit)) {
        const auto buttons = _buttons;
        for (const engine::Ref<ColliderButton>& ref : buttons) {
            ColliderButton* button = ref.Get();
            // A button switched off by an earlier handler takes no press.
            if (!button || !IsRegistered(button) || button->CachedCollider() != hit) continue;
            button->FirePressedEvent();
            // Stored after the handler has run and without a second check, so a button that
            // switches itself off in its press handler still gets its release.
            _pressedButtons.push_back(ref);
        }
    }
    // Not an else branch: a tap that goes down and up within one frame gives press, release and
    // click in a single pass.
    if (engine::Input::GetMouseButtonUp(0)) {
        const auto pressed = _pressedButtons;
        // Emptied before the handlers run, so they already see no pressed buttons.
        _pressedButtons.clear();
        for (const engine::Ref<ColliderButton>& ref : pressed)
            if (ColliderButton* button = ref.Get()) button->FireReleasedEvent();
        // Cast after the release handlers, so a collider they moved or switched off is judged as
        // it now stands.
        if (TryGetHitCollider(hit)) {
            for (const engine::Ref<ColliderButton>& ref : pressed) {
                ColliderButton* button = ref.Get();
                if (button && button->CachedCollider() == hit) button->FireClickedEvent();
            }
        }
    }
}

}  // namespace kitchen
