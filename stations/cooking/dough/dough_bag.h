#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/movers/mover.h"
#include "core/player/i_interactable.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/feedback/periodic_feedback.h"
#include "stations/cooking/dough/dough_drop.h"

namespace kitchen {

// The piping bag of the dough and waffle-maker stages, dragged by the finger.
// While pressed it squeezes a drop every period where a ray straight down
// from its nozzle meets what lies below. In pie mode a full bag holds a set
// number of drops, each period uses one (a miss too) and the bag empties
// once; in waffle mode it never runs out, and only drops over the waffle
// count toward the minimum that lets the player go on.
class DoughBag : public engine::Component, public IInteractable {
public:
    engine::Event<> onBecomeEmpty;
    engine::Ref<engine::Transform> dropsTransform;
    engine::Ref<engine::ParticleSystem> dropsParticleSystem;
    float spawnDropsDelay = 0.1f;
    engine::Ref<DoughDrop> dropTemplate;
    PeriodicFeedback doughSpawnFeedback;
    bool isWaffle = false;
    engine::Ref<engine::Transform> finishBagTransform;
    float showBagMoveVelocity = 0.0f;
    engine::AnimationCurve showBagMoveAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    kitchen::Mover* Mover() const { return _mover.Get(); }
    engine::ReactiveProperty<float>& Progress() { return *_progress; }
    engine::Event<>& OnBecomeEmpty() { return onBecomeEmpty; }
    engine::Event<>& OnMinProgressReached() { return onMinProgressReached; }
    // Pie mode: drops left; waffle mode: drops made over the waffle.
    int CurrentDropsCount() const { return _run.currentDropsCount; }
    bool IsSqueezing() const { return _run.spawnDropsDisposable.IsActive(); }
    const std::vector<engine::Ref<DoughDrop>>& DoughDrops() const { return _run.doughDrops; }

    void SetDropsCount(int count);
    void SetMinDropsCount(int count);
    void StartInteract();
    void StopInteract();
    void StartDrop();
    void WaffleStartDrop();
    void StopDrop();
    // Declares the bag empty (the waffle maker's next button).
    void SetEmpty();

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    // The release reaches the mover as a last drag.
    void PointerUp(const engine::Vector3& position) override;

    void MoveBagToDoughSpace(std::function<void()> onFinish);
    void MoveBagBack(std::function<void()> onFinish);

protected:
    void Awake() override;

private:
    void PieTick();
    void WaffleTick();
    // A drop over the point the ray hit, a little scattered, under the level.
    void SpawnDrop(const engine::Vector3& hitPoint);
    void BecomeEmpty();
    void SetStreamPlaying(bool playing);
    void MoveBag(const engine::Vector3& target, std::function<void()> onFinish);

    engine::Event<> onMinProgressReached;
    engine::Ref<kitchen::Mover> _mover;
    engine::Ref<engine::Transform> _cachedLevel;
    engine::Vector3 _bagStartPosition{0.0f};
    std::shared_ptr<engine::ReactiveProperty<float>> _progress = std::make_shared<engine::ReactiveProperty<float>>(0.0f);

    // Run-time state: a clone starts with an idle bag.
    struct Run {
        std::vector<engine::Ref<DoughDrop>> doughDrops;
        engine::DisposableSlot spawnDropsDisposable;
        int currentDropsCount = 0;
        int minDropsCount = 0;
        int maxDropsCount = 0;
        bool overWaffle = false;
        // Pie mode: the bag said it was empty.
        bool emptied = false;
        engine::RoutineHandle moveBagRoutine;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
