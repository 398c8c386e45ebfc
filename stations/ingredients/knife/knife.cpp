/*
 * Runs the knife by its behavior: SetKnifeBehaviorType picks the mover and the settings, and the
 * pointer calls then drive that mover together with the lowering and raising tweens. In Cut, a
 * held pointer keeps a timer running that calls Cut, and the cutter's event comes back through
 * OnAnyCut to climb the tier ladder. In Clean, Update calls Scrape while the pointer is down.
 * Awake has to fill the ladder before the knife enters Cut, which takes its first tier.
 */
#include "stations/ingredients/knife/knife.h"

#include <cmath>
#include <utility>

#include "core/motion/timed_move.h"
#include "core/movers/mover.h"
#include "core/movers/mover_position.h"
#include "core/settings/game_settings.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/mesh/hull.h"
#include "engine/physics/layer_mask.h"
#include "engine/reactive/rx.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"
#include "foundation/scene/game_layers.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

void Knife::Awake() {
    run_.ladder = useDefaultRageSettings ? GameSettings::Instance()->knifeRageSettings.rageSettings : rageSettings;
    if (run_.ladder.empty()) {
        engine::Log::Warning("Knife " + GetGameObject()->GetName() +
                             " has no rage tiers; it chops with one default tier");
        // The ladder must hold at least one tier, because front() is taken here and again each
        // time the knife enters Cut.
        run_.ladder.push_back(RageSettings{});
    }
    SetNewRageSettings(run_.ladder.front());
    if (!useDefaultRageSettings) {
        // SetNewRageSettings has just begun a timed turn to the first tier's angle; a knife with
        // its own ladder drops that turn and stands at the angle from the start.
        if (run_.turnRoutine) StopCoroutine(std::exchange(run_.turnRoutine, {}));
        if (engine::Transform* turning = rotateTransform.Get())
            turning->SetLocalRotation(math::Euler(0.0f, run_.ladder.front().yAxisRotationAngle, 0.0f));
    }
    for (Mover* mover : GetComponentsInChildren<Mover>(true)) {
        mover->SetMover(GameSettings::Instance()->knifeCutMoveType);
        mover->SetEnable(false);
    }
    for (MoverPosition* mover : GetComponentsInChildren<MoverPosition>(true)) {
        mover->SetMover(GameSettings::Instance()->knifeCleanMoveType);
        mover->SetEnable(false);
    }
    run_.onCutListener = TirggerCutter::OnCut().Add([this](TirggerCutter* c) { OnAnyCut(c); }, this);
    if (MTweens::MTweenAnimation* move = moveAnimation.Get()) {
        engine::Ref<Knife> self(this);
        move->OnSetEndState().AddListener(
            [self] {
                // The behavior can change, or the knife can go, while the blade is still coming
                // down, so both are tested when the lowering ends.
                Knife* knife = self.Get();
                if (!knife || knife->run_.behavior != KnifeBehaviorType::Cut) return;
                if (MTweens::MTweenAnimation* chop = knife->cutAnimation.Get()) chop->PlayForward();
            },
            this);
    }
    engine::HullLimits::SetSmallestValidLength(smallestValidLength);
    engine::HullLimits::SetSmallestValidRatio(smallestValidRatio);
    run_.cutPlane = engine::Plane(Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f));
    run_.cameraController = engine::FindObjectOfType<CameraController>();
    run_.forwardCuttableLayer = engine::LayerMask::NameToLayer(forwardCuttableLayerName);
    run_.backwardCuttableLayer = engine::LayerMask::NameToLayer(backwardCuttableLayerName);
    if (engine::ParticleSystem* effect = cutEffect.Get()) {
        effect->Stop();
        CommonUtility::SetObjectActive(effect->GetGameObject(), false);
    }
}

void Knife::OnDestroy() {
    TirggerCutter::OnCut().Remove(run_.onCutListener);
    onCutObjectEvent.RemoveAllListeners();
    if (CollisionHandler* handler = collisionHandler.Get()) handler->CollisionEnterEvent().RemoveAllListeners();
}

int Knife::CurrentRageIndex() const {
    // Tiers are matched by value, so the first of two equal records answers for both; tiers have
    // to differ in some field to be told apart.
    for (size_t i = 0; i < run_.ladder.size(); ++i)
        if (run_.ladder[i] == run_.currentRageSettings) return static_cast<int>(i);
    return -1;
}

