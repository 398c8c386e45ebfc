#pragma once

#include <functional>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "core/level/i_level.h"
#include "core/tableware/i_tableware_container.h"
#include "core/tableware/tableware_container_state_info.h"
#include "core/tableware/tray.h"
#include "engine/core/component.h"
#include "foundation/scene/trigger_handler.h"

namespace kitchen {

// The base of every vessel and station container of a level: the held
// pieces, capture by trigger, the hand-over to the next container, timed
// moves by an anchor, the visual states and the tray. Each kind supplies how
// it empties itself.
class TablewareContainer : public engine::Component, public ITablewareContainer {
public:
    std::vector<TablewareContainerStateInfo> tablewareContainerStateInfo;
    engine::Ref<engine::Transform> defaultTransform;
    engine::Ref<engine::Transform> unloadTransform;
    engine::Ref<engine::Transform> objectParentTransform;
    engine::Ref<engine::Transform> unloadContainerTransform;
    kitchen::CameraTranslateSettings cameraTranslateSettings;
    engine::Ref<engine::Transform> unloadCameraTransform;
    engine::Ref<engine::Transform> defaultCameraTransform;
    engine::Ref<TriggerHandler> detectObjectsTriggerHandler;
    engine::Vector3 removeOffset{0.0f};
    TranslateSettings removeTranslateSettings;
    engine::Vector3 resultTransformPositionOffset{0.0f};

    engine::Transform* ObjectParentTransform() const { return objectParentTransform.Get(); }
    engine::Transform* DefaultTransform() const { return defaultTransform.Get(); }
    engine::Transform* UnloadTransform() const { return unloadTransform.Get(); }
    TablewareContainerState GetState() const { return state_.currentContainerState; }
    // The anchor that places the container now; its own transform when the
    // chosen anchor is not authored.
    engine::Transform* AnchorTransform() const;

    TriggerHandler* DetectObjectsTriggerHandler() const override { return detectObjectsTriggerHandler.Get(); }
    std::vector<engine::Ref<engine::Collider>>& ContainerColliders() override {
        return state_.containerColliders;
    }
    const kitchen::CameraTranslateSettings& CameraTranslateSettings() const override {
        return cameraTranslateSettings;
    }
    engine::Transform* CurrentTransform() const override { return GetTransform(); }
    engine::Transform* UnloadCameraTransform() const override { return unloadCameraTransform.Get(); }
    engine::Transform* DefaultCameraTransform() const override { return defaultCameraTransform.Get(); }
    engine::Transform* UnloadContainerTransform() const override { return unloadContainerTransform.Get(); }
    std::vector<engine::Ref<engine::Rigidbody>>& CookedObjects() override { return state_.objects; }
    kitchen::Tray* Tray() const override { return state_.tray.Get(); }
    void SetTray(kitchen::Tray* tray) override { state_.tray = tray; }
    engine::Vector3 RemoveOffset() const override { return removeOffset; }
    const TranslateSettings& RemoveTranslateSettings() const override { return removeTranslateSettings; }
    engine::Vector3 ResultTransformPositionOffset() const override { return resultTransformPositionOffset; }

    engine::Vector3 Position() const override;
    // Moves the container so that its anchor lands on the position.
    void SetPosition(const engine::Vector3& position) override;
    engine::Quaternion Rotation() const override;
    // Turns the container about its pivot so that its anchor ends with the rotation.
    void SetRotation(const engine::Quaternion& rotation) override;

    void SetParent(engine::Transform* parent) override;
    void PutCookedObjectsInsideTrigger(std::function<void()> onFinishCallback) override;
    void SetState(TablewareContainerState state) override;
    void IgnoreCollisionForAllCookedObjects(bool ignore) override;
    void RemoveTriggerEventsListeners() override;
    void PutCookedObjectsInside(const std::vector<engine::Rigidbody*>& objects) override;
    void RemoveCookedObjects() override;
    void PutObjectsFromTablewareContainer(ITablewareContainer* tablewareContainer,
                                          std::function<void()> onFinishCallback) override;
    void TranslateTo(engine::Transform* toTransform, TransformType transformType,
                     const TranslateSettings& settings, std::function<void()> onFinishCallback) override;
    void TranslateTo(const engine::Vector3& toPosition, TransformType transformType,
                     const TranslateSettings& settings, std::function<void()> onFinishCallback) override;
    // One transform gives a straight move; none lands at once and calls back.
    void TranslateTo(const std::vector<engine::Transform*>& transitionTransforms, TransformType transformType,
                     const TranslateSettings& settings, std::function<void()> onFinishCallback) override;
    void Consume() override;
    void AttachTray() override;
    void DetachTray() override;

    bool Holds(const engine::Rigidbody* body) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void SetAnchorTransform(TransformType type);
    // Lets a kind anchor its moves at a transform of its own.
    void SetAnchor(engine::Transform* anchor) { state_.anchorTransform = anchor; }
    virtual engine::Transform* GetAnchorUnloadTransform() const { return unloadTransform.Get(); }

private:
    // Keeps an entering piece: its body, when it has a dynamic one not held
    // yet, is listed and its collider's object put under the object parent.
    engine::Rigidbody* TryCapture(engine::Collider* other);
    void Keep(engine::Rigidbody* body, engine::Transform* piece);
    // Stops every routine of the container and takes the move's anchor.
    void BeginMove(TransformType transformType);
    // Steps place(c), c the settings' curve over the move's time, for the
    // settings' duration, then returns to the Default anchor and calls back.
    void RunMove(const TranslateSettings& settings, std::function<void(float)> place,
                 std::function<void()> onFinishCallback);

    // Run-time state: a clone starts it afresh.
    struct State {
        engine::Ref<ILevel> cachedLevel;
        engine::Ref<engine::Transform> anchorTransform;
        std::vector<engine::Ref<engine::Rigidbody>> objects;
        TablewareContainerState currentContainerState = TablewareContainerState::None;
        std::vector<engine::Ref<engine::Collider>> containerColliders;
        engine::Ref<kitchen::Tray> tray;

        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };
    State state_;
};

}  // namespace kitchen
