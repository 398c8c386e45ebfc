/*
 * Keeps the list of bodies a vessel holds, moves the vessel by an anchor and passes pieces between
 * vessels. Pieces enter through the detect volume by TryCapture or directly by
 * PutCookedObjectsInside, and both end in Keep. In a hand-over the receiver listens to both
 * volumes and then starts the sender's unload, so physics carries the pieces while the listeners
 * update the two lists. A move calls BeginMove, reads the start pose and then calls RunMove,
 * because the pose depends on the anchor just chosen.
 */
#include "core/tableware/tableware_container.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/motion/path_move.h"
#include "core/motion/timed_move.h"
#include "engine/core/find_objects.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

namespace {

void DropDeadBodies(std::vector<engine::Ref<engine::Rigidbody>>& bodies) {
    bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [](const auto& b) { return !b; }),
                 bodies.end());
}

void SetRelayActive(TriggerHandler* relay, bool active) {
    if (relay) CommonUtility::SetObjectActive(relay->GetGameObject(), active);
}

}  // namespace

// Leaves the vessel in Loading with the default anchor; a subclass with another resting state sets
// it after calling this. The collider list is cleared before it is filled, so a repeated call adds
// no duplicates.
void TablewareContainer::Awake() {
    SetAnchorTransform(TransformType::Default);
    SetState(TablewareContainerState::Loading);
    state_.containerColliders.clear();
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
        state_.containerColliders.emplace_back(c);
    state_.cachedLevel = engine::FindObjectOfType<ILevel>();
}

void TablewareContainer::OnDestroy() {
    RemoveTriggerEventsListeners();
}

// Clears both events whoever added the listeners. That includes the exit listener a receiver puts
// on this vessel during a hand-over, so a call in the middle of one ends the tracking of leaving
// pieces.
void TablewareContainer::RemoveTriggerEventsListeners() {
    if (TriggerHandler* relay = detectObjectsTriggerHandler.Get()) {
        relay->TriggerEnterEvent().RemoveAllListeners();
        relay->TriggerExitEvent().RemoveAllListeners();
    }
}

void TablewareContainer::SetAnchorTransform(TransformType type) {
    switch (type) {
        case TransformType::Current:
            state_.anchorTransform = GetTransform();
            break;
        case TransformType::Default:
            state_.anchorTransform = defaultTransform;
            break;
        case TransformType::Unload:
            state_.anchorTransform = GetAnchorUnloadTransform();
            break;
    }
}

// Falls back to the vessel's own transform when the anchor is not authored or is gone, so the pose
// methods need no null check.
engine::Transform* TablewareContainer::AnchorTransform() const {
    engine::Transform* anchor = state_.anchorTransform.Get();
    return anchor ? anchor : GetTransform();
}

Vector3 TablewareContainer::Position() const {
    return AnchorTransform()->GetPosition();
}

void TablewareContainer::SetPosition(const Vector3& position) {
    engine::Transform* self = GetTransform();
    // Shifts the vessel by the distance the anchor still has to go. With the vessel at x = 2, its
    // anchor at x = 3 and a requested x of 10, the vessel goes to 2 + (10 - 3) = 9, which brings
    // an anchor attached to it to 10.
    self->SetPosition(self->GetPosition() + (position - AnchorTransform()->GetPosition()));
}

Quaternion TablewareContainer::Rotation() const {
    return AnchorTransform()->GetRotation();
}

void TablewareContainer::SetRotation(const Quaternion& rotation) {
    engine::Transform* self = GetTransform();
    // Applies to the vessel the turn that takes the anchor to the requested rotation. About one
    // axis, with the anchor at 30 degrees, the vessel at 10 and 90 requested, the vessel turns to
    // 90 - 30 + 10 = 70 and keeps its 20 degrees behind the anchor.
    self->SetRotation(rotation * math::Inverse(AnchorTransform()->GetRotation()) * self->GetRotation());
}

void TablewareContainer::SetState(TablewareContainerState state) {
    state_.currentContainerState = state;
    TablewareContainerStateInfo* match = nullptr;
    // Switches the objects of all states off before the match's objects go on, so an object listed
    // under two states ends up active whatever the order of the entries. The first entry for a
    // state wins; a state without one leaves the listed objects off and raises no event.
    for (TablewareContainerStateInfo& info : tablewareContainerStateInfo) {
        if (!match && info.state == state) match = &info;
        for (const auto& object : info.activateObjects) CommonUtility::SetObjectActive(object.Get(), false);
    }
    if (!match) return;
    for (const auto& object : match->activateObjects) CommonUtility::SetObjectActive(object.Get(), true);
    match->onActiveEvent.Invoke();
}

void TablewareContainer::BeginMove(TransformType transformType) {
    // A stopped move never reaches the step that restores the default anchor, so the anchor is set
    // anew here, after the stop.
    StopAllCoroutines();
    SetAnchorTransform(transformType);
}

