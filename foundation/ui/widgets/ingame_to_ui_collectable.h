#pragma once

#include <functional>
#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "engine/render/camera.h"
#include "engine/util/math.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// A scene object that can fly toward a UI element.
class IIngameCollectable {
public:
    virtual ~IIngameCollectable() = default;
    virtual void SetCameras(engine::Camera* gameCamera, engine::Camera* uiCamera) = 0;
    virtual void SetTargetTransform(engine::Transform* uiTransform) = 0;
    virtual void Collect(std::function<void()> onFinish) = 0;
};

// Flies a scene object toward where a UI element appears on screen,
// shrinking it on the way; the flight ends with the object or after its
// drawn duration.
class IngameToUICollectable : public IIngameCollectable {
public:
    struct ObjectDesc {
        // How far in front of the game camera the flight ends.
        float distanceToCamera = 26.77f;
        MinMaxFloat collectDelay;
        MinMaxFloat collectDuration;
        MinMaxFloat velocity;
        MinMaxFloat velocityDamping;
        engine::AnimationCurve collectVelocityCurve;
        engine::AnimationCurve scaleCurve;
    };

    IngameToUICollectable(ObjectDesc desc, engine::Transform* objectTransform);

    void SetCameras(engine::Camera* gameCamera, engine::Camera* uiCamera) override;
    // Aims at the point distanceToCamera in front of the game camera on the
    // line through the UI element's screen position.
    void SetTargetTransform(engine::Transform* uiTransform) override;
    void Collect(std::function<void()> onFinish) override;

    const engine::Vector3& FinishPosition() const { return _finishPosition; }

private:
    struct Flight;

    ObjectDesc _currentDesc;
    engine::Ref<engine::Transform> _objectTransform;
    engine::Vector3 _finishPosition{0.0f};
    engine::Ref<engine::Camera> _cachedGameCamera;
    engine::Ref<engine::Camera> _cachedUIGameCamera;
};

}  // namespace kitchen
