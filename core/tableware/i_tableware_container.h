#pragma once

#include <functional>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "core/tableware/i_transform.h"
#include "core/tableware/tableware_container_state.h"
#include "core/tableware/transform_type.h"
#include "core/tableware/translate_settings.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace kitchen {

class TriggerHandler;
class Tray;

// A vessel or station that holds cooked pieces, captures what falls into
// it and hands its pieces on to the next stage's container. Its pose is the
// pose of its current anchor.
class ITablewareContainer : public ITransform {
public:
    // The volume that detects pieces inside.
    virtual TriggerHandler* DetectObjectsTriggerHandler() const = 0;
    virtual std::vector<engine::Ref<engine::Collider>>& ContainerColliders() = 0;
    virtual const kitchen::CameraTranslateSettings& CameraTranslateSettings() const = 0;
    virtual engine::Transform* CurrentTransform() const = 0;
    virtual engine::Transform* UnloadCameraTransform() const = 0;
    virtual engine::Transform* DefaultCameraTransform() const = 0;
    // Where an incoming container brings its pouring point to pour into this one.
    virtual engine::Transform* UnloadContainerTransform() const = 0;
    // The held bodies; callers may change the list.
    virtual std::vector<engine::Ref<engine::Rigidbody>>& CookedObjects() = 0;
    virtual kitchen::Tray* Tray() const = 0;
    virtual void SetTray(kitchen::Tray* tray) = 0;
    // How far the container slides away once it has handed its content on.
    virtual engine::Vector3 RemoveOffset() const = 0;
    virtual const TranslateSettings& RemoveTranslateSettings() const = 0;
    // Added to the customer's result point when the dish is served.
    virtual engine::Vector3 ResultTransformPositionOffset() const = 0;

    virtual void SetParent(engine::Transform* parent) = 0;
    // Opens the detect volume for two physics steps and keeps what falls in.
    virtual void PutCookedObjectsInsideTrigger(std::function<void()> onFinishCallback) = 0;
    virtual void SetState(TablewareContainerState state) = 0;
    // Lets the live ingredients that are not held pass through this container.
    virtual void IgnoreCollisionForAllCookedObjects(bool ignore) = 0;
    virtual void RemoveTriggerEventsListeners() = 0;
    virtual void PutCookedObjectsInside(const std::vector<engine::Rigidbody*>& objects) = 0;
    // Forgets the held bodies; they keep their parent.
    virtual void RemoveCookedObjects() = 0;
    // How the vessel empties itself into the receiver.
    virtual void UnloadCookedObjects(ITablewareContainer* tablewareContainer,
                                     std::function<void()> onFinishCallback) = 0;
    // Takes the sender's pieces; calls back once, when the sender has let go
    // of its last piece or finished its unload, whichever comes first.
    virtual void PutObjectsFromTablewareContainer(ITablewareContainer* tablewareContainer,
                                                  std::function<void()> onFinishCallback) = 0;
    // Timed moves by an anchor; each stops every routine of the container,
    // so a cancelled move never calls back.
    virtual void TranslateTo(engine::Transform* toTransform, TransformType transformType,
                             const TranslateSettings& settings, std::function<void()> onFinishCallback) = 0;
    virtual void TranslateTo(const engine::Vector3& toPosition, TransformType transformType,
                             const TranslateSettings& settings, std::function<void()> onFinishCallback) = 0;
    virtual void TranslateTo(const std::vector<engine::Transform*>& transitionTransforms,
                             TransformType transformType, const TranslateSettings& settings,
                             std::function<void()> onFinishCallback) = 0;
    // The customer eats the dish.
    virtual void Consume() = 0;
    virtual void AttachTray() = 0;
    virtual void DetachTray() = 0;
};

}  // namespace kitchen
