#pragma once
// State of the frame pump: the clock, the objects and components it runs,
// pending destroys and running routines.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {
class Component;
class GameObject;
class Object;
class Subsystem;

namespace detail {

struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

struct PendingDestroy {
    Object* object;
    std::weak_ptr<void> life;
    double at;  // scaled time
};

// A component due its Start, with its creation order.
struct DueStart {
    size_t order;
    Component* component;
    bool operator<(const DueStart& other) const { return order < other.order; }
};

struct EngineState {
    // The one clock, handed to the subsystems each phase.
    FrameTimes clock;
    double frameTime = 1.0 / 60.0;
    float timeScale = 1.0f;
    double fixedAccumulator = 0.0;

    std::vector<std::unique_ptr<GameObject>> objects;
    // What each phase (fixed update, update, late update) calls, in creation
    // order: started components until their type is found to leave the phase
    // bare. Components started since the phase's last walk wait in its
    // pending list and are merged in before the next one.
    std::vector<Component*> phaseCalls[3];
    std::vector<Component*> phasePending[3];
    // Components enabled but not started yet (or since switched off or
    // started again), in the order they were enabled, which is nearly always
    // creation order: the walk of the starts visits only these, in creation
    // order, sorting them first only when they came out of order.
    std::vector<DueStart> dueStarts;
    bool dueStartsSorted = true;
    // The due starts the walk in progress took over (a reset empties it).
    std::vector<DueStart> startsWalk;
    std::vector<Component*> startSlots;  // scratch of the sort by creation order
    std::vector<std::unique_ptr<Object>> graveyard;
    // Objects destroyed since the start, and as of the last sweep: a frame in
    // which nothing died skips the sweep.
    uint64_t deaths = 0;
    uint64_t sweptDeaths = 0;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<Subsystem*> subsystems;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> quitHooks;
    std::vector<std::unique_ptr<RoutineState>> routines;
    uint64_t nextRoutineId = 1;
    size_t componentOrder = 0;
    int routinePass = 0;  // >0 while routines are being resumed
    // A component was enabled since the last walk of the starts.
    bool startsDue = true;
};

EngineState& State();

// The component of this creation order was just enabled: it is due a Start
// unless it had one.
void StartDue(Component* c, size_t order, bool started);

}  // namespace detail
}  // namespace engine
