/*
 * Autoplays the rolling-ball stage with simulated finger strokes. Play is a coroutine that runs
 * while the stage is started: each pass looks up the nearest loose topping, then either taps the
 * overlay's next button or makes one stroke toward that topping. It reads the ball, the pick count
 * and the tray afresh as it goes, because physics and the stage change them between frames. The
 * registration at the end ties this driver to its stage type and gives the ice cream stage a
 * vessel driver.
 */
#include "stations/serving/ice_cream/rotating_ball_stage_driver.h"

#include <algorithm>
#include <optional>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"
#include "stations/serving/ice_cream/ui_rotating_ball_level_stage.h"
#include "stations/serving/vessels/vessel_stage_driver.h"

namespace kitchen {

namespace {

using engine::Vector2;
using engine::Vector3;

// The nearest topping still loose in the stage's container, on the ball's height band.
std::optional<Vector3> NearestTopping(RotatingBallLevelStage& stage, const Vector3& ball) {
    ITablewareContainer* tray = stage.TablewareContainer();
    if (!tray) return std::nullopt;
    std::optional<Vector3> best;
    float bestDistance = 0.0f;
    for (const engine::Ref<engine::Rigidbody>& body : tray->CookedObjects()) {
        // A topping already stuck to the ball has a kinematic body, so that flag is what separates
        // picked toppings from loose ones. Bodies without the particle component are passed over
        // too.
        engine::Rigidbody* b = body.Get();
        auto* particle = b ? b->GetGameObject()->GetComponent<RotatingBallParticle>() : nullptr;
        if (!particle || b->IsKinematic()) continue;
        const Vector3 p = b->GetTransform()->GetPosition();
        // One that fell off the tray cannot be reached.
        if (std::abs(p.y - ball.y) > 1.5f) continue;
        // Only x and z count here, because the ball rolls across the tray and the height was
        // already checked above.
        const float d = engine::math::Distance(Vector2(p.x, p.z), Vector2(ball.x, ball.z));
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// The reference is tested before the state because the stage can be gone after any suspended
// frame.
bool Rolling(const engine::Ref<RotatingBallLevelStage>& stage) {
    return stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
}

}  // namespace

engine::Routine RotatingBallStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    // For a stage of another type the cast gives null, Rolling is false at once and the routine
    // ends without touching the finger.
    engine::Ref<RotatingBallLevelStage> stage(dynamic_cast<RotatingBallLevelStage*>(&stageRef));
    const Vector2 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
    // A stroke stays within this distance of the centre, so the finger never leaves the screen.
    const float reach = 0.3f * static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    double lastProgressTime = engine::Time::TimeSinceStart();
    // No real count equals -1, so the first pass with a movable ball restarts the progress clock.
    int lastSelected = -1;
    while (Rolling(stage)) {
        engine::Ref<RotatingBall> ball(stage->Ball());
        engine::Rigidbody* body = ball ? ball->rigidBody.Get() : nullptr;
        // While the ball is kinematic, a stroke could not roll it. The wait must yield a frame, or
        // the loop would spin without handing control back.
        if (!body || body->IsKinematic()) {
            co_await engine::NextFrame{};
            continue;
        }
        if (stage->SelectedParticlesCount() != lastSelected) {
            lastSelected = stage->SelectedParticlesCount();
            lastProgressTime = engine::Time::TimeSinceStart();
        }
        // The clock restarts only when the pick count changes. After 8 seconds without a change,
        // every pass tries the button first; if the minimum is not reached yet, a remaining
        // topping still gets another stroke.
        const std::optional<Vector3> target = NearestTopping(*stage, body->GetTransform()->GetPosition());
        // Nothing left in reach, or no topping picked for a while: the next button, once it is offered.
        if (!target || engine::Time::TimeSinceStart() - lastProgressTime > 8.0) {
            auto* overlay = engine::FindObjectOfType<UIRotatingBallLevelStage>();
            UIAnimatedButtonWrapper* next = overlay ? overlay->nextStageButton.Get() : nullptr;
            engine::RectTransform* rect = next ? engine::GetRectTransform(next->GetGameObject()) : nullptr;
            if (rect && overlay->IsMinProgressReached()) {
                co_await finger.TapUI(*rect);
                continue;
            }
            if (!target) {
                co_await engine::NextFrame{};
                continue;
            }
        }
        // One stroke: the finger leads the ball toward the topping, at a
        // pace that slows as the ball closes in.
        Vector2 at = centre;
        // The press gets a frame of its own before the first move. The stage may vanish during
        // that frame, hence the null check on the count below.
        finger.Press(at);
        co_await engine::NextFrame{};
        const int before = stage ? stage->SelectedParticlesCount() : 0;
        // A stroke lasts at most 45 frames, and the stage and ball are checked again after each
        // one.
        for (int frame = 0; frame < 45 && Rolling(stage) && ball; ++frame) {
            const std::optional<Vector3> aim = NearestTopping(*stage, ball->GetTransform()->GetPosition());
            // The aim follows the ball as it moves. A single pick ends the stroke, so the next one
            // starts from the centre with a new target.
            if (!aim || stage->SelectedParticlesCount() != before) break;
            const Vector3 from = ball->GetTransform()->GetPosition();
            const Vector2 offset(aim->x - from.x, aim->z - from.z);
            const float distance = engine::math::Magnitude(offset);
            // Keeps the division by distance below away from zero.
            if (distance < 1e-4f) break;
            // A distance of 0.5 gives a speed of 1.5; 0.1 is raised to 0.6 and 2 is capped at 2.5.
            const float speed = std::clamp(distance * 3.0f, 0.6f, 2.5f);
            const float full = ball->maxForce * engine::Time::FixedDeltaTime();
            // Turns the wanted speed into a share of the strongest push. With maxForce 250 and a
            // fixed step of 0.02, full is 5, so a speed of 1.5 gives 0.3; a swipeLengthForMaxForce
            // of 100 then makes the finger step 30.
            const float share = full > 0.0f ? std::min(1.0f, speed / full) : 1.0f;
            const float step = share * std::max(ball->swipeLengthForMaxForce, 1.0f);
            const Vector2 next = at + offset / distance * step;
            // On a 1080 by 1920 screen reach is 324, so in a straight line ten steps of 30 fit and
            // the eleventh ends the stroke.
            if (engine::math::Distance(next, centre) > reach) break;
            at = next;
            finger.MoveTo(at);
            co_await engine::NextFrame{};
        }
        // Each way out of the stroke loop leads here, so a press is matched by a release, and a
        // frame passes before the next press.
        finger.Release();
        co_await engine::NextFrame{};
    }
    if (finger.IsDown()) finger.Release();
}

void RegisterIceCreamStageDriver() {
    // The factory builds a new driver on each call, so no state carries over from one run to
    // another.
    StageDrivers::Register(LevelStageType::RotatingBall, [] { return std::make_unique<RotatingBallStageDriver>(); });
    StageDrivers::Register(LevelStageType::IceCream, [] { return std::make_unique<VesselStageDriver>(); });
}

}  // namespace kitchen
