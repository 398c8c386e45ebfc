#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/engine_state.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"

namespace engine {
namespace detail {

EngineState& State() {
    static EngineState state;
    return state;
}

namespace {
thread_local RoutineState* g_currentRoutine = nullptr;
// Delays are often floats (0.3f sits just above 0.3): compare with a
// tolerance far below a frame so they land on the frame they name.
constexpr double kTimeEpsilon = 1e-6;

void ResumeRoutine(RoutineState& r) {
    RoutineState* previous = g_currentRoutine;
    g_currentRoutine = &r;
    r.running = true;
    r.wait = RoutineWait{};
    r.leaf.resume();
    r.running = false;
    g_currentRoutine = previous;
}

bool WaitOver(const RoutineState& r, RoutineWait::Kind phase) {
    const EngineState& s = State();
    const RoutineWait& w = r.wait;
    if (phase == RoutineWait::Kind::FixedUpdate) return w.kind == RoutineWait::Kind::FixedUpdate && s.fixedStep > w.frame;
    if (phase == RoutineWait::Kind::EndOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    if (s.frame <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return s.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealtimeSeconds: return s.unscaledTime + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Until: return !w.condition || w.condition();
        default: return false;
    }
}

void CompactRoutines() {
    if (State().routinePass > 0) return;
    auto& rs = State().routines;
    rs.erase(std::remove_if(rs.begin(), rs.end(),
                            [](const std::unique_ptr<RoutineState>& r) {
                                return !r->running && (r->done || r->stopped);
                            }),
             rs.end());
}

void ResumeRoutines(RoutineWait::Kind phase) {
    auto& rs = State().routines;
    // Routines started during this pass wait for a later one.
    const size_t n = rs.size();
    ++State().routinePass;
    for (size_t i = 0; i < n && i < rs.size(); ++i) {
        RoutineState& r = *rs[i];
        if (r.done || r.stopped || r.running) continue;
        if (!WaitOver(r, phase)) continue;
        ResumeRoutine(r);
    }
    --State().routinePass;
    CompactRoutines();
}
}  // namespace

RoutineState* CurrentRoutine() { return g_currentRoutine; }

}  // namespace detail

using detail::State;

Subsystem::~Subsystem() { Engine::RemoveSubsystem(this); }

// ---- Time ----
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() { return State().inFixedStep ? State().fixedTime : State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::FixedTime() { return State().fixedTime; }
int64_t Time::FrameCount() { return State().frame; }
bool Time::InFixedStep() { return State().inFixedStep; }

// ---- Engine ----
void Engine::SetFrameTime(double seconds) {
    if (seconds > 0.0) State().frameTime = seconds;
}
double Engine::FrameTime() { return State().frameTime; }

namespace {
template <class F>
void ForSubsystems(F&& f) {
    auto subs = State().subsystems;  // snapshot: a subsystem may register another
    for (Subsystem* s : subs) f(s);
}

void RunStarts() {
    auto& comps = State().components;
    const size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c || c->IsDestroyRequested()) continue;
        Engine::CallStartIfDue(c);
    }
}
}  // namespace

void Engine::CallStartIfDue(Component* c) {
    if (c->dead_ || c->started_ || !c->enableCalled_) return;
    c->started_ = true;
    c->Start();
}

void Engine::CallPhase(int phase) {
    auto& comps = State().components;
    const size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c || c->dead_ || !c->started_ || !c->enableCalled_) continue;
        switch (phase) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
    }
}

void Engine::ProcessDestroys(bool all) {
    auto& s = State();
    // Destroy handlers may queue more destroys; keep going until none is due.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<detail::PendingDestroy> due;
        std::vector<detail::PendingDestroy> later;
        for (auto& p : s.destroyQueue) {
            if (all || p.at <= s.time + 1e-6)
                due.push_back(p);
            else
                later.push_back(p);
        }
        s.destroyQueue = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (!p.life.expired()) DestroyNow(p.object);
    }
    // Drop dead entries and free what died this frame. Dead components are
    // still in memory here (in the graveyard or on their dead object).
    s.components.erase(std::remove_if(s.components.begin(), s.components.end(),
                                      [](Component* c) { return c == nullptr || c->dead_; }),
                       s.components.end());
    for (auto& o : s.objects)
        if (o && o->LifeToken().expired()) s.graveyard.push_back(std::move(o));
    s.objects.erase(std::remove(s.objects.begin(), s.objects.end(), nullptr), s.objects.end());
    s.graveyard.clear();
}

