/*
 * Turns a press on the bag into a repeating timer that drops dough under the nozzle, while the
 * mover carries the bag along with the finger. PointerDown picks the pie or the waffle tick by
 * isWaffle, and PointerUp stops whichever runs. Both ticks share one drop counter, which counts
 * down for pies and up for waffles, so SetDropsCount or SetMinDropsCount has to prepare it before
 * the first press. Progress and two one-shot events report the result.
 */
#include "stations/cooking/dough/dough_bag.h"

#include <algorithm>
#include <utility>

#include "core/level/level.h"
#include "core/motion/timed_move.h"
#include "core/settings/game_settings.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "foundation/scene/game_layers.h"
#include "stations/cooking/waffle_maker/waffle.h"

namespace kitchen {

namespace {

const engine::Vector3 kDown(0.0f, -1.0f, 0.0f);
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

void DoughBag::Awake() {
    _mover = GetComponent<kitchen::Mover>();
    if (kitchen::Mover* mover = _mover.Get()) {
        mover->SetMover(GameSettings::Instance()->doughBagMoveType);
        // The bag ignores the finger until StartInteract enables the mover.
        mover->SetEnable(false);
    }
    Level* level = engine::FindObjectOfType<Level>();
    _cachedLevel = level ? level->GetTransform() : nullptr;
    // Copying the bag copies the shared pointer, so a clone needs its own property here; subscribe
    // to Progress only after Awake, or the subscription stays on the replaced one.
    _progress = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
    _bagStartPosition = GetTransform()->GetPosition();
}

void DoughBag::SetDropsCount(int count) {
    _run.currentDropsCount = count;
    _run.maxDropsCount = count;
    _run.emptied = false;
    _progress->SetValue(0.0f);
}

void DoughBag::SetMinDropsCount(int count) {
    _run.currentDropsCount = 0;
    _run.minDropsCount = count;
    _progress->SetValue(0.0f);
}

void DoughBag::StartInteract() {
    if (kitchen::Mover* mover = _mover.Get()) mover->SetEnable(true);
}

void DoughBag::StopInteract() {
    // The timer stops before the drops are destroyed, so no tick can add one to the list being
    // cleared.
    StopDrop();
    for (const auto& drop : _run.doughDrops)
        if (DoughDrop* d = drop.Get()) engine::Destroy(d->GetGameObject());
    _run.doughDrops.clear();
    if (kitchen::Mover* mover = _mover.Get()) mover->SetEnable(false);
}

void DoughBag::SetStreamPlaying(bool playing) {
    engine::ParticleSystem* stream = dropsParticleSystem.Get();
    if (playing) {
        if (stream) stream->Play();
        doughSpawnFeedback.Start();
    } else {
        if (stream) stream->Stop();
        doughSpawnFeedback.Stop();
    }
}

void DoughBag::StartDrop() {
    if (engine::ParticleSystem* stream = dropsParticleSystem.Get()) stream->Play();
    if (_run.currentDropsCount > 0) doughSpawnFeedback.Start();
    _run.spawnDropsDisposable.Set(
        engine::Rx::Interval(spawnDropsDelay).Subscribe([this](const int64_t&) { PieTick(); }).AddTo(this));
}

void DoughBag::WaffleStartDrop() {
    // StopDrop halts the stream but leaves this flag set; clearing it lets the first tick over the
    // waffle start the stream again.
    _run.overWaffle = false;
    _run.spawnDropsDisposable.Set(
        engine::Rx::Interval(spawnDropsDelay).Subscribe([this](const int64_t&) { WaffleTick(); }).AddTo(this));
}

void DoughBag::StopDrop() {
    if (engine::ParticleSystem* stream = dropsParticleSystem.Get()) stream->Stop();
    _run.spawnDropsDisposable.Dispose();
    doughSpawnFeedback.Stop();
}

void DoughBag::PieTick() {
    if (_run.currentDropsCount <= 0) {
        // A bag filled with no drops is empty from its first squeeze, so its stage moves on.
        if (_run.maxDropsCount <= 0) BecomeEmpty();
        return;
    }
    --_run.currentDropsCount;
    // With 20 drops, the fifth tick leaves 15 and reports 1 - 15/20 = 0.25.
    _progress->SetValue(1.0f - static_cast<float>(_run.currentDropsCount) / static_cast<float>(_run.maxDropsCount));
    engine::Transform* nozzle = dropsTransform ? dropsTransform.Get() : GetTransform();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(nozzle->GetPosition(), kDown, hit, engine::Physics::Infinity,
                                 engine::LayerMask::GetMask(GameLayers::CAKE_PAN)))
        SpawnDrop(hit.point);
    if (_run.currentDropsCount == 0) BecomeEmpty();
}

void DoughBag::BecomeEmpty() {
    // The timer keeps ticking until release, and a bag filled with 0 drops gets here on each tick;
    // the flag lets the event fire once per fill.
    if (_run.emptied) return;
    _run.emptied = true;
    _progress->SetValue(1.0f);
    doughSpawnFeedback.Stop();
    onBecomeEmpty.Invoke();
    // Listeners serve one emptying and must register again for the next fill.
    onBecomeEmpty.RemoveAllListeners();
}

void DoughBag::WaffleTick() {
    engine::Transform* nozzle = dropsTransform ? dropsTransform.Get() : GetTransform();
    engine::RaycastHit hit;
    // No layer mask here: the collider that is hit must itself sit on the waffle's object, so
    // anything in between counts as off the waffle.
    const bool overWaffle = engine::Physics::Raycast(nozzle->GetPosition(), kDown, hit) && hit.collider &&
                            hit.collider->GetGameObject()->GetComponent<Waffle>();
    if (overWaffle) {
        SpawnDrop(hit.point);
        // Stream and feedback switch only on crossing the waffle's edge, not on every tick.
        if (!_run.overWaffle) {
            _run.overWaffle = true;
            SetStreamPlaying(true);
        }
    } else if (_run.overWaffle) {
        _run.overWaffle = false;
        SetStreamPlaying(false);
    }
    if (_run.overWaffle) {
        // With a minimum of 40, the tenth drop gives 10/40 = 0.25; further drops past 40 stay
        // clamped at 1.
        ++_run.currentDropsCount;
        // No minimum counts as reached at once.
        _progress->SetValue(_run.minDropsCount > 0 ? engine::math::Clamp01(static_cast<float>(_run.currentDropsCount) /
                                                                           static_cast<float>(_run.minDropsCount))
                                                   : 1.0f);
    }
    // Checked off the waffle too, so a minimum of 0 is reported on the first tick wherever the
    // nozzle is. Removing the listeners keeps later ticks from notifying them again.
    if (_run.currentDropsCount >= _run.minDropsCount) {
        onMinProgressReached.Invoke();
        onMinProgressReached.RemoveAllListeners();
    }
}

void DoughBag::SpawnDrop(const engine::Vector3& hitPoint) {
    const DoughDrop* original = dropTemplate.Get();
    if (!original) return;
    const glm::vec2 c = engine::Random::InsideUnitCircle();
    engine::Transform* nozzle = dropsTransform ? dropsTransform.Get() : GetTransform();
    // Spawned one unit above the hit, within 0.2 of it sideways: a random point (0.6, -0.8) shifts
    // the drop by 0.12 in x and -0.16 in z.
    DoughDrop* drop = engine::Instantiate(original, hitPoint + kUp + engine::Vector3(0.2f * c.x, 0.0f, 0.2f * c.y),
                                          nozzle->GetRotation(), _cachedLevel.Get());
    if (drop) _run.doughDrops.emplace_back(drop);
}

// Only notifies: unlike BecomeEmpty it leaves the progress, the feedback and the emptied flag as
// they are.
void DoughBag::SetEmpty() {
    onBecomeEmpty.Invoke();
    onBecomeEmpty.RemoveAllListeners();
}

void DoughBag::PointerDown(const engine::Vector3& position) {
    if (isWaffle)
        WaffleStartDrop();
    else
        StartDrop();
    if (kitchen::Mover* mover = _mover.Get()) mover->PointerDown(position);
}

void DoughBag::Drag(const engine::Vector3& position) {
    if (kitchen::Mover* mover = _mover.Get()) mover->Drag(position);
}

void DoughBag::PointerUp(const engine::Vector3& position) {
    StopDrop();
    if (kitchen::Mover* mover = _mover.Get()) mover->Drag(position);
}

void DoughBag::MoveBagToDoughSpace(std::function<void()> onFinish) {
    engine::Transform* target = finishBagTransform.Get();
    // Without a finish transform the target is the bag's own position, a move of zero length.
    MoveBag(target ? target->GetPosition() : GetTransform()->GetPosition(), std::move(onFinish));
}

void DoughBag::MoveBagBack(std::function<void()> onFinish) {
    MoveBag(_bagStartPosition, std::move(onFinish));
}

void DoughBag::MoveBag(const engine::Vector3& target, std::function<void()> onFinish) {
    // A running move is stopped first, so two routines never write the position at once; the new
    // one sets off from wherever the bag is.
    if (_run.moveBagRoutine) StopCoroutine(std::exchange(_run.moveBagRoutine, {}));
    const engine::Vector3 start = GetTransform()->GetPosition();
    const float duration = SpeedDuration(engine::math::Distance(start, target), showBagMoveVelocity);
    const engine::AnimationCurve curve = showBagMoveAnimationCurve;
    _run.moveBagRoutine = StartCoroutine(TimedMove(
        duration,
        [this, start, target, curve](float f) {
            // The clamp keeps a curve that overshoots from carrying the bag past either end. Going
            // from x = 2 to x = 6, a curve value of 0.25 puts it at x = 3.
            GetTransform()->SetPosition(start + (target - start) * engine::math::Clamp01(curve.Evaluate(f)));
        },
        std::move(onFinish)));
}

}  // namespace kitchen
