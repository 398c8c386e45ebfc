#include "stations/cooking/dough/dough_bag_piping.h"

#include <cmath>

#include "core/movers/kinds/mover_type.h"
#include "core/settings/game_settings.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/util/math.h"

namespace kitchen {

namespace {

// The finger's ground point moves at most this far a frame.
constexpr float kMaxStep = 0.12f;
// The share of the nozzle's gap to its spiral point closed by each frame's move.
constexpr float kGain = 0.25f;

// The longest wait for the camera to come to rest before the finger goes down anyway.
constexpr float kCameraRestSeconds = 3.0f;

engine::Vector3 Ground(const engine::Vector3& p) {
    return engine::Vector3(p.x, 0.0f, p.z);
}

struct CameraPose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const CameraPose&) const = default;
};

CameraPose MainCameraPose() {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) return {};
    return {camera->GetTransform()->GetPosition(), camera->GetTransform()->GetRotation()};
}

}  // namespace

engine::Routine PipeInSpiral(engine::Ref<DoughBag> bag, engine::Vector3 centre, float radius, AutoplayFinger& finger,
                             std::function<bool()> keepOn) {
    const bool chases = GameSettings::Instance()->doughBagMoveType == MoverType::New;
    // The stage takes touches while its camera may still be flying in: a
    // point of the pan seen through it then can lie off the screen, and a
    // finger pressed there never reaches the bag. The finger goes down once
    // the camera has stood still for a frame.
    const double since = engine::Time::TimeSinceStart();
    for (CameraPose last = MainCameraPose(); bag && keepOn();) {
        co_await engine::NextFrame{};
        const CameraPose now = MainCameraPose();
        if (now == last || engine::Time::TimeSinceStart() - since > kCameraRestSeconds) break;
        last = now;
    }
    engine::Vector3 finger3 = Ground(centre);
    float t = 0.0f;
    while (bag && keepOn()) {
        t += engine::Time::DeltaTime();
        const float r = radius * std::abs(std::sin(0.45f * t));
        const engine::Vector3 aim = centre + engine::Vector3(r * std::cos(2.4f * t), 0.0f, r * std::sin(2.4f * t));
        const engine::Vector3 nozzle =
            bag->dropsTransform ? bag->dropsTransform->GetPosition() : bag->GetTransform()->GetPosition();
        if (chases) {
            finger3 = engine::Vector3(aim.x, nozzle.y, aim.z);
        } else {
            const engine::Vector3 gap = Ground(aim) - Ground(nozzle);
            finger3 += engine::math::ClampMagnitude(gap * kGain, kMaxStep);
        }
        const engine::Vector2 screen = AutoplayFinger::ScreenPointOfWorld(finger3);
        if (!finger.IsDown())
            finger.Press(screen);
        else
            finger.MoveTo(screen);
        co_await engine::NextFrame{};
    }
    finger.Release();
}

}  // namespace kitchen