void Engine::Step(int frames) {
    auto& s = State();
    for (int f = 0; f < frames; ++f) {
        s.inFrame = true;
        ++s.frame;
        s.unscaledDeltaTime = static_cast<float>(s.frameTime);
        s.deltaTime = static_cast<float>(s.frameTime * s.timeScale);
        s.unscaledTime += s.frameTime;
        s.time += s.frameTime * s.timeScale;

        ForSubsystems([](Subsystem* x) { x->OnFrameStart(); });

        RunStarts();
        s.fixedAccumulator += s.frameTime * s.timeScale;
        while (s.fixedAccumulator + 1e-9 >= s.fixedDeltaTime) {
            s.fixedAccumulator -= s.fixedDeltaTime;
            ++s.fixedStep;
            s.fixedTime += s.fixedDeltaTime;
            s.inFixedStep = true;
            CallPhase(0);
            ForSubsystems([](Subsystem* x) { x->OnFixedStep(); });
            detail::ResumeRoutines(RoutineWait::Kind::FixedUpdate);
            s.inFixedStep = false;
        }

        RunStarts();
        CallPhase(1);
        ForSubsystems([](Subsystem* x) { x->OnUpdate(); });
        Assets::Tick();
        detail::ResumeRoutines(RoutineWait::Kind::NextFrame);
        CallPhase(2);
        ForSubsystems([](Subsystem* x) { x->OnLateUpdate(); });
        detail::ResumeRoutines(RoutineWait::Kind::EndOfFrame);
        ForSubsystems([](Subsystem* x) { x->OnEndOfFrame(); });
        SceneManager::Tick();
        ProcessDestroys(false);
        s.inFrame = false;
    }
}

void Engine::RunFor(double seconds) {
    const double end = State().unscaledTime + seconds - 1e-9;
    while (State().unscaledTime < end) Step();
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Engine::Reset() {
    auto& s = State();
    // Destroy every object with its handlers, roots first.
    for (int guard = 0; guard < 16 && !s.objects.empty(); ++guard) {
        std::vector<GameObject*> roots;
        for (auto& o : s.objects)
            if (o && o->GetTransform()->GetParent() == nullptr) roots.push_back(o.get());
        for (GameObject* r : roots) DestroyNow(r);
        s.destroyQueue.clear();
        ProcessDestroys(true);
    }
    s.objects.clear();
    s.components.clear();
    s.routines.clear();
    Assets::ResetAll();
    SceneManager::ResetAll();
    ForSubsystems([](Subsystem* x) { x->OnReset(); });
    auto hooks = s.resetHooks;
    for (auto& hook : hooks) hook();
    s.graveyard.clear();
    s.destroyQueue.clear();
    s.timeScale = 1.0f;
    s.deltaTime = s.unscaledDeltaTime = 0.0f;
    s.fixedDeltaTime = 0.02f;
    s.time = s.unscaledTime = s.fixedTime = 0.0;
    s.frame = 0;
    s.fixedStep = 0;
    s.fixedAccumulator = 0.0;
    s.frameTime = 1.0 / 60.0;
}

void Engine::AddResetHook(std::function<void()> hook) {
    if (hook) State().resetHooks.push_back(std::move(hook));
}

void Engine::AddSubsystem(Subsystem* subsystem) {
    auto& subs = State().subsystems;
    if (std::find(subs.begin(), subs.end(), subsystem) != subs.end()) return;
    auto at = std::upper_bound(subs.begin(), subs.end(), subsystem,
                               [](Subsystem* a, Subsystem* b) { return a->Order() < b->Order(); });
    subs.insert(at, subsystem);
}

void Engine::RemoveSubsystem(Subsystem* subsystem) {
    auto& subs = State().subsystems;
    subs.erase(std::remove(subs.begin(), subs.end(), subsystem), subs.end());
}

void Engine::RegisterComponent(Component* c) {
    c->order_ = State().componentOrder++;
    State().components.push_back(c);
}

void Engine::QueueDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    auto& s = State();
    if (delaySeconds <= 0.0f) object->MarkDestroyRequested();
    s.destroyQueue.push_back({object, object->LifeToken(), s.time + std::max(0.0f, delaySeconds)});
}

void Engine::AdoptObject(std::unique_ptr<GameObject> go) { State().objects.push_back(std::move(go)); }

const std::vector<std::unique_ptr<GameObject>>& Engine::AllObjects() { return State().objects; }

// ---- Routines ----
RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto& s = State();
    if (!owner || owner->dead_ || !owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object is inactive");
        return {};
    }
    auto state = std::make_unique<detail::RoutineState>();
    state->id = s.nextRoutineId++;
    state->owner = owner;
    state->root = std::move(routine);
    Routine::Handle h = state->root.Release();
    state->root = Routine(h);
    state->leaf = h;
    detail::RoutineState* raw = state.get();
    s.routines.push_back(std::move(state));
    const RoutineHandle handle{raw->id};
    detail::ResumeRoutine(*raw);
    const bool finished = raw->done;
    detail::CompactRoutines();
    return finished ? RoutineHandle{} : handle;
}

void Engine::StopRoutine(Component* owner, RoutineHandle handle) {
    for (auto& r : State().routines)
        if (r->id == handle.id && r->owner == owner) r->stopped = true;
    detail::CompactRoutines();
}

void Engine::StopRoutinesOf(Component* owner) {
    bool any = false;
    for (auto& r : State().routines)
        if (r->owner == owner && !r->stopped) {
            r->stopped = true;
            any = true;
        }
    if (any) detail::CompactRoutines();
}

size_t Engine::RunningRoutineCount() {
    size_t n = 0;
    for (auto& r : State().routines)
        if (!r->done && !r->stopped) ++n;
    return n;
}

}  // namespace engine
