/*
 * Flies an object to the spot where a UI element appears. SetCameras comes first, then
 * SetTargetTransform fixes the end point, and Collect copies it with the settings into a Flight
 * that a delay timer and a per-frame subscription share. A flight uses nothing of the collectable
 * afterwards, so a new aim touches only later flights.
 */
#include "foundation/ui/widgets/ingame_to_ui_collectable.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"

namespace kitchen {

// The running state of one flight, shared by its timers.
struct IngameToUICollectable::Flight {
    ObjectDesc desc;
    engine::Ref<engine::Transform> object;
    engine::Vector3 finish{0.0f};
    std::function<void()> onFinish;
    float duration = 0.0f;
    float speed = 0.0f;
    float damping = 0.0f;
    float elapsed = 0.0f;
    engine::Vector3 startScale{1.0f};
    engine::Disposable frames;

    // One frame of flight; true once it has ended.
    bool Step(float dt) {
        engine::Transform* t = object.Get();
        // With the object gone the flight ends without calling onFinish.
        if (!t) return true;
        elapsed += dt;
        const bool last = elapsed >= duration;
        const float progress = last || duration <= 0.0f ? 1.0f : elapsed / duration;
        // Damping is a share lost per second: at 5 and a frame of 0.02 s the speed keeps 0.9 of
        // itself. The clamp makes a very long frame stop the object rather than reverse it.
        speed *= 1.0f - engine::math::Clamp01(dt * damping);
        engine::Vector3 position = t->GetPosition() + t->Up() * speed * dt;
        // Blends from the current position, not from the start, so the pull adds up over the
        // frames; a curve value of 1 puts the object right on the finish point.
        position = engine::math::Lerp(position, finish,
                                      engine::math::Clamp01(desc.collectVelocityCurve.Evaluate(progress)));
        t->SetPosition(position);
        t->SetLocalScale(
            engine::math::Lerp(startScale, engine::Vector3(0.0f), engine::math::Clamp01(desc.scaleCurve.Evaluate(progress))));
        if (!last) return false;
        if (onFinish) onFinish();
        return true;
    }
};

IngameToUICollectable::IngameToUICollectable(ObjectDesc desc, engine::Transform* objectTransform)
    : _currentDesc(std::move(desc)), _objectTransform(objectTransform) {}

void IngameToUICollectable::SetCameras(engine::Camera* gameCamera, engine::Camera* uiCamera) {
    _cachedGameCamera = gameCamera;
    _cachedUIGameCamera = uiCamera;
}

void IngameToUICollectable::SetTargetTransform(engine::Transform* uiTransform) {
    engine::Camera* game = _cachedGameCamera.Get();
    engine::Camera* ui = _cachedUIGameCamera.Get();
    // On failure the finish point keeps its earlier value, the world origin if none was set.
    if (!game || !ui || !uiTransform) {
        engine::Log::Warning("IngameToUICollectable needs both cameras and a UI target");
        return;
    }
    const engine::Vector3 viewport = ui->WorldToViewportPoint(uiTransform->GetPosition());
    const engine::Vector3 origin = game->GetTransform()->GetPosition();
    engine::Vector3 direction = engine::math::Normalize(game->ViewportToWorldPoint(viewport) - origin);
    // A UI element on the UI camera's own plane gives no depth to aim through.
    if (direction == engine::Vector3(0.0f)) direction = game->ViewportPointToRay(viewport).direction;
    // The distance is measured along the line, not as depth: with the camera at the origin,
    // direction (0.6, 0, 0.8) and distance 10, the flight ends at (6, 0, 8).
    _finishPosition = origin + direction * _currentDesc.distanceToCamera;
}

void IngameToUICollectable::Collect(std::function<void()> onFinish) {
    engine::Transform* object = _objectTransform.Get();
    if (!object) return;
    auto flight = std::make_shared<Flight>();
    flight->desc = _currentDesc;
    flight->object = object;
    flight->finish = _finishPosition;
    flight->onFinish = std::move(onFinish);
    engine::Rx::Timer(flight->desc.collectDelay.Random())
        .Subscribe([flight] {
            engine::Transform* t = flight->object.Get();
            if (!t) return;
            flight->duration = flight->desc.collectDuration.Random();
            flight->speed = flight->desc.velocity.Random();
            flight->damping = flight->desc.velocityDamping.Random();
            // Read after the delay, so a scale change made while waiting still counts.
            flight->startScale = t->GetLocalScale();
            flight->frames = engine::Rx::EveryUpdate()
                                 .Subscribe([flight] {
                                     if (flight->Step(engine::Time::DeltaTime()))
                                         flight->frames.Dispose();
                                 })
                                 .AddTo(t);
        })
        .AddTo(object);
}

}  // namespace kitchen
