#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Subsystem;

// The frame pump. Headless and deterministic: a test or the command line
// advances frames explicitly with a fixed frame time (1/60 s by default).
//
// One frame: time advances; subsystems' frame start (input); every due
// fixed step (FixedUpdate, subsystems' fixed step, routines waiting for it);
// Start of new components; Update; subsystems' update (timers, tweens);
// routines; LateUpdate; subsystems' late update; end-of-frame routines;
// subsystems' end of frame (scene loads); deferred destroys.
class Engine {
public:
    static void SetFrameTime(double seconds);
    static double FrameTime();

    static void Step(int frames = 1);
    // Steps frames until this many unscaled seconds have passed.
    static void RunFor(double seconds);
    // Steps until the condition holds (checked before each frame); false on
    // reaching maxFrames first.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    // Destroys every object, scene, template and asset, resets time and the
    // global generator and tells every subsystem. Tests call it between cases.
    static void Reset();

    // Runs at the end of every Reset, for static state that belongs to a
    // run (registries of singletons, caches). Hooks stay registered.
    static void AddResetHook(std::function<void()> hook);

    // Runs once when the application quits (Quit), in registration order;
    // an engine reset drops the hooks unrun.
    static void AddQuitHook(std::function<void()> hook);
    static void Quit();

    static void AddSubsystem(Subsystem* subsystem);
    static void RemoveSubsystem(Subsystem* subsystem);

    // Internal bookkeeping used by the object model.
    static void RegisterComponent(Component* c);
    static void QueueDestroy(Object* object, float delaySeconds);
    static void DestroyNow(Object* object);
    // Objects destroyed since the start of the run; it only grows.
    static uint64_t DeathCount();
    static void AdoptObject(std::unique_ptr<GameObject> go);
    static RoutineHandle StartRoutine(Component* owner, Routine routine);
    static void StopRoutine(Component* owner, RoutineHandle handle);
    static void StopRoutinesOf(Component* owner);
    static size_t RunningRoutineCount();
    static const std::vector<std::unique_ptr<GameObject>>& AllObjects();

private:
    // Frame pump steps.
    static void RunStarts();
    static void CallStartIfDue(Component* c);
    static void CallPhase(int phase);
    static void ProcessDestroys(bool all);
};

}  // namespace engine
