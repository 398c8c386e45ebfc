/*
 * Samples a colour from key lists and converts gradients to and from JSON. Evaluate clamps the
 * time, then runs the colour list and the alpha list separately through one shared template, so
 * the two may differ in key count and times. The template relies on the time order that SetKeys
 * establishes. Reading JSON goes through SetKeys as well, so keys from a file may come in any
 * order.
 */
#include "engine/animation/gradient.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/util/json_fields.h"

namespace engine {
namespace {

// Index of the first key at or after t (the key count when none is).
template <class Key>
size_t Segment(const std::vector<Key>& keys, float t) {
    // The strict comparison makes a key exactly at t the end of its segment: with keys at 0, 0.5
    // and 1, t = 0.5 gives index 1.
    size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    return i;
}

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get) {
    // The empty list must be handled first, since front and back below need a key.
    if (keys.empty()) return none;
    const size_t i = Segment(keys, t);
    if (i == 0) return get(keys.front());
    if (i == keys.size()) return get(keys.back());
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    // Here a.time < t <= b.time, so f is above 0 and at most 1: keys at 0.2 and 0.6 with t = 0.3
    // give 0.1 / 0.4 = 0.25.
    const float f = span <= 0.0f ? 1.0f : (t - a.time) / span;
    return get(a) + (get(b) - get(a)) * f;
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White, 0.0f}, {Color::White, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Keys at the same time keep their given order, which matters because they form a hard step:
    // the first ends the blend before it, the last starts the one after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = math::Clamp01(time);
    const Color rgb = Sample(colorKeys_, t, mode, Color::White, [](const GradientColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

void to_json(nlohmann::json& j, const Gradient& g) {
    nlohmann::json colors = nlohmann::json::array();
    for (const auto& k : g.GetColorKeys())
        colors.push_back({{"color", {{"r", k.color.r}, {"g", k.color.g}, {"b", k.color.b}, {"a", k.color.a}}},
                          {"time", k.time}});
    nlohmann::json alphas = nlohmann::json::array();
    for (const auto& k : g.GetAlphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
    j = nlohmann::json{{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", static_cast<int>(g.mode)}};
}

void from_json(const nlohmann::json& j, Gradient& g) {
    // Throws when j is not an object; find would otherwise just miss on an array or number, and
    // the result would be a default gradient.
    j.get_ref<const nlohmann::json::object_t&>();
    Gradient read;
    // A list absent from the JSON keeps the default keys, while one present but empty ends up with
    // no keys.
    std::vector<GradientColorKey> colors = read.GetColorKeys();
    std::vector<GradientAlphaKey> alphas = read.GetAlphaKeys();
    if (auto it = j.find("colorKeys"); it != j.end()) {
        colors.clear();
        for (const auto& k : it->get_ref<const nlohmann::json::array_t&>()) {
            GradientColorKey key;
            if (auto c = k.find("color"); c != k.end()) {
                key.color = Color(c->value("r", 1.0f), c->value("g", 1.0f), c->value("b", 1.0f), c->value("a", 1.0f));
            }
            key.time = k.value("time", 0.0f);
            colors.push_back(key);
        }
    }
    if (auto it = j.find("alphaKeys"); it != j.end()) {
        alphas.clear();
        for (const auto& k : it->get_ref<const nlohmann::json::array_t&>())
            alphas.push_back({k.value("alpha", 1.0f), k.value("time", 0.0f)});
    }
    int mode = 0;
    json::ReadField(j, "mode", mode);
    // Any number other than 1 becomes Blend, so the enum never holds an unknown value.
    read.mode = mode == 1 ? GradientMode::Fixed : GradientMode::Blend;
    read.SetKeys(std::move(colors), std::move(alphas));
    // Assigned last, so an exception while reading leaves g unchanged.
    g = std::move(read);
}

}  // namespace engine
