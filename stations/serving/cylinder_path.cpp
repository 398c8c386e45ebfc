/*
 * Does the geometry for a tool that rides on an upright cylinder, turning angles into offsets and
 * back and finding the direction to aim. Install is a coroutine that calls Place once a frame to
 * glide the tool from its present pose to a given one.
 */
#include "stations/serving/cylinder_path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"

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
    // atan2 gives -180..180, so the result lies in 180..540: an offset along -z gives 270, but one
    // along +z gives 450, not 90.
    return std::atan2(v.z, v.x) / kDegree + 360.0f;
}

engine::Vector3 CylinderPath::ForwardDirection(const engine::Vector3& p, const engine::Vector3& b,
                                               const engine::Vector3& t) {
    engine::Vector3 aim;
    // The end tests leave b.y < p.y < t.y for the last branch, so its divisor is positive. With
    // b.y 1, t.y 3 and p.y 1.5, the aim is a quarter of the way up.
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

void CylinderPath::Place(engine::Transform* tool, const engine::Vector3& position, const engine::Vector3& forward) {
    if (!tool) return;
    tool->SetPosition(position);
    // Install can pass a zero vector when it mixes opposite directions halfway, and that can't be
    // normalised.
    if (glm::length(forward) > 1e-6f)
        tool->SetRotation(glm::quatLookAtLH(glm::normalize(forward), engine::Vector3(0.0f, 1.0f, 0.0f)));
}

engine::Routine CylinderPath::Install(engine::Transform* tool, engine::Vector3 end, engine::Vector3 endForward,
                                      float duration, engine::AnimationCurve curve, std::function<void()> done) {
    engine::Ref<engine::Transform> ref(tool);
    const engine::Vector3 start = tool ? tool->GetPosition() : end;
    const engine::Vector3 startForward = tool ? tool->Forward() : endForward;
    const auto at = [&](float t) {
        const float a = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        Place(ref.Get(), glm::mix(start, end, a), glm::mix(startForward, endForward, a));
    };
    float elapsed = 0.0f;
    while (true) {
        // Time is added before the test, so a zero duration leaves the loop before the division
        // below.
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= duration) break;
        at(elapsed / duration);
        co_await engine::NextFrame{};
    }
    at(1.0f);
    if (done) done();
}

}  // namespace kitchen
