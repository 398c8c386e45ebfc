/*
 * Passes the game screen's touch and joystick events on to the registered tools. Awake subscribes
 * one handler per screen event, and each handler fans its value out over the pointer or the
 * joystick list, which callers fill and trim through the two observer interfaces. Awake and
 * OnDestroy share the subscription ids, which are told apart by position alone, so both must keep
 * the same order.
 */
#include "core/player/player_controller.h"

#include "core/game_screen/game_screen_events.h"

namespace kitchen {

// An empty span empties the list, and the pointer list is left alone. Non-null tools must be alive
// at the call, because building an entry runs a dynamic_cast on the tool.
void PlayerController::AddListeners(std::span<IJoystickInteractable* const> interactables) {
    lists_.joystick.Replace(interactables);
}

void PlayerController::AddListeners(std::span<IInteractable* const> interactables) {
    lists_.pointer.Replace(interactables);
}

// Matches by raw pointer, so an entry whose tool is already destroyed can still be taken out. With
// A, B, A listed, passing A once leaves B, A.
void PlayerController::RemoveListeners(std::span<IJoystickInteractable* const> interactables) {
    lists_.joystick.RemoveEach(interactables);
}

void PlayerController::RemoveListeners(std::span<IInteractable* const> interactables) {
    lists_.pointer.RemoveEach(interactables);
}

// Overrides the method of both interfaces at once, so a call through either one empties both
// lists.
void PlayerController::RemoveAllListeners() {
    lists_.pointer.Clear();
    lists_.joystick.Clear();
}

void PlayerController::PointerDown(const engine::Vector3& position) {
    lists_.pointer.FanOut([&](IInteractable* tool) { tool->PointerDown(position); });
}

void PlayerController::PointerDrag(const engine::Vector3& position) {
    lists_.pointer.FanOut([&](IInteractable* tool) { tool->Drag(position); });
}

void PlayerController::PointerUp(const engine::Vector3& position) {
    lists_.pointer.FanOut([&](IInteractable* tool) { tool->PointerUp(position); });
}

void PlayerController::JoystickPointerDown(const engine::Vector3& position) {
    lists_.joystick.FanOut([&](IJoystickInteractable* tool) { tool->JoystickPointerDown(position); });
}

// Tools take the stick as two axes, so z is dropped; the handler from Awake fills it with 0.
void PlayerController::JoystickPointerDrag(const engine::Vector3& position) {
    const engine::Vector2 joystick(position.x, position.y);
    lists_.joystick.FanOut([&](IJoystickInteractable* tool) { tool->JoystickDrag(joystick); });
}

void PlayerController::JoystickPointerUp(const engine::Vector3& position) {
    lists_.joystick.FanOut([&](IJoystickInteractable* tool) { tool->JoystickPointerUp(position); });
}

void PlayerController::Awake() {
    auto& ids = lists_.subscriptions;
    // A new subscription needs its own index and a new count in OnDestroy.
    ids.push_back(GameScreenEvents::OnPointerDownEvent.Add([this](engine::Vector3 p) { PointerDown(p); }, this));
    ids.push_back(GameScreenEvents::OnDraggedPositionEvent.Add([this](engine::Vector3 p) { PointerDrag(p); }, this));
    ids.push_back(GameScreenEvents::OnPointerUpEvent.Add([this](engine::Vector3 p) { PointerUp(p); }, this));
    ids.push_back(
        GameScreenEvents::OnJoystickDownEvent.Add([this](engine::Vector3 p) { JoystickPointerDown(p); }, this));
    ids.push_back(GameScreenEvents::OnJoystickDragEvent.Add(
        [this](engine::Vector2 j) { JoystickPointerDrag(engine::Vector3(j.x, j.y, 0.0f)); }, this));
    ids.push_back(GameScreenEvents::OnJoystickUpEvent.Add([this](engine::Vector3 p) { JoystickPointerUp(p); }, this));
    _interactablePlane = engine::Plane(engine::Vector3(0.0f, 1.0f, 0.0f), 0.0f);
}

void PlayerController::OnDestroy() {
    const auto& ids = lists_.subscriptions;
    // The handlers capture this, so they must be gone before the controller is. The count guards
    // the fixed indices when Awake has not run.
    if (ids.size() == 6) {
        GameScreenEvents::OnPointerDownEvent.Remove(ids[0]);
        GameScreenEvents::OnDraggedPositionEvent.Remove(ids[1]);
        GameScreenEvents::OnPointerUpEvent.Remove(ids[2]);
        GameScreenEvents::OnJoystickDownEvent.Remove(ids[3]);
        GameScreenEvents::OnJoystickDragEvent.Remove(ids[4]);
        GameScreenEvents::OnJoystickUpEvent.Remove(ids[5]);
    }
    lists_.subscriptions.clear();
}

}  // namespace kitchen
