/*
 * Runs the stage where the ball leaves the cone, is rolled over the toppings and returns. It
 * borrows the ball from the ice cream of the next stage, flies it to the tray and gives it physics
 * on landing. Each stuck topping raises the progress, and full progress starts the next stage.
 * Finishing takes physics and input away again and flies the ball back to the cone. Both flights
 * share FlyRoutine, whose arrival callback reports the state change as done.
 */
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"

#include <algorithm>
#include <utility>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "core/player/player_controller.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "foundation/curves/bezier.h"
#include "foundation/values/transform_extension.h"
#include "stations/serving/ice_cream/ice_cream_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_particle.h"

namespace kitchen {

void RotatingBallLevelStage::Awake() {
    LevelStage::Awake();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::RotatingBall));
}

RotatingBall* RotatingBallLevelStage::Ball() const {
    return run_.ball.Get();
}

void RotatingBallLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                        std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                        ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedRecipeStage = std::dynamic_pointer_cast<RotatingBallRecipeStage>(recipeStage);
    // A container already set wins, then the previous stage's, then the next one's.
    if (!TablewareContainer()) SetTablewareContainer(prev ? prev->TablewareContainer() : nullptr);
    if (!TablewareContainer()) SetTablewareContainer(next ? next->TablewareContainer() : nullptr);
    auto* creamStage = dynamic_cast<IceCreamLevelStage*>(next);
    // Only the ice cream is kept here. Its ball is looked up when the stage starts, so it need not
    // exist yet.
    _iceCream = creamStage ? creamStage->IceCream() : nullptr;
    if (!_iceCream)
        engine::Log::Error("RotatingBallLevelStage: the next stage holds no ice cream; the stage only moves on");
}

void RotatingBallLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    kitchen::IceCream* cream = _iceCream.Get();
    RotatingBall* ball = cream ? cream->Ball() : nullptr;
    PlayerController* player = CachedPlayerController();
    // Listeners left from an earlier stage go first, even when there is no ball, so that the
    // pointer drives nothing but this ball.
    if (player) player->RemoveAllListeners();
    if (!ball) {
        if (cream) engine::Log::Error("RotatingBallLevelStage: the ice cream has no ball; the stage only moves on");
        // Without a ball the start still has to be reported before the stage moves on.
        onFinishCallback();
        StartNextStageAfter(0.0f);
        return;
    }
    run_.ball = ball;
    // Taken off the cone with its world pose kept, so the flight begins exactly where the ball was
    // seen.
    ball->GetTransform()->SetParent(GetTransform(), true);
    if (player) {
        IInteractable* tools[] = {ball};
        player->AddListeners(std::span<IInteractable* const>(tools));
    }
    // The handle is kept so that StopListeningToBall can remove this one listener.
    run_.particleListener = ball->OnParticleSelected().AddListener([this] { OnParticleSelected(); }, this);

    const IceCream::BallTransformInfo& pose = cream->BallDecorationTransformInfo();
    engine::Transform* target = ballTargetTransform.Get();
    // Without a target the ball ends where it began and only turns and scales, apart from any arc
    // through authored points.
    const engine::Vector3 end = target ? target->GetPosition() : ball->GetTransform()->GetPosition();
    // The callback runs after the flight, when the ball may be gone, so it holds a Ref. Physics
    // waits until landing; before that, gravity and collisions would disturb the path.
    engine::Ref<RotatingBall> flying(ball);
    StartCoroutine(FlyRoutine(ball->GetTransform(), end, engine::math::Euler(pose.rotation), pose.scale,
                              selectAnimation, [flying, done = std::move(onFinishCallback)] {
                                  if (RotatingBall* b = flying.Get()) b->SwitchPhysics(true);
                                  done();
                              }));

    if (kitchen::TablewareContainer* tray = tablewareContainer.Get()) tray->SetState(TablewareContainerState::Default);
    _selectedParticlesCount = 0;
    ITablewareContainer* container = TablewareContainer();
    // This count is the divisor for the progress, so the tray must hold its toppings before the
    // stage starts.
    _createdParticlesCount = container ? static_cast<int>(container->CookedObjects().size()) : 0;
    // A decoration stage before froze what the tray holds as it decorated
    // it; the toppings must roll loose for the ball to pick them up.
    if (container)
        for (const auto& held : container->CookedObjects()) {
            engine::Rigidbody* body = held.Get();
            // Held objects that are not toppings keep their physics state.
            if (!body || !body->GetGameObject()->GetComponent<RotatingBallParticle>()) continue;
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
        }
}

void RotatingBallLevelStage::OnParticleSelected() {
    // With 40 toppings, the 20th gives 0.5 and the 40th gives 1, which ends the stage. The cap
    // keeps the value at 1 if more stick than were counted.
    ++_selectedParticlesCount;
    // With nothing counted at the start, a stuck topping completes the stage.
    const float progress =
        _createdParticlesCount > 0
            ? std::min(1.0f, static_cast<float>(_selectedParticlesCount) / static_cast<float>(_createdParticlesCount))
            : 1.0f;
    StageProgress().SetValue(progress);
    if (progress >= minStageProgress) {
        run_.onMinProgressReached.Invoke();
        // Dropping the listeners after the call lets each hear it once, though later toppings pass
        // the same test.
        run_.onMinProgressReached.RemoveAllListeners();
    }
    if (progress >= 1.0f) {
        // Stops listening before moving on, so a topping that sticks later cannot start the next
        // stage again.
        StopListeningToBall();
        if (Level* level = CachedLevel()) level->StartNextStage();
    }
}