float Knife::ChopPeriod() const {
    const MTweens::MTweenAnimation* chop = cutAnimation.Get();
    if (!chop || chop->TimeScale() <= 0.0f) return 0.0f;
    // With a chop animation of length 1 and an animationTime of 0.2, the time scale is 5 and the
    // period is 2 * 1 / 5 = 0.4 seconds.
    return 2.0f * chop->Duration() / chop->TimeScale();
}

void Knife::StartChopTimer() {
    const float period = ChopPeriod();
    // A chop animation without length would chop every frame; such a knife does not chop.
    if (period <= 0.0f) {
        run_.cutDisposable.Dispose();
        return;
    }
    run_.cutDisposable.Set(engine::Rx::Interval(period).Subscribe([this] { Cut(); }).AddTo(this));
}

void Knife::PointerDown(const Vector3& position) {
    run_.isPointerDown = true;
    MoveDown();
    if (run_.currentMover) run_.currentMover->PointerDown(position);
    if (run_.behavior == KnifeBehaviorType::Cut) StartChopTimer();
}

void Knife::Drag(const Vector3& position) {
    if (run_.currentMover) run_.currentMover->Drag(position);
}

void Knife::PointerUp(const Vector3& position) {
    run_.isPointerDown = false;
    MoveUp();
    StopChopTimer();
    if (run_.currentMover) run_.currentMover->PointerUp(position);
}

void Knife::SetNewRageSettings(const RageSettings& settings) {
    run_.currentRageSettings = settings;
    // A shorter animationTime plays faster: 0.2 gives a scale of 5. Zero or a negative value falls
    // back to 1, which avoids the division.
    if (MTweens::MTweenAnimation* chop = cutAnimation.Get())
        chop->SetTimeScale(settings.animationTime > 0.0f ? 1.0f / settings.animationTime : 1.0f);
    // The running interval was built from the old time scale, so it is restarted once the new one
    // is set; a knife that is not chopping stays idle.
    if (run_.cutDisposable.IsActive()) StartChopTimer();
    if (run_.turnRoutine) StopCoroutine(std::exchange(run_.turnRoutine, {}));
    engine::Transform* turning = rotateTransform.Get();
    if (!turning) return;
    // The turn begins at the present rotation, so one cut short by a new tier goes on from where
    // it stood without a jump.
    const Quaternion from = turning->GetLocalRotation();
    const Quaternion to = math::AngleAxis(settings.yAxisRotationAngle, Vector3(0, 1, 0));
    const engine::AnimationCurve curve = settings.rotateCurve;
    run_.turnRoutine = StartCoroutine(TimedMove(
        settings.rotateDuration,
        [turningRef = engine::Ref<engine::Transform>(turning), from, to, curve](float f) {
            // The last step sets the target itself, so the turn ends exact even if the curve does
            // not end at 1.
            if (engine::Transform* t = turningRef.Get())
                t->SetLocalRotation(f >= 1.0f ? to : math::Slerp(from, to, math::Clamp01(curve.Evaluate(f))));
        },
        {}));
}

void Knife::OnAnyCut(TirggerCutter* other) {
    if (other != cutter.Get()) return;
    ++run_.cutCounter;
    // With cutCountToNextRage at 5, cuts one to four return here and the fifth goes on to reset
    // the counter and climb. Outside Cut the count still grows, but no tier is taken.
    if (run_.cutCounter < run_.currentRageSettings.cutCountToNextRage || run_.behavior != KnifeBehaviorType::Cut)
        return;
    run_.cutCounter = 0;
    const int index = CurrentRageIndex();
    // At the top tier, or at -1 for settings outside the ladder, the tier stays as it is although
    // the counter was reset.
    if (index >= 0 && index + 1 < static_cast<int>(run_.ladder.size())) SetNewRageSettings(run_.ladder[index + 1]);
}

void Knife::MoveDown() {
    MTweens::MTweenAnimation* move = moveAnimation.Get();
    // Scrape calls this each frame while pressing, so the state test keeps the tween from being
    // started again.
    if (move && move->CurrentState() != MTweens::MTweenState::PlayedForward) move->PlayForward();
}

