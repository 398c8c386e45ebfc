#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light as data; it shines along its object's +z (spot, directional).
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1.0f;
    float range = 10.0f;
    // Full cone angle of a spot light, degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    int cullingMask = ~0;

    // The lights enabled on active objects, in the order they were enabled.
    static std::vector<Light*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
