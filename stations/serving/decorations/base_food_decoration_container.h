#pragma once

#include "core/movers/mover.h"
#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "foundation/feedback/periodic_feedback.h"
#include "foundation/tweens/mtween.h"
#include "stations/serving/decorations/i_decoration_plate_object.h"
#include "stations/serving/decorations/i_food_decoration_container.h"

namespace kitchen {

// A bottle or a shaker: it lies in its plate slot, follows the finger over
// the dish while its tool runs and, while the finger is down, puts out its
// drops or particles at once and then every period. What it puts out and
// how it counts is its kind's; the count only grows, and once the maximum is
// out the container stays empty.
class BaseFoodDecorationContainer : public engine::Component,
                                    public IFoodDecorationContainer,
                                    public IDecorationPlateObject,
                                    public IInteractable {
public:
    // Authored.
    engine::Ref<kitchen::Mover> mover;
    engine::Vector3 decorationCreationPositionOffset{0.0f};
    engine::Vector3 decorationCreationRotation{0.0f};
    engine::Vector3 decorationCreationScale{1.0f};
    TransformData spawnTransformData;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<MTweens::MTween> squeezeAnimation;
    float componentsSpawnDelay = 0.1f;
    PeriodicFeedback componentsSpawnFeedback;

    engine::Action<>& OnMinProgressReached() override { return events_.onMinProgressReached; }
    engine::Action<>& OnMaxProgressReached() override { return events_.onMaxProgressReached; }
    engine::Action<>& OnUsed() override { return events_.onUsed; }
    engine::Vector3 DecorationCreationPositionOffset() const override { return decorationCreationPositionOffset; }
    engine::Vector3 DecorationCreationRotation() const override { return decorationCreationRotation; }
    engine::Vector3 DecorationCreationScale() const override { return decorationCreationScale; }
    engine::Transform* Transform() const override { return GetTransform(); }
    const TransformData& SpawnTransformData() const override { return spawnTransformData; }
    bool IsEmpty() const { return isEmpty_; }
    bool IsSpawnStarted() const { return isSpawnStarted_; }
    // Whether it has put out its minimum.
    bool IsMinReached() const { return isMinReached_; }

    // Enables the mover.
    void StartInteract() override;
    // Disables the mover and stops putting out.
    void StopInteract() override;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    // The release reaches the mover as a last drag.
    void PointerUp(const engine::Vector3& position) override;

protected:
    // One put-out step: nothing once the maximum is out.
    virtual void TrySpawnComponents() = 0;
    // What the kind checks of the working point after each move.
    virtual void CheckMoverPosition() = 0;
    virtual void StartSpawn();
    virtual void StopSpawn();

    void Awake() override;
    void OnDestroy() override;

    // The progress reports a put-out step makes, in their order; each is
    // heard once.
    void ReportUsed();
    void ReportMin();
    void ReportMax();

private:
    engine::DisposableSlot spawnDisposable_;
    bool isSpawnStarted_ = false;
    bool isEmpty_ = false;
    bool isMinReached_ = false;

    struct Events {
        engine::Action<> onMinProgressReached;
        engine::Action<> onMaxProgressReached;
        engine::Action<> onUsed;
        Events() = default;
        Events(const Events&) {}
        Events& operator=(const Events&) { return *this; }
    } events_;
};

}  // namespace kitchen
