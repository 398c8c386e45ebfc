#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/util/math.h"

namespace engine {

// The player's touches and the primary pointer, as seen on the current frame.
//
// Nothing reads a real device: tests and the command line inject fingers,
// and every injected change takes effect at the start of the next frame
// (before any component runs). A finger changes at most once per frame, so
// TouchDown then TouchUp before one Step gives Began on that frame and Ended
// on the next; commands for a finger that already changed wait for a later
// frame, in the order they were given.
//
// Finger ids are 0 or above. The primary pointer (mouse button 0 and
// MousePosition) follows the first finger that went down while no other
// finger was down: down on its Began frame, held until it lifts, up on its
// Ended or Canceled frame.
// MousePosition keeps the last position after the release. Button 1 is the
// right button, pressed only through RightClick.
class Input {
public:
    // --- Reading --------------------------------------------------------

    // Fingers down this frame (also those lifted this frame). Zero when touch
    // is not supported: fingers then drive only the primary pointer.
    static int TouchCount();
    // The finger at index (in the order they went down); an index out of
    // range logs an error and gives a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();

    // Whether the device reports touches (a phone: true by default).
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);
    // Without multi-touch only one finger is tracked; others are ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Button 0: the primary pointer; button 1: the right button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, z = 0.
    static Vector3 MousePosition();
    // The finger that drives the primary pointer, or -1 while none does.
    static int PrimaryFingerId();

    // --- Injection (takes effect at the next frame start) ---------------

    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId);
    static void TouchCancel(int fingerId);
    // The same through a phase: Began goes down, Moved and Stationary move,
    // Ended lifts, Canceled cancels.
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    // Right button down at position on the next frame, up on the frame after.
    static void RightClick(const Vector2& position);

    // Whether injected commands are still waiting for a frame.
    static bool HasPendingInput();
};

}  // namespace engine
