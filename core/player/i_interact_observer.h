#pragma once

#include <span>
#include <vector>

#include "core/player/i_interactable.h"
#include "core/player/i_joystick_interactable.h"

namespace kitchen {

// Keeps the stage tools that take pointer events.
class IInteractObserver {
public:
    virtual ~IInteractObserver() = default;
    virtual std::vector<IInteractable*> Interactables() const = 0;
    // Replaces the list with these, in order.
    virtual void AddListeners(std::span<IInteractable* const> interactables) = 0;
    virtual void RemoveListeners(std::span<IInteractable* const> interactables) = 0;
    virtual void RemoveAllListeners() = 0;
};

// Keeps the stage tools that take joystick events.
class IJoystickInteractObserver {
public:
    virtual ~IJoystickInteractObserver() = default;
    virtual std::vector<IJoystickInteractable*> JoystickInteractables() const = 0;
    // Replaces the list with these, in order.
    virtual void AddListeners(std::span<IJoystickInteractable* const> interactables) = 0;
    virtual void RemoveListeners(std::span<IJoystickInteractable* const> interactables) = 0;
    virtual void RemoveAllListeners() = 0;
};

}  // namespace kitchen
