/*
 * Turns finger input into a moving container that puts out its contents at a steady period.
 * Pointer calls move the mover before checking its position, StartSpawn begins the timer and
 * effects, and StopSpawn ends them. The derived kind supplies the put-out step, and the Report
 * methods set the flags that are read here.
 */
#include "stations/serving/decorations/base_food_decoration_container.h"

#include "core/settings/game_settings.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void BaseFoodDecorationContainer::Awake() {
    if (MTweens::MTween* squeeze = squeezeAnimation.Get()) squeeze->SetBeginState();
    if (kitchen::Mover* m = mover.Get()) {
        // Every container kind drags the way the sauces do.
        m->SetMover(GameSettings::Instance()->sauceMoverType);
        m->SetNeedUpdateRotation(false);
        // Disabled until StartInteract, so the container doesn't follow the finger while it lies
        // in its slot.
        m->SetEnable(false);
    }
}

void BaseFoodDecorationContainer::OnDestroy() {
    events_.onMinProgressReached.Clear();
    events_.onMaxProgressReached.Clear();
    events_.onUsed.Clear();
    spawnDisposable_.Dispose();
}

void BaseFoodDecorationContainer::StartInteract() {
    if (kitchen::Mover* m = mover.Get()) m->SetEnable(true);
}

void BaseFoodDecorationContainer::StopInteract() {
    if (kitchen::Mover* m = mover.Get()) m->SetEnable(false);
    // Ends the timer and effects even if the finger is still down and no release has come.
    StopSpawn();
}

void BaseFoodDecorationContainer::PointerDown(const engine::Vector3& position) {
    if (kitchen::Mover* m = mover.Get()) m->PointerDown(position);
    CheckMoverPosition();
    StartSpawn();
}

void BaseFoodDecorationContainer::Drag(const engine::Vector3& position) {
    if (kitchen::Mover* m = mover.Get()) m->Drag(position);
    CheckMoverPosition();
    // Resumes putting out if it was stopped while the finger stayed down; the check keeps each
    // drag from restarting the timer.
    if (!isSpawnStarted_) StartSpawn();
}

void BaseFoodDecorationContainer::PointerUp(const engine::Vector3& position) {
    if (kitchen::Mover* m = mover.Get()) m->Drag(position);
    StopSpawn();
    CheckMoverPosition();
}

void BaseFoodDecorationContainer::StartSpawn() {
    // The timer's first tick comes a full period later, so this step covers the moment of touch:
    // with a delay of 0.1, steps fall at about 0, 0.1 and 0.2 seconds. It may also empty the
    // container, which is why the feedback check comes after it.
    TrySpawnComponents();
    spawnDisposable_.Set(engine::Rx::Interval(componentsSpawnDelay)
                             .Subscribe([this](const int64_t&) {
                                 TrySpawnComponents();
                                 // The feedback stops as soon as a step empties the container,
                                 // while the timer runs on until StopSpawn.
                                 if (isEmpty_) componentsSpawnFeedback.Stop();
                             })
                             .AddTo(this));
    if (!isEmpty_) componentsSpawnFeedback.Start();
    if (engine::ParticleSystem* e = effect.Get()) e->Play();
    if (MTweens::MTween* squeeze = squeezeAnimation.Get()) squeeze->PlayForward();
    isSpawnStarted_ = true;
}

void BaseFoodDecorationContainer::StopSpawn() {
    spawnDisposable_.Dispose();
    componentsSpawnFeedback.Stop();
    if (engine::ParticleSystem* e = effect.Get()) e->Stop();
    if (MTweens::MTween* squeeze = squeezeAnimation.Get()) squeeze->PlayBackward();
    isSpawnStarted_ = false;
}

void BaseFoodDecorationContainer::ReportUsed() {
    events_.onUsed.Invoke();
    events_.onUsed.Clear();
}

void BaseFoodDecorationContainer::ReportMin() {
    // Set before the event is raised, so a listener that asks IsMinReached gets true.
    isMinReached_ = true;
    events_.onMinProgressReached.Invoke();
    events_.onMinProgressReached.Clear();
}

void BaseFoodDecorationContainer::ReportMax() {
    isEmpty_ = true;
    events_.onMaxProgressReached.Invoke();
    events_.onMaxProgressReached.Clear();
}

}  // namespace kitchen