void TablewareContainer::RunMove(const TranslateSettings& settings, std::function<void(float)> place,
                                 std::function<void()> onFinishCallback) {
    // The routine outlives this call, so it takes a copy of the curve and not a reference into the
    // settings.
    const engine::AnimationCurve curve = settings.curve;
    StartCoroutine(TimedMove(
        settings.duration, [place = std::move(place), curve](float t) { place(curve.Evaluate(t)); },
        [this, onFinishCallback = std::move(onFinishCallback)] {
            // Restored before the callback, because the callback may start the next move, whose
            // anchor would otherwise be overwritten here.
            SetAnchorTransform(TransformType::Default);
            if (onFinishCallback) onFinishCallback();
        }));
}

void TablewareContainer::TranslateTo(engine::Transform* toTransform, TransformType transformType,
                                     const TranslateSettings& settings,
                                     std::function<void()> onFinishCallback) {
    BeginMove(transformType);
    const Vector3 startPosition = Position();
    const Quaternion startRotation = Rotation();
    // The goal is read once, so a target that moves later is not followed. Without a target the
    // vessel holds its pose for the duration and still calls back at the end.
    const Vector3 goalPosition = toTransform ? toTransform->GetPosition() : startPosition;
    const Quaternion goalRotation = toTransform ? toTransform->GetRotation() : startRotation;
    RunMove(
        settings,
        [this, startPosition, goalPosition, startRotation, goalRotation](float c) {
            SetPosition(math::Lerp(startPosition, goalPosition, c));
            SetRotation(math::Lerp(startRotation, goalRotation, c));
        },
        std::move(onFinishCallback));
}

void TablewareContainer::TranslateTo(const Vector3& toPosition, TransformType transformType,
                                     const TranslateSettings& settings,
                                     std::function<void()> onFinishCallback) {
    BeginMove(transformType);
    const Vector3 startPosition = Position();
    RunMove(
        settings,
        [this, startPosition, toPosition](float c) { SetPosition(math::Lerp(startPosition, toPosition, c)); },
        std::move(onFinishCallback));
}

void TablewareContainer::TranslateTo(const std::vector<engine::Transform*>& transitionTransforms,
                                     TransformType transformType, const TranslateSettings& settings,
                                     std::function<void()> onFinishCallback) {
    BeginMove(transformType);
    const Quaternion startRotation = Rotation();
    Quaternion goalRotation = startRotation;
    const std::vector<Vector3> points = PathControlPoints(Position(), transitionTransforms, goalRotation);
    // A single point leaves no way to travel, so the move ends inside this call, without waiting
    // for the duration. The anchor is restored here because RunMove, which normally does it, is
    // skipped.
    if (points.size() == 1) {
        SetAnchorTransform(TransformType::Default);
        if (onFinishCallback) onFinishCallback();
        return;
    }
    RunMove(
        settings,
        [this, points, startRotation, goalRotation](float c) {
            SetPosition(PathPoint(points, c));
            SetRotation(math::Lerp(startRotation, goalRotation, c));
        },
        std::move(onFinishCallback));
}

bool TablewareContainer::Holds(const engine::Rigidbody* body) const {
    return std::any_of(state_.objects.begin(), state_.objects.end(),
                       [body](const auto& b) { return b.Get() == body; });
}

// Does not look for duplicates itself: callers ask Holds first, since a body listed twice would
// still be listed after its exit in a hand-over.
void TablewareContainer::Keep(engine::Rigidbody* body, engine::Transform* piece) {
    if (piece) piece->SetParent(objectParentTransform.Get(), true);
    state_.objects.emplace_back(body);
}

engine::Rigidbody* TablewareContainer::TryCapture(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    // A body with several colliders enters once per collider, and only the first entry captures
    // it. The null result also tells the hand-over listener that there is nothing new to handle.
    if (!body || body->IsKinematic() || Holds(body)) return nullptr;
    Keep(body, other->GetTransform());
    return body;
}

void TablewareContainer::PutCookedObjectsInsideTrigger(std::function<void()> onFinishCallback) {
    TriggerHandler* relay = detectObjectsTriggerHandler.Get();
    if (relay)
        relay->TriggerEnterEvent().AddListener(
            [this](TriggerHandler*, engine::Collider* other) { TryCapture(other); }, this);
    // Switched on after the listener is added, so that no entry is missed.
    SetRelayActive(relay, true);
    // The window spans two physics steps.
    engine::Rx::EveryFixedUpdate()
        .Take(2)
        .Subscribe([this, onFinishCallback = std::move(onFinishCallback)](const int64_t& tick) {
            // The ticks are 0 and 1: the first passes with the volume open, the second closes it
            // and calls back. Without a detect volume the callback still comes after the same two
            // steps.
            if (tick < 1) return;
            if (TriggerHandler* r = detectObjectsTriggerHandler.Get()) {
                r->TriggerEnterEvent().RemoveAllListeners();
                SetRelayActive(r, false);
            }
            if (onFinishCallback) onFinishCallback();
        })
        .AddTo(this);
}

void TablewareContainer::PutCookedObjectsInside(const std::vector<engine::Rigidbody*>& objects) {
    for (engine::Rigidbody* body : objects)
        if (body && !Holds(body)) Keep(body, body->GetTransform());
}

