/*
 * Runs a suction tool in two layers: StartInteract and StopInteract decide whether finger input is
 * accepted, and Activate and Deactivate switch the suction on press and release. While it is
 * active, trigger events add matching beads to the held list or drop them from it, and Update
 * pulls the held ones towards the nozzle. Holding a bead means three things that change together:
 * its place in the list, its parent and its InUse flag. The coroutines at the end move the bottle
 * itself and do not depend on the suction state.
 */
#include "stations/serving/bead_sort/bead_sort_bottle.h"

#include <algorithm>
#include <cmath>

#include "core/settings/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "foundation/utilities/common_utility.h"
#include "stations/serving/bead_sort/bead_sort_object.h"

namespace kitchen {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

int BeadSortBottle::TintColor() {
    static const int id = engine::Shader::PropertyToID("_TintColor");
    return id;
}

// The bottle wakes switched off: the mover and the outside collider wait for StartInteract, and
// the suction trigger waits for Activate. The state stays None until the first press, which
// differs from Inactive in that a Deactivate called now would still run in full.
void BeadSortBottle::Awake() {
    _state.SetValue(ActivatableState::None);
    _mover = GetComponent<kitchen::Mover>();
    if (kitchen::Mover* mover = _mover.Get()) {
        mover->SetMover(GameSettings::Instance()->doughBagMoveType);
        mover->SetEnable(false);
    }
    _materialPropertyBlock = engine::MaterialPropertyBlock();
    SetActive(outsideCollider.Get(), false);
    if (TriggerHandler* suction = triggerHandler.Get()) SetActive(suction->GetGameObject(), false);
}

void BeadSortBottle::OnDestroy() {
    RemoveTriggerListeners();
    activeObjectEvent.RemoveAllListeners();
}

// This clears the events entirely, so listeners that other code added to these two triggers go as
// well.
void BeadSortBottle::RemoveTriggerListeners() {
    for (TriggerHandler* handler : {triggerHandler.Get(), insideTriggerHandler.Get()})
        if (handler) {
            handler->TriggerEnterEvent().RemoveAllListeners();
            handler->TriggerExitEvent().RemoveAllListeners();
        }
}

std::vector<engine::Rigidbody*> BeadSortBottle::HeldObjects() const {
    std::vector<engine::Rigidbody*> out;
    // Bodies destroyed while held stay in the list as empty references, so they are filtered out
    // here.
    for (const auto& body : _objects)
        if (body) out.push_back(body.Get());
    return out;
}

// A null colour changes the id alone: the stored colour and the tint stay as they were and no
// event is raised. Beads already held are not checked against the new id, which matters for the
// next bead that enters.
void BeadSortBottle::SetActiveObjectsID(int id, const MaterialProperties* color) {
    if (color) _currentColor = *color;
    _activeObjectsID = id;
    if (!color) return;
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) {
        // The renderer's present block is read first, so that writing it back changes the tint and
        // keeps its other overrides.
        renderer->GetPropertyBlock(_materialPropertyBlock);
        _materialPropertyBlock.SetColor(TintColor(), color->tintColor);
        renderer->SetPropertyBlock(_materialPropertyBlock);
    }
    activeObjectEvent.Invoke(id, color->tintColor);
}

void BeadSortBottle::StartInteract() {
    if (_isInteracted) return;
    _isInteracted = true;
    if (kitchen::Mover* mover = _mover.Get()) mover->SetEnable(true);
    SetActive(outsideCollider.Get(), true);
}

void BeadSortBottle::StopInteract() {
    if (!_isInteracted) return;
    _isInteracted = false;
    SetActive(outsideCollider.Get(), false);
    RemoveTriggerListeners();
    if (kitchen::Mover* mover = _mover.Get()) mover->SetEnable(false);
}

void BeadSortBottle::PointerDown(const engine::Vector3& position) {
    if (!_isInteracted) return;
    Activate();
    if (kitchen::Mover* mover = _mover.Get()) mover->PointerDown(position);
}

void BeadSortBottle::Drag(const engine::Vector3& position) {
    if (!_isInteracted) return;
    if (kitchen::Mover* mover = _mover.Get()) mover->Drag(position);
}

void BeadSortBottle::PointerUp(const engine::Vector3& position) {
    if (!_isInteracted) return;
    // The beads are let go before the mover gets the last position, so they are no longer children
    // of the nozzle when that drag is handled.
    Deactivate();
    // The release reaches the mover as a last drag.
    if (kitchen::Mover* mover = _mover.Get()) mover->Drag(position);
}

void BeadSortBottle::Activate() {
    if (_state.Value() == ActivatableState::Active) return;
    _state.SetValue(ActivatableState::Active);
    TriggerHandler* suction = triggerHandler.Get();
    if (!suction) return;
    // The listeners go on before the trigger object is switched on, so an enter event raised by
    // the switch itself is not missed.
    suction->TriggerEnterEvent().AddListener([this](TriggerHandler*, engine::Collider* other) { OnEnter(other); },
                                             this);
    suction->TriggerExitEvent().AddListener([this](TriggerHandler*, engine::Collider* other) { OnExit(other); }, this);
    SetActive(suction->GetGameObject(), true);
}

