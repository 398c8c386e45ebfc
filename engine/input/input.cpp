/*
 * Turns injected finger and right-button commands into the touch list and mouse state that the
 * Input functions report. The injecting functions just append to one shared queue; InputSystem
 * empties it at frame start, lets each finger change once, and carries the rest over in order. It
 * then derives the primary pointer from the resulting fingers. Touches and button states therefore
 * change at a frame start or a reset, while the support flags take effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"
#include "engine/util/log.h"

namespace engine {
namespace {

// Before every other service, so the frame sees this frame's fingers.
constexpr int kInputOrder = -1000;
// Key under which the right button is sequenced like a finger.
constexpr int kRightButtonKey = INT_MIN;

// The finger is not read for the right button, and the position counts just for Down, Move and
// RightDown.
struct Command {
    enum class Kind { Down, Move, Up, Cancel, RightDown, RightUp } kind;
    int finger = 0;
    Vector2 position{0.0f};
};

struct Finger {
    Touch touch;
    bool changed = false;  // already changed this frame
};

// OnReset replaces this as a whole, so a field added here also returns to its default, and queued
// commands are dropped.
struct InputState {
    std::vector<Finger> fingers;
    std::deque<Command> queue;
    int primary = INT_MIN;  // finger id of the primary pointer, or none
    bool primaryDown = false, primaryHeld = false, primaryUp = false;
    bool rightDown = false, rightHeld = false, rightUp = false, rightChanged = false;
    Vector3 mousePosition{0.0f};
    bool touchSupported = true;
    bool multiTouch = true;
    std::set<int> ignored;  // fingers dropped while multi-touch was off
};

class InputSystem final : public Subsystem {
public:
    static constexpr int kNone = INT_MIN;

    InputSystem() : Subsystem(kInputOrder) {}

    // The order matters: fingers lifted last frame leave first, the rest become stationary, then
    // the queue makes this frame's changes, and the primary pointer is read from the result.
    void OnFrameStart(const FrameTimes&) override {
        auto& f = s.fingers;
        // Removing lifted fingers before the queue runs lets the same id land again: after Up 0
        // and Down 0 in one batch, the Up shows on one frame and the Down on the next.
        f.erase(std::remove_if(f.begin(), f.end(),
                               [](const Finger& x) {
                                   return x.touch.phase == TouchPhase::Ended ||
                                          x.touch.phase == TouchPhase::Canceled;
                               }),
                f.end());
        // Must come before RunQueue. If finger 0 led, lifted while finger 1 stayed down, and now
        // lands again, Find(0) would succeed afterwards and it would lead again despite finger 1.
        if (s.primary != kNone && !Find(s.primary)) s.primary = kNone;
        for (Finger& x : f) {
            x.touch.phase = TouchPhase::Stationary;
            x.touch.deltaPosition = Vector2(0.0f);
            x.changed = false;
        }
        // The held flag is left alone, as it lasts until RightUp.
        s.rightDown = s.rightUp = s.rightChanged = false;
        RunQueue();
        UpdatePrimary();
    }

    void OnReset() override { s = InputState{}; }

    Finger* Find(int id) {
        for (Finger& x : s.fingers)
            if (x.touch.fingerId == id) return &x;
        return nullptr;
    }

    InputState s;

private:
    enum class Result { Done, Wait };

    // Goes through the queue once. With Down 0, Move 0, Down 1, Up 0 queued, the first frame
    // applies both Downs, the second the Move (if it changes the position) and the third the Up.
    void RunQueue() {
        std::deque<Command> waiting;
        std::set<int> blocked;
        while (!s.queue.empty()) {
            Command c = s.queue.front();
            s.queue.pop_front();
            // Right-button commands carry finger 0, so without a key of their own they would hold
            // up that finger's commands, and the finger theirs.
            const int key = (c.kind == Command::Kind::RightDown || c.kind == Command::Kind::RightUp)
                                ? kRightButtonKey
                                : c.finger;
            // Once a command waits, later ones with the same key wait untried, which keeps their
            // order; other keys go on.
            if (blocked.count(key) || Apply(c) == Result::Wait) {
                blocked.insert(key);
                waiting.push_back(c);
            }
        }
        s.queue = std::move(waiting);
    }

    // Wait leaves the command for a later frame. Done also covers commands that are dropped, so a
    // bad one does not stay in the queue.
    Result Apply(const Command& c) {
        switch (c.kind) {
            case Command::Kind::RightDown:
                if (s.rightChanged) return Result::Wait;
                s.rightChanged = true;
                s.rightDown = s.rightHeld = true;
                // Lasts only while no primary finger is tracked: UpdatePrimary runs later in the
                // frame and writes that finger's position over it.
                s.mousePosition = Vector3(c.position, 0.0f);
                return Result::Done;
            case Command::Kind::RightUp:
                if (s.rightChanged) return Result::Wait;
                s.rightChanged = true;
                s.rightHeld = false;
                s.rightUp = true;
                return Result::Done;
            case Command::Kind::Down: {
                // Refusing negative ids keeps fingers apart from kNone, kRightButtonKey and the -1
                // of PrimaryFingerId.
                if (c.finger < 0) {
                    Log::Warning("Touch ids start at 0; ignoring touch " + std::to_string(c.finger));
                    return Result::Done;
                }
                if (Finger* f = Find(c.finger)) {
                    // The finger may have been lifted this frame, so this Down can be a new touch
                    // that has to wait until the old one is gone.
                    if (f->changed) return Result::Wait;
                    Log::Warning("Touch " + std::to_string(c.finger) + " is already down");
                    return Result::Done;
                }
                // A finger lifted this frame is still in the list, so one landing on that same
                // frame is ignored too.
                if (!s.multiTouch && !s.fingers.empty()) {
                    s.ignored.insert(c.finger);
                    return Result::Done;
                }
                s.ignored.erase(c.finger);
                Finger f;
                f.touch.fingerId = c.finger;
                f.touch.position = c.position;
                f.touch.phase = TouchPhase::Began;
                f.changed = true;
                s.fingers.push_back(f);
                return Result::Done;
            }
            case Command::Kind::Move:
            case Command::Kind::Up:
            case Command::Kind::Cancel: {
                Finger* f = Find(c.finger);
                if (!f) {
                    // A finger ignored without multi-touch is dropped quietly.
                    if (s.ignored.count(c.finger)) {
                        // The id is forgotten on its lift or cancel; a Move keeps it, since more
                        // commands may follow.
                        if (c.kind != Command::Kind::Move) s.ignored.erase(c.finger);
                    } else {
                        Log::Warning("Touch " + std::to_string(c.finger) + " is not down");
                    }
                    return Result::Done;
                }
                if (f->changed) return Result::Wait;
                if (c.kind == Command::Kind::Move) {
                    // Staying in place does not use up the frame's change, so an Up queued behind
                    // it can still apply now.
                    if (c.position == f->touch.position) return Result::Done;
                    // Taken before the position is overwritten: from (10, 10) to (13, 14) gives
                    // (3, 4).
                    f->touch.deltaPosition = c.position - f->touch.position;
                    f->touch.position = c.position;
                    f->touch.phase = TouchPhase::Moved;
                } else {
                    // The finger keeps its last position; the zero position an Up or Cancel
                    // carries is not read.
                    f->touch.phase = c.kind == Command::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                f->changed = true;
                return Result::Done;
            }
        }
        return Result::Done;
    }

    // Needs the finished finger list, so it follows RunQueue. When the leading finger lifts while
    // another is held, the other does not take over; button 0 stays up until a finger lands with
    // none left over.
    void UpdatePrimary() {
        s.primaryDown = s.primaryUp = false;
        if (s.primary == kNone) {
            // Only a finger that lands on an empty screen leads.
            const bool allNew = std::all_of(s.fingers.begin(), s.fingers.end(), [](const Finger& o) {
                return o.touch.phase == TouchPhase::Began;
            });
            // all_of is true for an empty list, hence the check before front(). Of several fingers
            // landing together, the first in the queue leads.
            if (!s.fingers.empty() && allNew) s.primary = s.fingers.front().touch.fingerId;
        }
        Finger* p = s.primary == kNone ? nullptr : Find(s.primary);
        if (!p) {
            s.primaryHeld = false;
            return;
        }
        s.mousePosition = Vector3(p->touch.position, 0.0f);
        switch (p->touch.phase) {
            case TouchPhase::Began:
                s.primaryDown = s.primaryHeld = true;
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                s.primaryHeld = false;
                s.primaryUp = true;
                break;
            default:
                s.primaryHeld = true;
                break;
        }
    }

};

InputSystem& System() {
    // Registered on first use and never destroyed.
    static InputSystem* system = [] {
        auto* s = new InputSystem();
        Engine::AddSubsystem(s);
        return s;
    }();
    return *system;
}

}  // namespace

int Input::TouchCount() {
    auto& s = System();
    return s.s.touchSupported ? static_cast<int>(s.s.fingers.size()) : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Index out of bounds.");
        return Touch{};
    }
    return System().s.fingers[static_cast<size_t>(index)].touch;
}

std::vector<Touch> Input::Touches() {
    std::vector<Touch> out;
    if (!System().s.touchSupported) return out;
    for (const Finger& f : System().s.fingers) out.push_back(f.touch);
    return out;
}

bool Input::TouchSupported() { return System().s.touchSupported; }
void Input::SetTouchSupported(bool supported) { System().s.touchSupported = supported; }
bool Input::MultiTouchEnabled() { return System().s.multiTouch; }
// Turning it off does not drop fingers already down; it affects Downs applied from then on.
void Input::SetMultiTouchEnabled(bool enabled) { System().s.multiTouch = enabled; }

bool Input::GetMouseButton(int button) {
    if (button == 0) return System().s.primaryHeld;
    if (button == 1) return System().s.rightHeld;
    return false;
}
bool Input::GetMouseButtonDown(int button) {
    if (button == 0) return System().s.primaryDown;
    if (button == 1) return System().s.rightDown;
    return false;
}
bool Input::GetMouseButtonUp(int button) {
    if (button == 0) return System().s.primaryUp;
    if (button == 1) return System().s.rightUp;
    return false;
}
Vector3 Input::MousePosition() { return System().s.mousePosition; }

// Still gives the id on the frame the finger lifts, as the primary is cleared at the next frame
// start.
int Input::PrimaryFingerId() {
    const int id = System().s.primary;
    return id == InputSystem::kNone ? -1 : id;
}

void Input::TouchDown(int fingerId, const Vector2& position) {
    System().s.queue.push_back(Command{Command::Kind::Down, fingerId, position});
}
void Input::TouchMove(int fingerId, const Vector2& position) {
    System().s.queue.push_back(Command{Command::Kind::Move, fingerId, position});
}
void Input::TouchUp(int fingerId) {
    System().s.queue.push_back(Command{Command::Kind::Up, fingerId, Vector2(0.0f)});
}
void Input::TouchCancel(int fingerId) {
    System().s.queue.push_back(Command{Command::Kind::Cancel, fingerId, Vector2(0.0f)});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    switch (phase) {
        case TouchPhase::Began: TouchDown(fingerId, position); break;
        case TouchPhase::Moved:
        // A Stationary phase with a new position counts as a move.
        case TouchPhase::Stationary: TouchMove(fingerId, position); break;
        case TouchPhase::Ended: TouchUp(fingerId); break;
        case TouchPhase::Canceled: TouchCancel(fingerId); break;
    }
}

// Both commands share a key, so the release waits a frame; two clicks queued together take four
// frames.
void Input::RightClick(const Vector2& position) {
    System().s.queue.push_back(Command{Command::Kind::RightDown, 0, position});
    System().s.queue.push_back(Command{Command::Kind::RightUp, 0, position});
}

// Can stay true after a frame start: a Down and Up of one finger queued together need two.
bool Input::HasPendingInput() { return !System().s.queue.empty(); }

}  // namespace engine