void TablewareContainer::RemoveCookedObjects() {
    state_.objects.clear();
}

void TablewareContainer::IgnoreCollisionForAllCookedObjects(bool ignore) {
    // The registry is walked by index over the count taken now.
    const std::vector<Cuttable*>& cuttables = CuttablesController::Cuttables();
    const size_t count = cuttables.size();
    // Both bounds are needed: from a count of 5, a registry that grows to 8 is walked only to 5,
    // and one that shrinks to 3 stops at 3 and is not read past its end.
    for (size_t i = 0; i < count && i < cuttables.size(); ++i) {
        Cuttable* cuttable = cuttables[i];
        // Held pieces are skipped, so this call does not change how they collide with the vessel
        // that carries them.
        if (!cuttable || Holds(cuttable->CachedRigidbody())) continue;
        engine::Collider* piece = cuttable->CachedCollider();
        if (!piece) continue;
        for (const auto& own : state_.containerColliders)
            if (own) engine::Physics::IgnoreCollision(own.Get(), piece, ignore);
    }
}

void TablewareContainer::PutObjectsFromTablewareContainer(ITablewareContainer* sender,
                                                          std::function<void()> onFinishCallback) {
    if (!sender) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    sender->SetState(TablewareContainerState::Unloading);
    SetState(TablewareContainerState::Loading);
    // Copied because the enter listener uses the colliders after this call returns, when the
    // sender's own list may have changed.
    const std::vector<engine::Ref<engine::Collider>> senderColliders = sender->ContainerColliders();
    engine::Ref<ITablewareContainer> senderRef(sender);
    engine::Ref<TriggerHandler> senderRelay(sender->DetectObjectsTriggerHandler());

    if (TriggerHandler* relay = detectObjectsTriggerHandler.Get()) {
        SetRelayActive(relay, true);
        relay->TriggerEnterEvent().AddListener(
            [this, senderColliders](TriggerHandler*, engine::Collider* other) {
                if (!TryCapture(other)) return;
                // Captured pieces pass through the old vessel.
                for (const auto& c : senderColliders)
                    if (c) engine::Physics::IgnoreCollision(c.Get(), other, true);
            },
            this);
    }

    // Whichever comes first, the last exit or the end of the unload, calls back.
    auto done = std::make_shared<bool>(false);
    // The flag is shared through a pointer because this function is copied, once into the exit
    // listener and once into the sender's unload; a plain bool would give each copy its own flag
    // and allow two callbacks.
    auto finish = [done, senderRelay, onFinishCallback = std::move(onFinishCallback)] {
        if (*done) return;
        *done = true;
        if (onFinishCallback) onFinishCallback();
        if (TriggerHandler* relay = senderRelay.Get()) relay->TriggerExitEvent().RemoveAllListeners();
    };
    if (TriggerHandler* relay = senderRelay.Get()) {
        SetRelayActive(relay, true);
        relay->TriggerExitEvent().AddListener(
            [this, senderRef, finish](TriggerHandler*, engine::Collider* other) {
                ITablewareContainer* from = senderRef.Get();
                engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
                if (!from || !body || body->IsKinematic()) return;
                // This is the sender's own list, so erasing here is what makes it let go of the
                // piece. If it holds three and one is destroyed on the way, the first exit leaves
                // 3 - 1 - 1 = 1 and the second empties the list and finishes.
                auto& held = from->CookedObjects();
                auto it =
                    std::find_if(held.begin(), held.end(), [body](const auto& b) { return b.Get() == body; });
                if (it == held.end()) return;
                held.erase(it);
                // A piece destroyed on the way can never leave.
                DropDeadBodies(held);
                if (held.empty()) finish();
                // A piece can leave the sender before it enters this container. It then goes under
                // the level, so that it no longer follows the old vessel, until Keep gives it a
                // new parent; a piece captured already keeps the parent it has.
                if (!Holds(body)) {
                    ILevel* level = state_.cachedLevel.Get();
                    other->GetTransform()->SetParent(level ? level->LevelTransform() : nullptr, true);
                }
            },
            this);
    }
    // Comes last because a sender may call back inside this call, as PopcornBox does, and because
    // the listeners must be in place before the first piece moves.
    sender->UnloadCookedObjects(this, finish);
}

// Hides the pieces through their common parent; the list of held bodies is not changed.
void TablewareContainer::Consume() {
    if (engine::Transform* parent = objectParentTransform.Get())
        CommonUtility::SetObjectActive(parent->GetGameObject(), false);
    if (ILevel* level = state_.cachedLevel.Get()) level->DestroyIngredientsOptimizer();
}

void TablewareContainer::SetParent(engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
}

void TablewareContainer::AttachTray() {
    if (kitchen::Tray* tray = state_.tray.Get()) tray->GetTransform()->SetParent(GetTransform(), true);
}

void TablewareContainer::DetachTray() {
    // The tray becomes a sibling of the vessel, so it stops following the vessel but still follows
    // whatever carries both.
    if (kitchen::Tray* tray = state_.tray.Get())
        tray->GetTransform()->SetParent(GetTransform()->GetParent(), true);
}

}  // namespace kitchen