// Lets go of everything held. The trigger is switched off while its listeners are still attached,
// so exits raised by that can pass through OnExit; the loop below then releases whatever is left
// in the list.
void BeadSortBottle::Deactivate() {
    if (_state.Value() == ActivatableState::Inactive) return;
    _state.SetValue(ActivatableState::Inactive);
    if (TriggerHandler* suction = triggerHandler.Get()) {
        SetActive(suction->GetGameObject(), false);
        suction->TriggerEnterEvent().RemoveAllListeners();
        suction->TriggerExitEvent().RemoveAllListeners();
    }
    for (const auto& body : _objects)
        if (auto* bead = body ? body->GetComponent<BeadSortObject>() : nullptr) {
            bead->GetTransform()->SetParent(_defaultObjectsTransform.Get(), true);
            bead->InUse().SetValue(false);
        }
    _objects.clear();
    _insideObjects.clear();
}

// Takes a bead once, even if its body enters again while held. A bead is refused when a container
// already counts it, when its id is not the bottle's, or when it reports that it cannot be used,
// so sorted beads are not sucked back out.
void BeadSortBottle::OnEnter(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    if (!body) return;
    if (std::any_of(_objects.begin(), _objects.end(), [body](const auto& b) { return b.Get() == body; })) return;
    auto* bead = other->GetComponent<BeadSortObject>();
    if (!bead || bead->InsideCurrentContainer() || bead->ID() != _activeObjectsID || !bead->CanBeUsed()) return;
    _objects.emplace_back(body);
    bead->GetTransform()->SetParent(objectsParent.Get(), true);
    bead->InUse().SetValue(true);
}

// Undoes OnEnter for a bead that slips out of reach. The id is not compared here, so a held bead
// is still released properly after the bottle's id has changed.
void BeadSortBottle::OnExit(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    if (!body) return;
    auto it = std::find_if(_objects.begin(), _objects.end(), [body](const auto& b) { return b.Get() == body; });
    auto* bead = other->GetComponent<BeadSortObject>();
    if (it == _objects.end() || !bead) return;
    _objects.erase(it);
    bead->GetTransform()->SetParent(_defaultObjectsTransform.Get(), true);
    bead->InUse().SetValue(false);
}

void BeadSortBottle::Update() {
    if (_state.Value() != ActivatableState::Active) return;
    engine::Transform* nozzle = objectsParent.Get();
    if (!nozzle) return;
    const engine::Vector3 target = nozzle->GetPosition();
    for (const auto& each : _objects) {
        engine::Rigidbody* body = each.Get();
        if (!body) continue;
        const engine::Vector3 gap = target - body->GetTransform()->GetPosition();
        const float length = engine::math::Magnitude(gap);
        // The direction has length 1, so the pull is equally strong at any distance; a bead
        // practically at the nozzle gets no push instead of a division by zero.
        const engine::Vector3 direction = length > 0.00001f ? gap / length : engine::Vector3(0.0f);
        // Acceleration mode leaves mass out, so at a suctionForce of 20 light and heavy beads gain
        // speed alike.
        body->AddForce(direction * suctionForce, engine::ForceMode::Acceleration);
    }
}

engine::Routine BeadSortBottle::TransformRoutine(engine::Ref<engine::Transform> target, std::function<void()> done) {
    engine::Transform* to = target.Get();
    // A target that no longer exists leaves the bottle where it is but still reports done, so a
    // caller waiting for the callback is not stuck.
    if (!to) {
        if (done) done();
        co_return;
    }
    const float distance = engine::math::Distance(GetTransform()->GetPosition(), to->GetPosition());
    auto move = MovePose(to->GetLocalPosition(), to->GetLocalRotation(), true, distance, std::move(done));
    co_await std::move(move);
}

engine::Routine BeadSortBottle::TransformRoutine(engine::Vector3 point, std::function<void()> done) {
    const float distance = engine::math::Distance(GetTransform()->GetPosition(), point);
    // With turn false the rotation passed here is never written, so other code may rotate the
    // bottle during the move.
    auto move = MovePose(point, GetTransform()->GetLocalRotation(), false, distance, std::move(done));
    co_await std::move(move);
}

engine::Routine BeadSortBottle::MovePose(engine::Vector3 endPosition, engine::Quaternion endRotation, bool turn,
                                         float distance, std::function<void()> done) {
    engine::Transform* t = GetTransform();
    const engine::Vector3 startPosition = t->GetLocalPosition();
    const engine::Quaternion startRotation = t->GetLocalRotation();
    // Without a speed the bottle lands at once.
    const float velocity = transformSettings.velocity;
    // A distance of 3 at a velocity of 1.5 takes 2 seconds; after 1 second the curve is read at
    // 0.5.
    const float duration = velocity > 0.0f ? distance / velocity : 0.0f;
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        if (timer < duration) {
            // The clamp keeps a curve that leaves the range 0 to 1 from carrying the bottle past
            // either end.
            const float a = std::clamp(transformSettings.curve.Evaluate(timer / duration), 0.0f, 1.0f);
            t->SetLocalPosition(startPosition + (endPosition - startPosition) * a);
            if (turn) t->SetLocalRotation(engine::math::Lerp(startRotation, endRotation, a));
            co_await engine::NextFrame{};
            continue;
        }
        // The end pose is written exactly, whatever the curve gives at its end, and before done
        // runs, so the callback finds the bottle in place.
        t->SetLocalPosition(endPosition);
        if (turn) t->SetLocalRotation(endRotation);
        if (done) done();
        co_return;
    }
}

void BeadSortBottle::MoveTo(engine::Transform* target, std::function<void()> done) {
    // Held as a reference, a target destroyed before the routine reads it shows up there as null.
    StartCoroutine(TransformRoutine(engine::Ref<engine::Transform>(target), std::move(done)));
}

void BeadSortBottle::MoveTo(const engine::Vector3& point, std::function<void()> done) {
    StartCoroutine(TransformRoutine(point, std::move(done)));
}

}  // namespace kitchen
