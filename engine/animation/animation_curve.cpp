/*
 * Holds keys sorted by time and blends between two neighbours with a cubic Hermite polynomial. The
 * constructor and the JSON reader go through SetKeys, which sorts, while AddKey and MoveKey insert
 * at the sorted place; Evaluate depends on that order for its binary search.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float dt = timeEnd - timeStart;
    // Two keys at the same time would divide by zero, so the slope is then 0. From (0, 10) to (2,
    // 20) it is 5.
    const float slope = dt == 0.0f ? 0.0f : (valueEnd - valueStart) / dt;
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both range tests below, and the search would then return the end iterator, which
    // must not be read.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    // Past these two tests time lies strictly inside the range, so the search result has a key
    // before it and is not the end.
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment whose start is the last key at or before time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // Tangents are per second while s runs from 0 to 1, so they are scaled by the length of the
    // segment.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // An infinite tangent on either side makes a step: the earlier value holds until k1.time. The
    // polynomial would give infinity or NaN.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    // For Linear(0, 0, 2, 10) at 0.5: s is 0.25, m0 and m1 are 10, and the terms 1.40625 + 1.5625
    // - 0.46875 give 2.5.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
           (s3 - s2) * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    const size_t i = static_cast<size_t>(index);
    const Keyframe* prev = i > 0 ? &keys_[i - 1] : nullptr;
    const Keyframe* next = i + 1 < keys_.size() ? &keys_[i + 1] : nullptr;
    float slope = 0.0f;
    if (prev && next)
        slope = (next->value - prev->value) / (next->time - prev->time);
    else if (prev)
        slope = (value - prev->value) / (time - prev->time);
    else if (next)
        slope = (next->value - value) / (next->time - time);
    // Both sides get the same slope; the neighbours keep their own tangents. Adding (1, 5) between
    // (0, 0) and (4, 8) gives slope 2, whatever the new value.
    keys_[i].inTangent = keys_[i].outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Removed first, so the returned index counts without the old key. With keys at 0, 1 and 2,
    // moving index 0 to 1.5 returns 1. An equal time is accepted here and lands after the existing
    // key.
    keys_.erase(keys_.begin() + index);
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys_ = std::move(keys);
}

namespace {
float ReadTangent(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) return 0.0f;
    // The JSON library writes a non-finite number as null, so a step survives saving. The sign is
    // lost, but Evaluate holds the value for either infinity.
    if (it->is_null()) return std::numeric_limits<float>::infinity();
    return it->get<float>();
}
}  // namespace

void to_json(nlohmann::json& j, const Keyframe& k) {
    j = nlohmann::json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
    // Throws unless j is an object. Members are read into a local key, so k is unchanged if one of
    // them has the wrong type.
    j.get_ref<const nlohmann::json::object_t&>();
    Keyframe read;
    read.time = j.value("time", 0.0f);
    read.value = j.value("value", 0.0f);
    read.inTangent = ReadTangent(j, "inTangent");
    read.outTangent = ReadTangent(j, "outTangent");
    k = read;
}

void to_json(nlohmann::json& j, const AnimationCurve& c) { j = nlohmann::json{{"keys", c.GetKeys()}}; }

void from_json(const nlohmann::json& j, AnimationCurve& c) {
    j.get_ref<const nlohmann::json::object_t&>();  // anything but an object is malformed
    std::vector<Keyframe> keys;
    if (auto it = j.find("keys"); it != j.end()) keys = it->get<std::vector<Keyframe>>();
    c.SetKeys(std::move(keys));
}

}  // namespace engine