void Knife::MoveUp() {
    MTweens::MTweenAnimation* move = moveAnimation.Get();
    if (move && move->CurrentState() != MTweens::MTweenState::PlayedBackward) move->PlayBackward();
    MTweens::MTweenAnimation* chop = cutAnimation.Get();
    if (!chop || chop->CurrentState() == MTweens::MTweenState::Pause) return;
    const float cycle = chop->TimeScale() > 0.0f ? chop->Duration() / chop->TimeScale() : 0.0f;
    // The elapsed time may span several cycles; the remainder keeps the backward play within one.
    // With a cycle of 0.2, a time of 0.5 becomes 0.1.
    if (cycle > 0.0f) chop->SetTime(std::fmod(chop->CurrentTime(), cycle));
    chop->PlayBackward();
}

void Knife::Cut() {
    engine::Ref<Knife> self(this);
    // The callback may find the knife gone, hence the reference. A stroke that cut nothing raises
    // no event.
    if (TirggerCutter* blade = cutter.Get())
        blade->Cut(run_.currentRageSettings.pushForce, 0.0f, [self](bool cut, const std::vector<Cuttable*>& pieces) {
            if (Knife* knife = self.Get(); knife && cut) knife->onCutObjectEvent.Invoke(pieces);
        });
    if (engine::ParticleSystem* effect = cutEffect.Get()) {
        CommonUtility::SetObjectActive(effect->GetGameObject(), true);
        effect->Simulate(0.0f, true, true);
        effect->Play();
    }
}

void Knife::SetBladeCollidersOn(bool on) {
    for (const auto* box : {&physicsBoxCollider, &physicsBoxColliderBack, &physicsBoxColliderForward})
        if (engine::BoxCollider* c = box->Get()) c->SetEnabled(on);
}

void Knife::SetKnifeBehaviorType(KnifeBehaviorType behavior) {
    run_.behavior = behavior;
    for (IMover* mover : GetComponentsInChildren<IMover>(true)) mover->SetEnable(false);
    run_.currentMover = nullptr;
    switch (behavior) {
        case KnifeBehaviorType::Clean:
            if (MoverPosition* mover = GetComponent<MoverPosition>()) {
                run_.currentMover = mover;
                mover->SetEnable(true);
            }
            SetBladeCollidersOn(false);
            // The timer is stopped before the settings change, since SetNewRageSettings would
            // restart one that is active.
            StopChopTimer();
            SetNewRageSettings(cleanSettings);
            break;
        case KnifeBehaviorType::Cut:
            if (Mover* mover = GetComponent<Mover>()) {
                run_.currentMover = mover;
                mover->SetEnable(true);
            }
            SetBladeCollidersOn(false);
            SetNewRageSettings(run_.ladder.front());
            break;
        case KnifeBehaviorType::None:
            SetBladeCollidersOn(false);
            StopChopTimer();
            break;
    }
    // A bare interface pointer cannot tell that its object was destroyed; this reference to the
    // same object as a component can, and Scrape asks it first.
    run_.currentMoverComponent = dynamic_cast<engine::Component*>(run_.currentMover);
}

void Knife::Update() {
    if (run_.behavior == KnifeBehaviorType::Clean && run_.isPointerDown) Scrape();
}

