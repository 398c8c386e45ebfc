#include "stations/serving/cylinder_path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace kitchen {

namespace {
constexpr float kDegree = 0.017453292f;
}

engine::Vector3 CylinderPath::AngleVector(float angle) {
    return engine::Vector3(std::cos(angle * kDegree), 0.0f, std::sin(angle * kDegree));
}

engine::Vector3 CylinderPath::PositionAtCylinder(float angle, float height, float radius) {
    return AngleVector(angle) * radius + engine::Vector3(0.0f, 1.0f, 0.0f) * height;
}

float CylinderPath::PositionAngle(const engine::Vector3& v) {
    return std::atan2(v.z, v.x) / kDegree + 360.0f;
}

engine::Vector3 CylinderPath::ForwardDirection(const engine::Vector3& p, const engine::Vector3& b,
                                               const engine::Vector3& t) {
    engine::Vector3 aim;
    if (p.y <= b.y)
        aim = b;
    else if (p.y >= t.y)
        aim = t;
    else
        aim = b + (t - b) * std::clamp((p.y - b.y) / (t.y - b.y), 0.0f, 1.0f);
    const engine::Vector3 v = aim - p;
    const float length = glm::length(v);
    return length < 0.00001f ? engine::Vector3(0.0f) : v / length;
}

}  // namespace kitchen