// Reached from full progress and from FinishStateInternal, so one ball can pass here twice; the
// handle is reset after the first removal.
void RotatingBallLevelStage::StopListeningToBall() {
    if (RotatingBall* ball = run_.ball.Get()) ball->OnParticleSelected().RemoveListener(run_.particleListener);
    run_.particleListener = {};
}

void RotatingBallLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    RotatingBall* ball = run_.ball.Get();
    kitchen::IceCream* cream = _iceCream.Get();
    // The tray slides away alongside the ball's return; nothing waits for it, hence the null
    // callback.
    if (ITablewareContainer* tray = TablewareContainer())
        tray->TranslateTo(tray->Position() + tray->RemoveOffset(), TransformType::Default,
                          tray->RemoveTranslateSettings(), nullptr);
    // The counterpart of a start without a ball: there is nothing to fly back, so the finish is
    // reported at once.
    if (!ball || !cream) {
        onFinishCallback();
        return;
    }
    // Physics goes off before the flight, or gravity and contacts would work against the positions
    // set each frame.
    ball->SwitchPhysics(false);
    if (PlayerController* player = CachedPlayerController()) {
        IInteractable* tools[] = {ball};
        player->RemoveListeners(std::span<IInteractable* const>(tools));
    }
    StopListeningToBall();
    engine::Transform* parent = cream->BallParentAfterDecoration();
    const IceCream::BallTransformInfo& pose = cream->BallAfterDecorationTransformInfo();
    // Without a parent the ball ends at its present position and stays under this stage.
    const engine::Vector3 end = parent ? parent->GetPosition() : ball->GetTransform()->GetPosition();
    engine::Ref<RotatingBall> flying(ball);
    engine::Ref<engine::Transform> cone(parent);
    StartCoroutine(FlyRoutine(ball->GetTransform(), end, engine::math::Euler(pose.rotation), pose.scale,
                              returnAnimation, [flying, cone, done = std::move(onFinishCallback)] {
                                  RotatingBall* b = flying.Get();
                                  // Attached only on arrival and with the world pose kept, because
                                  // the flight is computed in world space.
                                  if (b && cone) b->GetTransform()->SetParent(cone.Get(), true);
                                  done();
                              }));
}

// Moves an object along a cubic Bezier arc while turning and scaling it, one step per frame, then
// calls onArrive. Parameters are taken by value because the routine outlives the caller's locals.
engine::Routine RotatingBallLevelStage::FlyRoutine(engine::Ref<engine::Transform> object, engine::Vector3 endPosition,
                                                   engine::Quaternion endRotation, engine::Vector3 endScale,
                                                   FlyAnimation animation, std::function<void()> onArrive) {
    engine::Transform* t = object.Get();
    // A missing object or a duration that is not positive counts as arrived: the callback runs at
    // once and the pose stays unchanged.
    if (!t || !(animation.duration > 0.0f)) {
        if (onArrive) onArrive();
        co_return;
    }
    const engine::Vector3 start = t->GetPosition();
    const engine::Quaternion startRotation = t->GetRotation();
    const engine::Vector3 startScale = t->GetLossyScale();
    std::vector<engine::Vector3> points{start};
    for (const CurvePointData& data : animation.intermediatePointDatas) {
        // The factor places a point along the straight ground line, while its height is an
        // absolute world y. From x 0 to x 4, factor 0.25 and height 2 give x 1, y 2.
        const float f = std::clamp(data.positionFactor, 0.0f, 1.0f);
        points.emplace_back(start.x + (endPosition.x - start.x) * f, data.height,
                            start.z + (endPosition.z - start.z) * f);
    }
    // The arc is cubic: missing intermediate points fall on the end.
    while (points.size() < 3) points.push_back(endPosition);
    // Only the first two authored points shape the arc; further ones are cut off.
    points.resize(3);
    points.push_back(endPosition);
    float elapsed = 0.0f;
    // Waiting first keeps the delta of the starting frame out of the elapsed time.
    co_await engine::NextFrame{};
    for (;;) {
        t = object.Get();
        // The object is resolved again each frame; if it was destroyed in flight, the routine ends
        // without calling onArrive.
        if (!t) co_return;
        elapsed += engine::Time::DeltaTime();
        // Time is clamped, so a long last frame, say 1.2 s of a 1 s flight, reads the curve at its
        // end and not beyond.
        const float a = animation.curve.Evaluate(std::clamp(elapsed / animation.duration, 0.0f, 1.0f));
        t->SetPosition(Bezier::GetPoint(points[0], points[1], points[2], points[3], a));
        t->SetRotation(engine::math::Slerp(startRotation, endRotation, a));
        // The curve may overshoot 1, which the position follows; the scale is clamped so it stays
        // between its start and end.
        TransfromExtension::SetGlobalScale(t, startScale + (endScale - startScale) * std::clamp(a, 0.0f, 1.0f));
        // Tested after the pose is set, so the final pose is applied before the callback runs.
        if (engine::TimeReached(elapsed, animation.duration)) break;
        co_await engine::NextFrame{};
    }
    if (onArrive) onArrive();
}

}  // namespace kitchen