// Sorts the pieces onto two layers by their side of the blade, then lifts or presses the knife by
// the drag's direction relative to the camera. The sorting is renewed each frame because both
// blade and pieces can move.
void Knife::Scrape() {
    if (engine::BoxCollider* blade = physicsBoxCollider.Get()) {
        engine::Transform* t = blade->GetTransform();
        Vector3 normal = t->Forward();
        const float length = glm::length(normal);
        normal = length < 1e-5f ? Vector3(0.0f) : normal / length;
        run_.cutPlane = engine::Plane(normal, t->GetPosition());
    }
    const std::vector<Cuttable*>& cuttables = CuttablesController::Cuttables();
    const size_t count = cuttables.size();
    const int frying = GameLayers::FryingPlaneObjectsRealLayer();
    // The list is shared and read in place: the fixed count leaves out pieces added during the
    // loop, and the second test ends it if the list shrinks.
    for (size_t i = 0; i < count && i < cuttables.size(); ++i) {
        engine::GameObject* go = cuttables[i]->GetGameObject();
        // Pieces on the frying layer keep it and are not sorted; below, a centre exactly on the
        // plane counts as backward.
        if (go->GetLayer() == frying) continue;
        go->SetLayer(run_.cutPlane.GetDistanceToPoint(cuttables[i]->Center()) > 0.0f ? run_.forwardCuttableLayer
                                                                                      : run_.backwardCuttableLayer);
    }
    IMover* mover = run_.currentMoverComponent ? run_.currentMover : nullptr;
    const Vector3 d = mover ? mover->InputDelta() : Vector3(0.0f);
    CameraController* camera = run_.cameraController.Get();
    engine::Camera* view = camera ? camera->CurrentCamera() : nullptr;
    const Vector3 f = view ? view->GetTransform()->Forward() : Vector3(0.0f, 0.0f, 1.0f);
    // The sign of the horizontal dot product tells away from toward: with the camera's forward at
    // (0, -0.6, 0.8), a drag of 0.5 in z gives 0.4 and lifts, while -0.5 gives -0.4 and presses. A
    // still pointer gives 0, which also presses.
    if (d.x * f.x + d.z * f.z > 0.0f) {
        MoveUp();
        SetBladeCollidersOn(false);
        return;
    }
    MoveDown();
    SetBladeCollidersOn(true);
    // The blade follows its transform, which does not wake resting pieces;
    // a pressing blade keeps them awake so it sweeps them.
    for (size_t i = 0; i < count && i < cuttables.size(); ++i)
        if (engine::Rigidbody* body = cuttables[i]->CachedRigidbody()) body->WakeUp();
}

void Knife::MoveKnifeToCutSpace(engine::Transform* target, std::function<void()> completion) {
    if (run_.flyRoutine) StopCoroutine(std::exchange(run_.flyRoutine, {}));
    engine::Transform* self = GetTransform();
    const Vector3 from = self->GetPosition();
    // Without a target the flight has zero length and ends where it began.
    const Vector3 to = target ? target->GetPosition() : from;
    const engine::AnimationCurve curve = showKnifeMoveAnimationCurve;
    engine::Ref<engine::Transform> selfRef(self);
    run_.flyRoutine = StartCoroutine(TimedMove(
        SpeedDuration(glm::distance(from, to), showKnifeMoveVelocity),
        [selfRef, from, to, curve](float f) {
            if (engine::Transform* t = selfRef.Get())
                t->SetPosition(f >= 1.0f ? to : math::Lerp(from, to, math::Clamp01(curve.Evaluate(f))));
        },
        std::move(completion)));
}

void Knife::MoveKnifeToCleanTransform(engine::Transform* pose, std::function<void()> completion) {
    StopAllCoroutines();
    run_.turnRoutine = {};
    run_.flyRoutine = {};
    StopChopTimer();
    // This starts a new turn routine, so it must follow the stop above, which would end it; the
    // timer is already off and is not restarted.
    SetNewRageSettings(cleanSettings);
    engine::Transform* self = GetTransform();
    const Vector3 fromPosition = self->GetLocalPosition();
    const Quaternion fromRotation = self->GetLocalRotation();
    const Vector3 toPosition = pose ? pose->GetLocalPosition() : fromPosition;
    const Quaternion toRotation = pose ? pose->GetLocalRotation() : fromRotation;
    // The path is in local space, but its length is measured in world space, so a scaled parent
    // does not distort the velocity.
    const float distance = pose ? glm::distance(self->GetPosition(), pose->GetPosition()) : 0.0f;
    const engine::AnimationCurve curve = moveToCleanBoardTransformSettings.curve;
    engine::Ref<engine::Transform> selfRef(self);
    StartCoroutine(TimedMove(
        SpeedDuration(distance, moveToCleanBoardTransformSettings.velocity),
        [selfRef, fromPosition, fromRotation, toPosition, toRotation, curve](float f) {
            engine::Transform* t = selfRef.Get();
            if (!t) return;
            if (f >= 1.0f) {
                t->SetLocalPosition(toPosition);
                t->SetLocalRotation(toRotation);
                return;
            }
            const float c = curve.Evaluate(f);
            t->SetLocalPosition(math::Lerp(fromPosition, toPosition, math::Clamp01(c)));
            t->SetLocalRotation(math::Slerp(fromRotation, toRotation, math::Clamp01(c)));
        },
        std::move(completion)));
}

}  // namespace kitchen
