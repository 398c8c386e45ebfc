#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "foundation/input/collider_button.h"

namespace kitchen {

// Turns the primary pointer into presses, releases and clicks of the
// enabled collider buttons, once per frame. A press goes to the buttons
// whose collider is the nearest one under the pointer on the collider-button
// layer; the release goes to every pressed button, and the click to those
// the pointer is released over. Buttons are walked over a copy of the
// lists, so a handler may switch buttons on or off, or destroy them.
class ColliderButtonManager : public engine::Component {
public:
    // Creates the manager object "ColliderButtonManager" on first use.
    static void Add(ColliderButton* button);
    static void Remove(ColliderButton* button);
    // The manager, or none before the first button was added.
    static ColliderButtonManager* Instance() { return _instance.Get(); }

    // The nearest collider on the collider-button layer under the pointer,
    // seen from the game's camera up to its far clip distance.
    bool TryGetHitCollider(engine::Collider*& collider) const;

    const std::vector<engine::Ref<ColliderButton>>& Buttons() const { return _buttons; }
    const std::vector<engine::Ref<ColliderButton>>& PressedButtons() const { return _pressedButtons; }

protected:
    void OnEnable() override;

private:
    engine::Routine Run();
    void Pass();
    bool IsRegistered(const ColliderButton* button) const;

    static inline engine::Ref<ColliderButtonManager> _instance;
    std::vector<engine::Ref<ColliderButton>> _buttons;
    std::vector<engine::Ref<ColliderButton>> _pressedButtons;
};

}  // namespace kitchen
