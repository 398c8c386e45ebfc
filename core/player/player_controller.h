#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/player/i_interact_observer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/util/math.h"
#include "foundation/ui/widgets/pointer_position_event.h"

namespace kitchen {

// Routes the game screen's touch events to the tools the running stage
// registered: pointer events to the pointer list, joystick events to the
// joystick list. Registering replaces a list; the controller holds no game
// logic of its own.
class PlayerController : public engine::Component, public IJoystickInteractObserver, public IInteractObserver {
public:
    // Authored; the controller never raises them.
    PointerPositionEvent onPointerDown;
    PointerPositionEvent onPointerDrag;
    PointerPositionEvent onPointerUp;
    engine::Ref<CameraController> cameraController;

    PointerPositionEvent& OnPointerDown() { return onPointerDown; }
    PointerPositionEvent& OnPointerDrag() { return onPointerDrag; }
    PointerPositionEvent& OnPointerUp() { return onPointerUp; }

    // The lists as they stand; a tool destroyed since it was registered reads as null.
    std::vector<IJoystickInteractable*> JoystickInteractables() const override { return lists_.joystick.Entries(); }
    std::vector<IInteractable*> Interactables() const override { return lists_.pointer.Entries(); }
    // Both replace their list (nulls included).
    void AddListeners(std::span<IJoystickInteractable* const> interactables) override;
    void AddListeners(std::span<IInteractable* const> interactables) override;
    // Each removes the first occurrence of every element that is listed.
    void RemoveListeners(std::span<IJoystickInteractable* const> interactables) override;
    void RemoveListeners(std::span<IInteractable* const> interactables) override;
    // Empties both lists.
    void RemoveAllListeners() override;

    // Fan-outs: the count is taken when the event arrives, and each index up
    // to it is read from the list as it then stands, so a tool a handler
    // appends is not called in this fan-out and a list a handler shortens
    // ends the fan-out at its end. Null and destroyed entries are skipped.
    void PointerDown(const engine::Vector3& position);
    void PointerDrag(const engine::Vector3& position);
    void PointerUp(const engine::Vector3& position);
    void JoystickPointerDown(const engine::Vector3& position);
    void JoystickPointerDrag(const engine::Vector3& position);
    void JoystickPointerUp(const engine::Vector3& position);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Registered tools in order. Tools that are engine objects are watched,
    // so one destroyed while registered reads as null instead of dangling.
    template <class T>
    class ListenerList {
    public:
        void Replace(std::span<T* const> tools) {
            entries_.clear();
            for (T* tool : tools) entries_.push_back(Entry(tool));
        }
        void RemoveEach(std::span<T* const> tools) {
            for (T* tool : tools)
                for (auto it = entries_.begin(); it != entries_.end(); ++it)
                    if (it->tool == tool) {
                        entries_.erase(it);
                        break;
                    }
        }
        void Clear() { entries_.clear(); }
        std::vector<T*> Entries() const {
            std::vector<T*> tools;
            for (const Entry& entry : entries_) tools.push_back(entry.Live());
            return tools;
        }
        template <class Call>
        void FanOut(Call call) {
            const size_t count = entries_.size();
            for (size_t i = 0; i < count && i < entries_.size(); ++i)
                if (T* tool = entries_[i].Live()) call(tool);
        }

    private:
        struct Entry {
            explicit Entry(T* t) : tool(t) {
                if (auto* object = dynamic_cast<engine::Object*>(t)) {
                    life = object->LifeToken();
                    watched = true;
                }
            }
            T* Live() const { return watched && life.expired() ? nullptr : tool; }
            T* tool;
            std::weak_ptr<void> life;
            bool watched = false;
        };
        std::vector<Entry> entries_;
    };

    // Run-time only: a clone starts with empty lists and no subscriptions.
    struct Lists {
        ListenerList<IInteractable> pointer;
        ListenerList<IJoystickInteractable> joystick;
        std::vector<engine::ListenerId> subscriptions;
        Lists() = default;
        Lists(const Lists&) {}
        Lists& operator=(const Lists&) { return *this; }
    } lists_;
    engine::Plane _interactablePlane{};
    engine::Vector3 _intersectPosition{0.0f};
};

}  // namespace kitchen
