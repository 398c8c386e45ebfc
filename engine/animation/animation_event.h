#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

// Where an animator stands on one layer.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // Animator::StringToHash of the state's name
    int fullPathHash = 0;   // of "<layer name>.<state name>"
    // Time in the state over its length; keeps growing past 1 (a looping
    // state's whole part counts the loops).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's short name or its "<layer>.<state>" path.
    bool IsName(const std::string& name) const;
};

// A marker in a state's clip that calls a named handler on the animated
// object's components when playback passes its time.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the state
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    Ref<Object> objectReferenceParameter;
    // Filled in when the event fires.
    AnimatorStateInfo animatorStateInfo;
};

// Mixin of components that take animation events. The animator hands each
// event to every receiver on its object; a receiver answers true when it
// has a handler of that name. An event nobody handles is logged.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
