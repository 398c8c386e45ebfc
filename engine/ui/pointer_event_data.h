#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/raycast_result.h"
#include "engine/util/math.h"

namespace engine {

class Camera;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (a finger, or the mouse as pointer -1) handed to
// every UI handler. Positions are screen pixels.
class PointerEventData {
public:
    int pointerId = -1;
    Vector2 position{0.0f};
    // Movement since the previous frame.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    InputButton button = InputButton::Left;

    // The object under the pointer that got the enter event.
    Ref<GameObject> pointerEnter;
    // The object that took the press (its down or click handler).
    Ref<GameObject> pointerPress;
    // The object last pressed before this press.
    Ref<GameObject> lastPress;
    // The object hit by the press, handler or not.
    Ref<GameObject> rawPointerPress;
    // The object that takes the drag of this press.
    Ref<GameObject> pointerDrag;
    // Objects that got an enter and no exit yet, innermost first.
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // False lets a drag start on the first move.
    bool useDragThreshold = true;
    // Presses of the same object in quick succession (0.3 s apart) count up.
    int clickCount = 0;
    double clickTime = 0.0;

    // Camera of the canvas under the pointer, and of the pressed one (none
    // for overlays).
    Camera* GetEnterEventCamera() const;
    Camera* GetPressEventCamera() const;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
