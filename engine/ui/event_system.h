#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

// The global dispatcher that turns touches into UI events. The current one
// is the last event system switched on; while none is on (its object
// inactive or the component disabled) no UI event reaches anything, and
// switching it off forgets the pointers it was tracking without sending
// them any event.
//
// Every frame, right after the input is read, it hit-tests each pointer
// against the canvases and sends, per pointer: enter and exit as the
// pointer moves over objects; down on the press; begin-drag once the
// pointer has moved drag-threshold pixels from the press (to the object
// that handles drags); drag on every later move; and on the release up, then
// end-drag when dragging, then click when released over the object that
// took the press. A drag taken by another object than the pressed one sends
// up to the pressed object at once and cancels its click. Each touch is a
// pointer with its finger id; without touch support the primary pointer is
// pointer -1, which also hovers.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    // Pixels the pointer moves from the press before a drag begins.
    int pixelDragThreshold = 10;

    // Whether the pointer is over a UI object (for a lifted finger, on the
    // frame it lifted): -1 is the primary pointer.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every graphic under the pointer, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // The tracked state of a pointer, or none.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Handles this frame's pointers (the engine calls it once per frame).
    void Process();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool released = false;  // dropped on the next frame (touches)
    };
    void ProcessPointer(PointerEventData& d, const Vector2& position, bool pressed, bool released, bool hover,
                        bool isNew);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* enter);
    int PrimaryPointerId() const;

    // Run-time only: a copy starts with no pointers.
    struct Pointers {
        std::map<int, std::shared_ptr<Pointer>> map;
        Pointers() = default;
        Pointers(const Pointers&) {}
        Pointers& operator=(const Pointers&) { return *this; }
    } pointers_;
};

}  // namespace engine
