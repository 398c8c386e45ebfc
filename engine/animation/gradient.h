#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/util/math.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White;  // its alpha is not used
    float time = 0.0f;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour over 0..1 from colour keys and alpha keys, each kept in time
// order. Blend mixes the two keys around a time; Fixed gives the colour of
// the first key at or after it. Outside the keys the nearest key holds. New
// gradients run white and opaque from 0 to 1; no keys read as white and
// opaque.
//
// JSON form: {"colorKeys":[{"color":{"r":1,"g":1,"b":1,"a":1},"time":0},...],
//             "alphaKeys":[{"alpha":1,"time":0},...], "mode":0}
class Gradient {
public:
    Gradient();

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& GetColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& GetAlphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

void to_json(nlohmann::json& j, const Gradient& g);
void from_json(const nlohmann::json& j, Gradient& g);

}  // namespace engine
