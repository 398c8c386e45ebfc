#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One key of a curve: a value at a time with the slopes (value per second)
// arriving at it and leaving it. An infinite slope holds the value until
// the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value over time: cubic Hermite between keys, the first or last key's
// value outside them (clamped), 0 without keys. Keys are kept in time order.
//
// JSON form: {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":0},...]}
// (missing members are 0; a null tangent is an infinite one).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Two keys with flat tangents: 3s² − 2s³ between them.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Two keys with the straight slope between them.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Adds a key with smooth tangents (the slope between its neighbours);
    // its index, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    // Adds the key as given; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Replaces a key (and re-sorts); the key's new index, -1 when out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& GetKeys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);
void to_json(nlohmann::json& j, const AnimationCurve& c);
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
