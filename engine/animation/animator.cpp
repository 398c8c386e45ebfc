/*
 * Plays layered state machines whose transitions depend on named parameters. Authoring calls fill
 * layers_ and parameters_; run_ holds what changes in play, a state and time for each layer and
 * one float for each parameter, and Rebind builds it from the authored data. Each frame the
 * subsystem calls StepFrame, and Step goes through the layers: test transitions, advance the time
 * and fire the events passed, test transitions again. State changes go through Enter, whose
 * generation count lets Advance notice that an event handler moved the layer.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/component_list.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/util/log.h"

namespace engine {
namespace {

// Steps every enabled animator after the frame's Update, in creation order.
class AnimatorSubsystem : public Subsystem {
public:
    AnimatorSubsystem() : Subsystem(100) { Engine::AddSubsystem(this); }
    ComponentList<Animator> animators;

    void Add(Animator* a) { animators.Add(a); }
    void OnUpdate(const FrameTimes& now) override {
        // Each reference is resolved at its turn, because an event handler run by an earlier
        // animator may have destroyed a later one.
        for (const auto& a : animators.Live())
            if (Animator* anim = a.Get()) anim->StepFrame(now);
    }
    void OnReset() override { animators.Clear(); }
};

AnimatorSubsystem& Animators() {
    static AnimatorSubsystem s;
    return s;
}

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        default: return "Trigger";
    }
}

}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const {
    // One hash is compared with both forms, so "Idle" and "Base.Idle" both match the state Idle on
    // a layer named Base.
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    std::uint32_t h = 2166136261u;
    // Read as unsigned char because plain char is signed on some platforms, where bytes above 127
    // would change the upper bits of the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The result may be negative, so a negative hash is valid and cannot serve as a "none" mark.
    return static_cast<int>(h);
}

// ---- authoring ----

int Animator::AddLayer(std::string name) {
    layers_.push_back(Layer{std::move(name), {}, {}, -1});
    // Once playback is bound, run_->layers must grow with layers_, since both are read with the
    // same index. Before that, Rebind sizes it.
    if (run_->ready) run_->layers.push_back(LayerRun{});
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorState& Animator::AddState(std::string name, float length, bool loop, int layer) {
    if (layer < 0 || layer >= GetLayerCount()) {
        Log::Warning("Animator of '" + GetName() + "': no layer " + std::to_string(layer) + "; state " + name +
                     " goes on the base layer");
        layer = 0;
    }
    Layer& l = layers_[static_cast<size_t>(layer)];
    const int hash = StringToHash(name);
    AnimatorState state{std::move(name), length < 0.0f ? 0.0f : length, loop, {}};
    if (int i = FindState(l, hash); i >= 0) {
        // A state of the same name is replaced in place, so indexes held by defaultState and the
        // running layer stay valid. Its events are dropped with the old state.
        l.states[static_cast<size_t>(i)] = std::move(state);
        return l.states[static_cast<size_t>(i)];
    }
    l.states.push_back(std::move(state));
    // The first state of a layer becomes its default. If playback is already bound and the layer
    // stands nowhere, it is entered now, as Rebind has already run.
    if (l.defaultState < 0) {
        l.defaultState = 0;
        if (run_->ready && run_->layers[static_cast<size_t>(layer)].state < 0)
            Enter(static_cast<size_t>(layer), 0, 0.0f);
    }
    // The reference points into the layer's vector, so adding another state to that layer may
    // invalidate it.
    return l.states.back();
}

void Animator::SetDefaultState(const std::string& name, int layer) {
    if (layer < 0 || layer >= GetLayerCount()) return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    const int i = FindState(l, StringToHash(name));
    if (i < 0) {
        Log::Warning("Animator of '" + GetName() + "': no state " + name + " to make the default");
        return;
    }
    // Takes effect at the next Rebind; the layer goes on playing its current state.
    l.defaultState = i;
}

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue) {
    // Taken before name is moved into the parameter.
    const int hash = StringToHash(name);
    for (Parameter& p : parameters_)
        if (p.hash == hash) {
            // Replacing keeps the index, and with it the slot in run_->values. The running value
            // stays as it is until the next Rebind.
            p = Parameter{std::move(name), hash, type, defaultValue};
            return;
        }
    parameters_.push_back(Parameter{std::move(name), hash, type, defaultValue});
    // Values run parallel to parameters_. A trigger starts unset whatever default was given.
    if (run_->ready) run_->values.push_back(type == AnimatorControllerParameterType::Trigger ? 0.0f : defaultValue);
}

AnimatorTransition& Animator::AddTransition(AnimatorTransition transition, int layer) {
    if (layer < 0 || layer >= GetLayerCount()) layer = 0;
    auto& list = layers_[static_cast<size_t>(layer)].transitions;
    // State names are not checked here, so a transition may be added before its states. The order
    // of adding is the priority when several could be taken.
    list.push_back(std::move(transition));
    return list.back();
}

void Animator::AddEvent(const std::string& stateName, AnimationEvent event, int layer) {
    if (layer < 0 || layer >= GetLayerCount()) layer = 0;
    Layer& l = layers_[static_cast<size_t>(layer)];
    const int i = FindState(l, StringToHash(stateName));
    if (i < 0) {
        Log::Warning("Animator of '" + GetName() + "': no state " + stateName + " for the event " +
                     event.functionName);
        return;
    }
    auto& events = l.states[static_cast<size_t>(i)].events;
    // Equal times keep the order in which they were added, and Advance fires them in that order
    // too.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

bool Animator::HasState(int layer, int stateNameHash) const {
    if (layer < 0 || layer >= GetLayerCount()) return false;
    return FindState(layers_[static_cast<size_t>(layer)], stateNameHash) >= 0;
}

int Animator::FindState(const Layer& layer, int hash) const {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (StringToHash(layer.states[i].name) == hash) return static_cast<int>(i);
    return -1;
}

// ---- run-time state ----

Animator::Run& Animator::R() const {
    // Getters are const, yet the first access may have to build the run-time state, hence the
    // cast. Parameters can thus be used before the animator is enabled.
    if (!run_->ready) const_cast<Animator*>(this)->Rebind();
    return *run_;
}

void Animator::Rebind() {
    Run& r = *run_;
    r.ready = true;
    r.layers.assign(layers_.size(), LayerRun{});
    r.values.clear();
    for (const Parameter& p : parameters_)
        r.values.push_back(p.type == AnimatorControllerParameterType::Trigger ? 0.0f : p.defaultValue);
    // A layer without a default state is left unentered, and playback skips it until a state is
    // entered.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].defaultState >= 0) Enter(i, layers_[i].defaultState, 0.0f);
}

void Animator::OnEnable() {
    // Enabling starts over: layers return to their default states and parameters to their
    // defaults, so values set while disabled are lost.
    Rebind();
    Animators().Add(this);
}

void Animator::Enter(size_t layer, int state, float time) {
    LayerRun& lr = run_->layers[layer];
    lr.state = state;
    // Seconds since the start of the state, never below 0. Loops do not wrap it, so it keeps
    // growing.
    lr.time = time < 0.0f ? 0.0 : static_cast<double>(time);
    // Tells the next Advance to include an event lying exactly at the entry time.
    lr.entered = true;
    ++lr.generation;
}

// ---- parameters ----

int Animator::FindParameter(int hash, AnimatorControllerParameterType type, std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) {
            // Asking with the wrong type counts as a failure, like an unknown name: setters then
            // change nothing.
            if (parameters_[i].type == type) return static_cast<int>(i);
            Log::Warning("Animator of '" + GetName() + "': parameter '" + parameters_[i].name + "' is a " +
                         TypeName(parameters_[i].type) + ", not a " + TypeName(type));
            return -1;
        }
    Log::Warning("Animator of '" + GetName() + "': parameter '" +
                 (name.empty() ? std::to_string(hash) : std::string(name)) + "' does not exist");
    return -1;
}

namespace {
constexpr auto kBool = AnimatorControllerParameterType::Bool;
constexpr auto kFloat = AnimatorControllerParameterType::Float;
constexpr auto kInt = AnimatorControllerParameterType::Int;
constexpr auto kTrigger = AnimatorControllerParameterType::Trigger;
}  // namespace

// Each use defines two overloads, one by hash and one by name; the name also makes the warning
// readable. Convert is an expression over value that gives the stored float.
#define ENGINE_ANIMATOR_SET(Method, Type, Kind, Convert)                              \
    void Animator::Method(int id, Type value) {                                        \
        if (int i = FindParameter(id, Kind, {}); i >= 0)                               \
            R().values[static_cast<size_t>(i)] = Convert;                              \
    }                                                                                  \
    void Animator::Method(std::string_view name, Type value) {                         \
        if (int i = FindParameter(StringToHash(name), Kind, name); i >= 0)             \
            R().values[static_cast<size_t>(i)] = Convert;                              \
    }
// Here Convert is an expression over v, which stays 0 when the lookup fails, so such a getter
// answers false or 0.
#define ENGINE_ANIMATOR_GET(Method, Type, Kind, Convert)                               \
    Type Animator::Method(int id) const {                                              \
        const int i = FindParameter(id, Kind, {});                                     \
        const float v = i >= 0 ? R().values[static_cast<size_t>(i)] : 0.0f;            \
        return Convert;                                                                \
    }                                                                                  \
    Type Animator::Method(std::string_view name) const {                               \
        const int i = FindParameter(StringToHash(name), Kind, name);                   \
        const float v = i >= 0 ? R().values[static_cast<size_t>(i)] : 0.0f;            \
        return Convert;                                                                \
    }

// All kinds share float storage, so integers are exact only up to 16777216 in magnitude.
ENGINE_ANIMATOR_SET(SetBool, bool, kBool, value ? 1.0f : 0.0f)
ENGINE_ANIMATOR_GET(GetBool, bool, kBool, v != 0.0f)
ENGINE_ANIMATOR_SET(SetFloat, float, kFloat, value)
ENGINE_ANIMATOR_GET(GetFloat, float, kFloat, v)
ENGINE_ANIMATOR_SET(SetInteger, int, kInt, static_cast<float>(value))
ENGINE_ANIMATOR_GET(GetInteger, int, kInt, static_cast<int>(v))
#undef ENGINE_ANIMATOR_SET
#undef ENGINE_ANIMATOR_GET

void Animator::SetTrigger(int id) {
    // The trigger stays set until a taken transition that names it, ResetTrigger or Rebind clears
    // it.
    if (int i = FindParameter(id, kTrigger, {}); i >= 0) R().values[static_cast<size_t>(i)] = 1.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParameter(StringToHash(name), kTrigger, name); i >= 0) R().values[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(int id) {
    if (int i = FindParameter(id, kTrigger, {}); i >= 0) R().values[static_cast<size_t>(i)] = 0.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParameter(StringToHash(name), kTrigger, name); i >= 0) R().values[static_cast<size_t>(i)] = 0.0f;
}

// ---- playback ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    // A negative layer means the first layer that has the state. The layer found is passed on, so
    // the other overload does not search again across layers.
    for (size_t l = 0; l < layers_.size(); ++l)
        if ((layer < 0 || static_cast<size_t>(layer) == l) && FindState(layers_[l], hash) >= 0) {
            Play(hash, static_cast<int>(l), normalizedTime);
            return;
        }
    Log::Warning("Animator of '" + GetName() + "': state " + std::string(stateName) + " could not be found");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Must come before Enter, which indexes run_->layers without binding first.
    Run& r = R();
    for (size_t l = 0; l < layers_.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        const int s = FindState(layers_[l], stateNameHash);
        if (s < 0) continue;
        // Negative infinity asks to leave the state running if it is already current; otherwise it
        // starts from 0. Any other time re-enters the state, even the current one.
        const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
        if (keep) {
            if (r.layers[l].state != s) Enter(l, s, 0.0f);
        } else {
            // The time is a fraction of the length: 0.5 in a state of 2 s enters at 1 s.
            Enter(l, s, normalizedTime * layers_[l].states[static_cast<size_t>(s)].length);
        }
        return;
    }
    Log::Warning("Animator of '" + GetName() + "': state " + std::to_string(stateNameHash) + " could not be found");
}

AnimatorStateInfo Animator::Info(size_t layer) const {
    AnimatorStateInfo info;
    const LayerRun& lr = R().layers[layer];
    if (lr.state < 0) return info;
    const AnimatorState& st = layers_[layer].states[static_cast<size_t>(lr.state)];
    info.shortNameHash = StringToHash(st.name);
    info.fullPathHash = StringToHash(layers_[layer].name + "." + st.name);
    info.length = st.length;
    info.loop = st.loop;
    info.speed = speed;
    // Time 5 in a state of 2 s gives 2.5. A state without length counts as finished, which also
    // avoids dividing by zero.
    info.normalizedTime = st.length > 0.0f ? static_cast<float>(lr.time / st.length) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) {
        Log::Warning("Animator of '" + GetName() + "': no layer " + std::to_string(layer));
        return {};
    }
    return Info(static_cast<size_t>(layer));
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const int hash = StringToHash(c.parameter);
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash != hash) continue;
        // Reads run_ directly, relying on Step having called R first. The parameter's type is not
        // checked: If and IfNot only compare with 0.
        const float v = run_->values[i];
        switch (c.mode) {
            case AnimatorConditionMode::If: return v != 0.0f;
            case AnimatorConditionMode::IfNot: return v == 0.0f;
            case AnimatorConditionMode::Greater: return v > c.threshold;
            case AnimatorConditionMode::Less: return v < c.threshold;
            case AnimatorConditionMode::Equals: return v == c.threshold;
            case AnimatorConditionMode::NotEqual: return v != c.threshold;
        }
    }
    // A condition on an unknown parameter fails in every mode, IfNot and NotEqual included.
    return false;
}

bool Animator::TryTransition(size_t layer) {
    const Layer& l = layers_[layer];
    LayerRun& lr = run_->layers[layer];
    if (lr.state < 0) return false;
    const std::string& current = l.states[static_cast<size_t>(lr.state)].name;
    // Transitions from any state are tried first, then the state's own.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : l.transitions) {
            if (pass == 0 ? !t.from.empty() : t.from != current) continue;
            // With exit time 0.75 and length 2 s the transition waits until 1.5 s. As time does
            // not wrap, a looping state stays past that point in later loops.
            if (t.hasExitTime && Info(layer).normalizedTime < t.exitTime) continue;
            // A transition without conditions passes this test and depends on its exit time alone,
            // if it has one.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [this](const AnimatorCondition& c) { return Holds(c); }))
                continue;
            const int target = FindState(l, StringToHash(t.to));
            // Tested before the triggers are cleared, so a transition to an unknown state does not
            // use them up.
            if (target < 0) continue;
            // Only triggers are consumed; other parameters keep their values. A trigger spent here
            // is gone for the layers stepped later.
            for (const AnimatorCondition& c : t.conditions)
                for (size_t i = 0; i < parameters_.size(); ++i)
                    if (parameters_[i].type == kTrigger && parameters_[i].hash == StringToHash(c.parameter))
                        run_->values[i] = 0.0f;
            // The offset is a fraction of the target's length: 0.25 of 4 s starts at 1 s.
            Enter(layer, target, t.offset * l.states[static_cast<size_t>(target)].length);
            return true;
        }
    return false;
}

void Animator::Fire(const AnimationEvent& e, const AnimatorStateInfo& info) {
    AnimationEvent fired = e;
    fired.animatorStateInfo = info;
    bool handled = false;
    GameObject* go = GetGameObject();
    if (!go) return;
    // Gathered before any handler runs, since a handler may add or destroy components while the
    // list is being walked. A destroyed receiver resolves to null and is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go->Components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get()) && !c->IsDestroyRequested())
            receivers.emplace_back(c.get());
    // The call stands to the left of ||, so later receivers still get an event that an earlier one
    // has handled.
    for (const auto& r : receivers)
        if (Component* c = r.Get())
            handled = dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(fired) || handled;
    if (!handled)
        Log::Warning("AnimationEvent '" + e.functionName + "' on '" + go->GetName() + "' has no receiver");
}

void Animator::Advance(size_t layer, float delta) {
    LayerRun& lr = run_->layers[layer];
    // A zero step returns before the entered flag is cleared, so events at the entry time wait for
    // the first step that moves.
    if (lr.state < 0 || delta == 0.0f) return;
    const AnimatorState& st = layers_[layer].states[static_cast<size_t>(lr.state)];
    const double prev = lr.time;
    // A negative speed runs the time back, at most to 0, and fires no events.
    const double cur = std::max(0.0, prev + static_cast<double>(delta));
    const bool inclusive = lr.entered;
    lr.time = cur;
    lr.entered = false;
    if (delta < 0.0f || st.events.empty()) return;

    // Events due in (prev, cur], or [prev, cur] right after entry; a frame
    // that lands a hair short of an event's time still counts as reaching it.
    const double from = inclusive ? prev - kTimeTolerance : prev + kTimeTolerance;
    const double to = cur + kTimeTolerance;
    std::vector<std::pair<double, size_t>> due;
    const double len = st.length;
    for (size_t i = 0; i < st.events.size(); ++i) {
        const double et = st.events[i].time;
        if (et < 0.0 || !TimeReached(len, et)) continue;
        // A loop without length is handled as a single run, because the loop count below divides
        // by len.
        if (!st.loop || len <= 0.0) {
            // A finished clip stays at its end.
            if (et > std::min(from, len) && et <= std::min(to, len + kTimeTolerance)) due.emplace_back(et, i);
            continue;
        }
        // A long step fires an event once for each loop it passes. With length 2, an event at 0.5
        // and time going from 1.8 to 4.6, k runs from 0 to 2 and the event fires for 2.5 and 4.5.
        const auto first = static_cast<long long>(std::floor(from / len));
        const auto last = static_cast<long long>(std::floor(to / len));
        for (long long k = first; k <= last; ++k) {
            const double at = static_cast<double>(k) * len + et;
            if (at > from && at <= to) due.emplace_back(at, i);
        }
    }
    // Occurrences were gathered event by event, so they are put in time order across loops.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const int generation = lr.generation;
    // A handler may destroy this animator, so the reference is tested before members are read
    // again.
    const Ref<Animator> self(this);
    const auto events = st.events;  // a handler may re-author the state
    for (const auto& [at, index] : due) {
        AnimatorStateInfo info = Info(layer);
        // Handlers see the event's own moment, not the end of the frame: an occurrence at 2.5 with
        // length 2 reports 1.25.
        info.normalizedTime = len > 0.0 ? static_cast<float>(at / len) : 1.0f;
        Fire(events[index], info);
        // A handler that moved the animator elsewhere ends this pass.
        if (!self || self->IsDestroyRequested() || run_->layers[layer].generation != generation) return;
    }
}

void Animator::Step(float deltaTime) {
    // Called for its effect: the steps below read run_ directly and need it bound.
    R();
    const Ref<Animator> self(this);
    for (size_t l = 0; l < layers_.size(); ++l) {
        // Tested before advancing, so parameters set since the last step act now and the new state
        // gets this step's time. The second test catches exit times just reached and parameters
        // set by handlers; a state entered there first advances in the next step.
        TryTransition(l);
        Advance(l, deltaTime * speed);
        if (!self || IsDestroyRequested()) return;
        TryTransition(l);
    }
}

void Animator::StepFrame(const FrameTimes& now) {
    // Disabled animators may still be in the list; they are skipped and their time stands still.
    if (!IsActiveAndEnabled()) return;
    Step(static_cast<float>(updateMode == AnimatorUpdateMode::UnscaledTime ? now.unscaledDelta : now.delta));
}

}  // namespace engine
