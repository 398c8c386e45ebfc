#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/engine_state.h"
#include "engine/core/scene.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace engine {
namespace detail {

EngineState& State() {
    static EngineState state;
    return state;
}

namespace {
thread_local RoutineState* g_currentRoutine = nullptr;

void ResumeRoutine(RoutineState& r) {
    RoutineState* previous = g_currentRoutine;
    g_currentRoutine = &r;
    r.running = true;
    r.wait = RoutineWait{};
    r.leaf.resume();
    r.running = false;
    g_currentRoutine = previous;
}

bool WaitOver(const RoutineState& r, RoutineWait::Kind phase, const FrameTimes& t) {
    const RoutineWait& w = r.wait;
    if (phase == RoutineWait::Kind::FixedUpdate) return w.kind == RoutineWait::Kind::FixedUpdate && t.fixedStep > w.frame;
    if (phase == RoutineWait::Kind::EndOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    if (t.frame <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return TimeReached(t.time, w.until);
        case RoutineWait::Kind::RealtimeSeconds: return TimeReached(t.unscaledTime, w.until);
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

void ResumeRoutines(RoutineWait::Kind phase, const FrameTimes& t) {
    auto& rs = State().routines;
    // Routines started during this pass wait for a later one.
    const size_t n = rs.size();
    ++State().routinePass;
    for (size_t i = 0; i < n && i < rs.size(); ++i) {
        RoutineState& r = *rs[i];
        if (r.done || r.stopped || r.running) continue;
        if (!WaitOver(r, phase, t)) continue;
        ResumeRoutine(r);
    }
    --State().routinePass;
    CompactRoutines();
}
}  // namespace

RoutineState* CurrentRoutine() { return g_currentRoutine; }

void StartDue(Component* c, size_t order, bool started) {
    auto& s = State();
    s.startsDue = true;
    if (started) return;
    if (!s.dueStarts.empty() && order < s.dueStarts.back().order) s.dueStartsSorted = false;
    s.dueStarts.push_back({order, c});
}

}  // namespace detail

using detail::State;

Subsystem::~Subsystem() { Engine::RemoveSubsystem(this); }

// ---- Time ----
const FrameTimes& Time::Now() { return State().clock; }
float Time::DeltaTime() {
    const FrameTimes& t = Now();
    return t.inFixedStep ? t.fixedDelta : static_cast<float>(t.delta);
}
float Time::UnscaledDeltaTime() {
    const FrameTimes& t = Now();
    return t.inFixedStep ? t.fixedDelta : static_cast<float>(t.unscaledDelta);
}
float Time::FixedDeltaTime() { return Now().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) State().clock.fixedDelta = seconds;
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() { return Now().inFixedStep ? Now().fixedTime : Now().time; }
double Time::UnscaledTime() { return Now().unscaledTime; }
double Time::FixedTime() { return Now().fixedTime; }
int64_t Time::FrameCount() { return Now().frame; }
bool Time::InFixedStep() { return Now().inFixedStep; }

// ---- Engine ----
void Engine::SetFrameTime(double seconds) {
    if (seconds > 0.0) State().frameTime = seconds;
}
double Engine::FrameTime() { return State().frameTime; }

namespace {
// Slack for the rounding of summed frame times, so the fixed steps and
// RunFor keep to whole frames.
constexpr double kAccumulatorSlack = 1e-9;

template <class F>
void ForSubsystems(F&& f) {
    auto subs = State().subsystems;  // snapshot: a subsystem may register another
    for (Subsystem* s : subs) f(s);
}
}  // namespace

namespace {
// Puts the due starts in creation order. A component's order is its own, so
// entries of one order are the same component: when the orders lie close
// together, as after a burst of clones waking one inside another, each is
// placed in its slot of the span (one entry per component) instead of sorted.
void SortDueStarts(std::vector<detail::DueStart>& due, std::vector<Component*>& slots) {
    if (due.empty()) return;
    const auto [lowest, highest] = std::minmax_element(due.begin(), due.end());
    const size_t first = lowest->order, span = highest->order - first + 1;
    if (span > 8 * due.size()) {
        std::sort(due.begin(), due.end());
        return;
    }
    slots.assign(span, nullptr);
    for (const detail::DueStart& d : due) slots[d.order - first] = d.component;
    due.clear();
    for (size_t i = 0; i < span; ++i)
        if (slots[i]) due.push_back({first + i, slots[i]});
}
}  // namespace

void Engine::RunStarts() {
    // Only a component enabled since the last walk can be due a Start.
    auto& s = State();
    if (!s.startsDue) return;
    s.startsDue = false;
    // A walk in creation order through the components made before it: one
    // enabled by a Start further on is started in this walk, one behind it
    // or made during the walk waits for the next one. The walk merges the
    // due starts it took over with those enabled while it runs, both sorted.
    const size_t made = s.componentOrder;
    auto& walk = s.startsWalk;
    walk.swap(s.dueStarts);
    if (!s.dueStartsSorted) SortDueStarts(walk, s.startSlots);
    s.dueStartsSorted = true;
    std::vector<detail::DueStart> later;
    bool walked = false;
    size_t reached = 0;
    size_t next = 0, fresh = 0;
    for (;;) {
        auto& added = s.dueStarts;
        if (!s.dueStartsSorted) {
            std::sort(added.begin() + static_cast<std::ptrdiff_t>(fresh), added.end());
            s.dueStartsSorted = true;
        }
        const bool haveWalk = next < walk.size(), haveAdded = fresh < added.size();
        if (!haveWalk && !haveAdded) break;
        const bool takeAdded = haveAdded && (!haveWalk || added[fresh].order < walk[next].order);
        Component* c = takeAdded ? added[fresh++].component : walk[next++].component;
        // Started, dead, or switched off again (enabling queues it anew).
        if (c->started_ || c->dead_ || !c->enableCalled_) continue;
        if (c->order_ >= made || (walked && c->order_ <= reached) || c->IsDestroyRequested()) {
            later.push_back({c->order_, c});
            continue;
        }
        walked = true;
        reached = c->order_;
        CallStartIfDue(c);
    }
    walk.clear();
    // Every one enabled during the walk was taken: what waits is the rest.
    s.dueStartsSorted = std::is_sorted(later.begin(), later.end());
    s.dueStarts.assign(later.begin(), later.end());
}

void Engine::CallStartIfDue(Component* c) {
    if (c->dead_ || c->started_ || !c->enableCalled_) return;
    c->started_ = true;
    // Not into the phases its type leaves bare.
    const unsigned char idle[] = {Component::kIdleFixedUpdate, Component::kIdleUpdate, Component::kIdleLateUpdate};
    for (int phase = 0; phase < 3; ++phase)
        if (!(c->idlePhases_ & idle[phase])) State().phasePending[phase].push_back(c);
    c->Start();
}

void Engine::CallPhase(int phase) {
    auto& s = State();
    auto& calls = s.phaseCalls[phase];
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    if (auto& pending = s.phasePending[phase]; !pending.empty()) {
        // Started in creation order mostly, but an object enabled late starts
        // after younger ones: sorted and merged only when out of order.
        if (!std::is_sorted(pending.begin(), pending.end(), byOrder))
            std::sort(pending.begin(), pending.end(), byOrder);
        const size_t old = calls.size();
        calls.insert(calls.end(), pending.begin(), pending.end());
        pending.clear();
        if (old > 0 && byOrder(calls[old], calls[old - 1]))
            std::inplace_merge(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(old), calls.end(), byOrder);
    }
    const unsigned char idle = phase == 0 ? Component::kIdleFixedUpdate
                               : phase == 1 ? Component::kIdleUpdate
                                            : Component::kIdleLateUpdate;
    bool dropped = false;
    const size_t n = calls.size();
    for (size_t i = 0; i < n && i < calls.size(); ++i) {
        Component* c = calls[i];
        if (!c) continue;
        if (c->dead_ || (c->idlePhases_ & idle)) {
            calls[i] = nullptr;
            dropped = true;
            continue;
        }
        if (!c->enableCalled_) continue;
        switch (phase) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
        // The bare phase marked it: its type does nothing here.
        if ((c->idlePhases_ & idle) && i < calls.size() && calls[i] == c) {
            calls[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase(calls, nullptr);
}

void Engine::ProcessDestroys(bool all) {
    auto& s = State();
    // Destroy handlers may queue more destroys; keep going until none is due.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<detail::PendingDestroy> due;
        std::vector<detail::PendingDestroy> later;
        for (auto& p : s.destroyQueue) {
            if (all || TimeReached(s.clock.time, p.at))
                due.push_back(p);
            else
                later.push_back(p);
        }
        s.destroyQueue = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (!p.life.expired()) DestroyNow(p.object);
    }
    if (!all && s.deaths == s.sweptDeaths && s.graveyard.empty()) return;
    s.sweptDeaths = s.deaths;
    // Drop dead entries and free what died this frame. Dead components are
    // still in memory here (in the graveyard or on their dead object).
    const auto gone = [](const Component* c) { return c == nullptr || c->dead_; };
    std::erase_if(s.dueStarts, [&](const detail::DueStart& d) { return gone(d.component); });
    for (auto& calls : s.phaseCalls) std::erase_if(calls, gone);
    for (auto& pending : s.phasePending) std::erase_if(pending, gone);
    for (auto& o : s.objects)
        // The token itself, not a weak copy of it: no reference count moves.
        if (o && !o->life_) s.graveyard.push_back(std::move(o));
    s.objects.erase(std::remove(s.objects.begin(), s.objects.end(), nullptr), s.objects.end());
    s.graveyard.clear();
}

void Engine::Step(int frames) {
    auto& s = State();
    FrameTimes& t = s.clock;
    for (int f = 0; f < frames; ++f) {
        ++t.frame;
        t.unscaledDelta = s.frameTime;
        t.delta = s.frameTime * s.timeScale;
        t.unscaledTime += t.unscaledDelta;
        t.time += t.delta;

        ForSubsystems([&t](Subsystem* x) { x->OnFrameStart(t); });

        RunStarts();
        s.fixedAccumulator += t.delta;
        while (s.fixedAccumulator + kAccumulatorSlack >= t.fixedDelta) {
            s.fixedAccumulator -= t.fixedDelta;
            ++t.fixedStep;
            t.fixedTime += t.fixedDelta;
            t.inFixedStep = true;
            CallPhase(0);
            ForSubsystems([&t](Subsystem* x) { x->OnFixedStep(t); });
            detail::ResumeRoutines(RoutineWait::Kind::FixedUpdate, t);
            t.inFixedStep = false;
        }

        RunStarts();
        CallPhase(1);
        ForSubsystems([&t](Subsystem* x) { x->OnUpdate(t); });
        Assets::Tick(t);
        detail::ResumeRoutines(RoutineWait::Kind::NextFrame, t);
        CallPhase(2);
        ForSubsystems([&t](Subsystem* x) { x->OnLateUpdate(t); });
        detail::ResumeRoutines(RoutineWait::Kind::EndOfFrame, t);
        ForSubsystems([&t](Subsystem* x) { x->OnEndOfFrame(t); });
        SceneManager::Tick();
        ProcessDestroys(false);
    }
}

void Engine::RunFor(double seconds) {
    const FrameTimes& t = State().clock;
    const double end = t.unscaledTime + seconds - kAccumulatorSlack;
    while (t.unscaledTime < end) Step();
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
    // Quit hooks belong to the run that registered them; a reset is no quit.
    s.quitHooks.clear();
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
    s.dueStarts.clear();
    s.dueStartsSorted = true;
    s.startsWalk.clear();
    for (auto& calls : s.phaseCalls) calls.clear();
    for (auto& pending : s.phasePending) pending.clear();
    s.routines.clear();
    Assets::ResetAll();
    SceneManager::ResetAll();
    ForSubsystems([](Subsystem* x) { x->OnReset(); });
    auto hooks = s.resetHooks;
    for (auto& hook : hooks) hook();
    s.graveyard.clear();
    s.destroyQueue.clear();
    s.clock = FrameTimes{};
    // A run starts with the generator as the program does.
    Random::InitState(0);
    s.timeScale = 1.0f;
    s.fixedAccumulator = 0.0;
    s.frameTime = 1.0 / 60.0;
    s.componentOrder = 0;
}

void Engine::AddResetHook(std::function<void()> hook) {
    if (hook) State().resetHooks.push_back(std::move(hook));
}

void Engine::AddQuitHook(std::function<void()> hook) {
    if (hook) State().quitHooks.push_back(std::move(hook));
}

void Engine::Quit() {
    auto hooks = std::move(State().quitHooks);
    State().quitHooks.clear();
    for (auto& hook : hooks) hook();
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

uint64_t Engine::DeathCount() { return State().deaths; }

void Engine::RegisterComponent(Component* c) { c->order_ = State().componentOrder++; }

void Engine::QueueDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    auto& s = State();
    if (delaySeconds <= 0.0f) object->MarkDestroyRequested();
    s.destroyQueue.push_back({object, object->LifeToken(), s.clock.time + std::max(0.0f, delaySeconds)});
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
