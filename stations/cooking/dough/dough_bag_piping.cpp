#include "stations/cooking/dough/dough_bag_piping.h"

#include <cmath>

#include "core/movers/kinds/mover_type.h"
#include "core/settings/game_settings.h"
#include "engine/core/time.h"
#include "engine/util/math.h"

namespace kitchen {

namespace {

// The finger's ground point moves at most this far a frame.
constexpr float kMaxStep = 0.12f;
// The share of the nozzle's gap to its spiral point closed by each frame's move.
constexpr float kGain = 0.25f;

engine::Vector3 Ground(const engine::Vector3& p) {
    return engine::Vector3(p.x, 0.0f, p.z);
}

}  // namespace

engine::Routine PipeInSpiral(engine::Ref<DoughBag> bag, engine::Vector3 centre, float radius, AutoplayFinger& finger,
                             std::function<bool()> keepOn) {
    const bool chases = GameSettings::Instance()->doughBagMoveType == MoverType::New;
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
