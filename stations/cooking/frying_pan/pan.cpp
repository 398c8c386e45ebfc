/*
 * Turns joystick movement into a smoothed tilt of the pan and a counter-tilt of the level, and
 * handles the physics of the pieces it holds: drag, toss, release and unloading. The drag handlers
 * only store a direction; FixedUpdate reads it and moves the transforms. StartInteract has to come
 * before StopInteract or FreeObjects, since it saves the gravity those two restore. Pieces are
 * reached by two routes: the toss and the release use the container's own cooked objects, while
 * drag easing and the wake-up after unloading go through CuttablesController.
 */
#include "stations/cooking/frying_pan/pan.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/template_pool.h"
#include "foundation/scene/game_layers.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cuttables/particle_system_auto_destroy.h"

namespace kitchen {

namespace {

using engine::Vector3;

// Vectors shorter than 1e-5 become zero, which keeps a division by zero from sending NaN into the
// physics.
Vector3 NormalisedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3(0.0f) : v / length;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void Pan::Awake() {
    TablewareContainer::Awake();
    _run.cachedCameraController = engine::FindObjectOfType<CameraController>();
    SetState(PanState::Default);
    if (MTweens::MTweenAnimation* unload = unloadAnimation.Get()) unload->SetBeginState();
}

void Pan::Start() {
    // The tilt is applied on top of this rotation, so a root that was placed turned keeps its turn
    // when the pan levels.
    if (engine::Transform* root = idleAnimationRotateRoot.Get()) _run.startRotation = root->GetRotation();
}

void Pan::OnDestroy() {
    if (TriggerHandler* trigger = panTrigger.Get()) {
        trigger->TriggerEnterEvent().RemoveAllListeners();
        trigger->TriggerExitEvent().RemoveAllListeners();
    }
    // Only the listener added by UnloadCookedObjects is removed here, by its id; panTrigger above
    // loses all of its listeners.
    if (TriggerHandler* detect = DetectObjectsTriggerHandler()) detect->TriggerExitEvent().RemoveListener(_run.unloadExit);
    TablewareContainer::OnDestroy();
}

void Pan::SetCanPlayerRotate(bool value) {
    _run.canPlayerRotate = value;
    _run.lastOffset = engine::Vector2(0.0f);
    _run.moveDirection = engine::Vector2(0.0f);
}

// Switches off the objects of every state first and then switches on those of the new one, so an
// object listed under two states ends up active. The first entry for a state wins, and a state
// without an entry leaves all listed objects off. An object already on for the new state is
// switched off and on again.
void Pan::SetState(PanState state) {
    _run.currentState = state;
    const PanStateInfo* match = nullptr;
    for (const PanStateInfo& info : panStatesInfos) {
        if (!match && info.state == state) match = &info;
        for (const auto& object : info.activateObjects)
            if (engine::GameObject* go = object.Get(); go && go->ActiveSelf()) go->SetActive(false);
    }
    if (match)
        for (const auto& object : match->activateObjects)
            if (engine::GameObject* go = object.Get(); go && !go->ActiveSelf()) go->SetActive(true);
}

void Pan::StartInteract() {
    _run.defaultGravity = engine::Physics::GetGravity();
    _run.canRotate = true;
    _run.canPlayerRotate = true;
}

void Pan::StopInteract() {
    // With canRotate off, FixedUpdate returns early and SetRotation does nothing, so the pan keeps
    // the tilt it has now instead of levelling.
    _run.canRotate = false;
    _run.canPlayerRotate = false;
    engine::Physics::SetGravity(_run.defaultGravity);
    if (kitchen::Grill* g = grill.Get()) g->StopGrill();
}

void Pan::StartGrill() {
    if (kitchen::Grill* g = grill.Get()) g->StartGrill();
}

void Pan::StopGrill() {
    if (kitchen::Grill* g = grill.Get()) g->StopGrill();
}

void Pan::TriggerSetActive(bool active) {
    if (TriggerHandler* trigger = panTrigger.Get()) trigger->GetGameObject()->SetActive(active);
}

// Lets the pieces go from the pan: they move to the obstacle layer and under the root of the
// hierarchy, so they no longer follow the pan's transform. The list is cleared only after the loop
// that walks it.
void Pan::FreeObjects() {
    TriggerSetActive(false);
    const int obstacle = engine::LayerMask::NameToLayer(GameLayers::OBSTACLE);
    engine::Transform* level = GetTransform()->GetRoot();
    for (const auto& body : CookedObjects()) {
        engine::Rigidbody* b = body.Get();
        if (!b) continue;
        // NameToLayer gives a negative number for an unknown name; the piece then keeps its layer.
        if (obstacle >= 0) b->GetGameObject()->SetLayer(obstacle);
        b->GetTransform()->SetParent(level);
    }
    CookedObjects().clear();
    engine::Physics::SetGravity(_run.defaultGravity);
}

void Pan::SetObjectsDrag() {
    if (_run.changeDragRoutine) StopCoroutine(_run.changeDragRoutine);
    for (Cuttable* piece : CuttablesController::Cuttables())
        if (engine::Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr)
            _run.changeDragRoutine = StartCoroutine(ChangeDrag(engine::Ref<engine::Rigidbody>(body)));
}

engine::Routine Pan::ChangeDrag(engine::Ref<engine::Rigidbody> body) {
    if (!body) co_return;
    const float startDrag = body->GetDrag();
    const float startAngular = body->GetAngularDrag();
    // The targets are drawn once per piece, before the loop, so each piece eases toward its own
    // fixed values within the ranges.
    const float targetDrag = objectsDrag.Random();
    const float targetAngular = objectsAngularDrag.Random();
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // A duration of zero is done on the first step, so the division below is not reached. The
        // last step evaluates the curve at exactly 1, whatever the frame time overshot.
        const bool done = timer >= changeDragDuration;
        const float k = Clamp01(changeDragCurve.Evaluate(done ? 1.0f : timer / changeDragDuration));
        // The piece may be destroyed between frames, so the reference is resolved again on each
        // step.
        engine::Rigidbody* b = body.Get();
        if (!b) co_return;
        b->SetDrag(startDrag + k * (targetDrag - startDrag));
        b->SetAngularDrag(startAngular + k * (targetAngular - startAngular));
        if (done) co_return;
        co_await engine::NextFrame{};
    }
}

// Adds the movement since the last call, not the stick's position: going from 0.2 to 0.5 gives a
// change of -0.3, which raises a direction of 0.9 to 1.2, clamped to 1.
void Pan::JoystickDrag(const engine::Vector2& joystick) {
    const engine::Vector2 change = _run.lastOffset - joystick;
    _run.moveDirection = glm::clamp(_run.moveDirection - change, engine::Vector2(-1.0f), engine::Vector2(1.0f));
    _run.lastOffset = joystick;
}

void Pan::JoystickPointerUp(const engine::Vector3& /*position*/) {
    // Only the offset is cleared. The direction stays, so the pan holds its tilt after the finger
    // lifts and the next drag adds to it from a zero offset.
    _run.lastOffset = engine::Vector2(0.0f);
}

void Pan::FixedUpdate() {
    if (!_run.canRotate || !_run.enableIdleAnimation) return;
    // World axes serve when there is no camera; otherwise the tilt follows the view, so pushing
    // the stick right tips the pan to the camera's right.
    Vector3 right(1.0f, 0.0f, 0.0f), forward(0.0f, 0.0f, 1.0f);
    if (CameraController* controller = _run.cachedCameraController.Get())
        if (engine::Camera* camera = controller->CurrentCamera()) {
            right = camera->GetTransform()->Right();
            forward = camera->GetTransform()->Forward();
        }
    const Vector3 tilt = right * _run.moveDirection.x + forward * _run.moveDirection.y;
    // Straight up has no x or z part, so SetRotation eases the pan back to level.
    if (glm::dot(tilt, tilt) < 1e-10f || !_run.canPlayerRotate)
        SetRotation(Vector3(0.0f, 1.0f, 0.0f));
    else
        SetRotation(tilt);
}

void Pan::SetRotation(const Vector3& direction) {
    if (!_run.canRotate) return;
    // Only x and z count. With 20 degrees as the maximum, a direction of (1, 0, 0) gives a turn of
    // -20 about z.
    const engine::Quaternion q = engine::math::Euler(direction.z * maxTiltDegrees, 0.0f, -direction.x * maxTiltDegrees);
    const float step = engine::Time::FixedDeltaTime();
    // Each step covers part of the remaining angle: at a fixed step of 0.02 the pan closes about a
    // tenth of it and the level, turning the opposite way, about a fiftieth. The clamp keeps the
    // share within the 0 to 1 that glm::lerp accepts for quaternions.
    if (engine::Transform* root = idleAnimationRotateRoot.Get())
        root->SetRotation(glm::normalize(glm::lerp(root->GetRotation(), _run.startRotation * q, Clamp01(step * 5.0f))));
    if (engine::Transform* level = levelTransform.Get())
        level->SetRotation(glm::normalize(glm::lerp(level->GetRotation(), glm::inverse(q), Clamp01(step))));
}

float Pan::TossFactor(const MinMaxFloat& pushTilt) {
    const float range = pushTilt.max - pushTilt.min;
    // The range over itself: 1 for any range, and for an empty one too.
    return range == 0.0f ? 1.0f : std::min(range / range, 1.0f);
}

void Pan::ApplyForceToObjects(const Vector3& /*force*/, const MinMaxFloat& pushForce, const MinMaxFloat& pushTilt) {
    engine::Transform* view = panViewTransform.Get();
    engine::Transform* grip = panGrip.Get();
    if (!view || !grip) return;
    const Vector3 along = NormalisedOrZero(view->GetPosition() - grip->GetPosition());
    const float k = TossFactor(pushTilt);
    const float strength = pushForce.min + (pushForce.max - pushForce.min) * k;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    // A horizontal axis across the pan, about which the pieces flip; it is zero, and the spin with
    // it, if the grip lies straight above or below the view.
    const Vector3 axis = NormalisedOrZero(glm::cross(along, up));
    for (const auto& held : CookedObjects()) {
        engine::Rigidbody* body = held.Get();
        if (!body) continue;
        const float mass = body->GetMass();
        // The distance from the grip as a share of the pan's diameter. With a radius of 0.5, a
        // piece 0.25 away gets r = 0.25: three quarters of the strength along the pan and one
        // quarter up.
        const float r = Clamp01(glm::length(body->GetPosition() - grip->GetPosition()) / (2.0f * panRadius));
        body->AddTorque(axis * mass * r * (torque.min + k * (torque.max - torque.min)), engine::ForceMode::Impulse);
        // An impulse scaled by mass changes the speed of heavy and light pieces equally.
        body->AddForce(along * strength * (1.0f - r) * mass + up * strength * r * mass, engine::ForceMode::Impulse);
    }
}

void Pan::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/, std::function<void()> onFinishCallback) {
    TriggerSetActive(false);
    // Shared, because finish is copied into the listener and all copies must see the same callback
    // being used up.
    auto done = std::make_shared<std::function<void()>>(std::move(onFinishCallback));
    MTweens::MTween* end = eventTween.Get();
    auto finish = [done] {
        // Sleeping bodies would not react to the pan having moved from under them, so they are
        // woken before the callback runs.
        for (Cuttable* piece : CuttablesController::Cuttables())
            if (engine::Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr) body->WakeUp();
        if (*done) {
            // The callback is moved out and cleared before the call, so a second finish, even one
            // from inside the callback, does not run it again.
            auto callback = std::move(*done);
            *done = nullptr;
            callback();
        }
    };
    if (end) {
        // The handover hangs on the end of eventTween, not on the end of unloadAnimation, so it
        // can come while the animation is still playing.
        end->OnSetEndState().AddListener(
            [this, finish] {
                if (MTweens::MTween* e = eventTween.Get()) e->OnSetEndState().RemoveAllListeners();
                finish();
            },
            this);
    }
    if (engine::ParticleSystem* puff = unloadParticleSystem.Get()) {
        OstrelPoolManager::TemplatePool* pool = OstrelPoolManager::PoolManager::Instance()->GetTemplatePool("unloadParticles", {puff->GetGameObject()});
        if (TriggerHandler* detect = DetectObjectsTriggerHandler()) {
            detect->GetGameObject()->SetActive(true);
            engine::Ref<OstrelPoolManager::TemplatePool> poolRef(pool);
            _run.unloadExit = detect->TriggerExitEvent().AddListener(
                [poolRef](TriggerHandler*, engine::Collider* other) {
                    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
                    OstrelPoolManager::TemplatePool* p = poolRef.Get();
                    // Kinematic bodies are moved by code and not by physics, so they give no puff
                    // when they leave.
                    if (!body || body->IsKinematic() || !p) return;
                    engine::GameObject* effect = p->Pop();
                    auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
                    if (!particles) return;
                    if (!effect->GetComponent<ParticleSystemAutoDestroy>()) effect->AddComponent<ParticleSystemAutoDestroy>();
                    // Parented to the piece, the puff travels with it as it falls.
                    effect->GetTransform()->SetParent(body->GetTransform());
                    effect->GetTransform()->SetPosition(body->GetPosition());
                    particles->Play();
                },
                this);
        }
    }
    if (MTweens::MTweenAnimation* unload = unloadAnimation.Get())
        unload->PlayForwardFromStart();
    else if (!end)
        finish();  // nothing to play: the contents are handed over as they are
}

}  // namespace kitchen
