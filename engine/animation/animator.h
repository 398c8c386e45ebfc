#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/internal/fresh.h"
#include "engine/core/time.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move from one state to another. It fires when every condition holds
// and, with hasExitTime, once the source state's normalised time reached
// exitTime. A trigger it reads is used up when it fires. The move is
// immediate (nothing is blended headless); the target starts at
// offset × its length.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of its clip
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// Plays named states on layers and steps them in time after the frame's
// Update (scaled time, or unscaled with AnimatorUpdateMode::UnscaledTime),
// times speed. States, parameters, transitions and events are authored by
// code; the first state added to a layer is its default. Enabling the
// animator (and Rebind) puts every layer in its default state at time 0 and
// every parameter at its default.
//
// Events fire when playback passes their time (an event at the start fires
// when a state is entered by playback), in time order, once per loop of a
// looping state; a jump by Play fires none.
class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int StringToHash(std::string_view name);

    // ---- authoring ----
    // Layer 0 is "Base Layer"; returns the new layer's index.
    int AddLayer(std::string name);
    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    // A length below 0 is taken as 0. Adding a name twice replaces the state.
    AnimatorState& AddState(std::string name, float length, bool loop = false, int layer = 0);
    void SetDefaultState(const std::string& name, int layer = 0);
    void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    AnimatorTransition& AddTransition(AnimatorTransition transition, int layer = 0);
    // An event at seconds into the state (normalised time × length).
    void AddEvent(const std::string& stateName, AnimationEvent event, int layer = 0);
    bool HasState(int layer, int stateNameHash) const;

    // ---- parameters (an unknown name or another type logs a warning) ----
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // ---- playback ----
    // Enters the state at normalisedTime on the layer (-1: the first layer
    // that has it). Without a time, a state already playing goes on and any
    // other starts at 0. An unknown state logs a warning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Every layer to its default state at 0, parameters to their defaults.
    void Rebind();
    // Steps by deltaTime × speed now (also while disabled).
    void Step(float deltaTime);

    // Internal: the frame step.
    void StepFrame(const FrameTimes& now);

protected:
    void OnEnable() override;

private:
    struct Parameter {
        std::string name;
        int hash;
        AnimatorControllerParameterType type;
        float defaultValue;
    };
    struct Layer {
        std::string name;
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> transitions;
        int defaultState = -1;
    };
    struct LayerRun {
        int state = -1;
        double time = 0.0;     // seconds in the state
        bool entered = false;  // events at the entry time are still due
        int generation = 0;    // counts entries, so a handler's Play stops the pass
    };
    struct Run {
        bool ready = false;
        std::vector<LayerRun> layers;
        std::vector<float> values;
    };

    Run& R() const;
    // Index of the parameter, or -1 with a warning naming it.
    int FindParameter(int hash, AnimatorControllerParameterType type, std::string_view name) const;
    int FindState(const Layer& layer, int hash) const;
    void Enter(size_t layer, int state, float time);
    void Advance(size_t layer, float delta);
    bool TryTransition(size_t layer);
    bool Holds(const AnimatorCondition& c) const;
    void Fire(const AnimationEvent& e, const AnimatorStateInfo& info);
    AnimatorStateInfo Info(size_t layer) const;

    std::vector<Layer> layers_{Layer{"Base Layer", {}, {}, -1}};
    std::vector<Parameter> parameters_;
    mutable detail::Fresh<Run> run_;
};

}  // namespace engine
