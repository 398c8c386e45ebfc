/*
 * Carries a pie from loose pieces to the hand-over. PreparePie opens the trigger relay for a few
 * physics steps and passes each collider it reports to Capture, which parents the piece to the
 * pie. The bake look is one tween, either played over a duration or set to a point by a fill
 * amount. UnloadCookedObjects then moves the pie transform alone, so whatever was captured travels
 * with it.
 */
#include "stations/cooking/dough/dough_container.h"

#include <utility>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/common_utility.h"
#include "stations/cooking/arc_lift.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

namespace {

void SetRelayActive(TriggerHandler* relay, bool active) {
    if (relay) CommonUtility::SetObjectActive(relay->GetGameObject(), active);
}

}  // namespace

void DoughContainer::Awake() {
    TablewareContainer::Awake();
    // The tween starts at its beginning, so the pie keeps its unbaked look until BakePie or
    // SetBakeFillAmount moves it.
    if (MTweens::MTweenAnimation* bake = bakePieAnimation.Get()) bake->SetBeginState();
    SetState(TablewareContainerState::Free);
}

void DoughContainer::StartInteract() {
    if (engine::Camera* camera = _renderTextureCamera.Get()) camera->SetEnabled(true);
}

void DoughContainer::StopInteract() {
    if (engine::Camera* camera = _renderTextureCamera.Get()) camera->SetEnabled(false);
}

void DoughContainer::BakePie(float duration) {
    MTweens::MTweenAnimation* bake = bakePieAnimation.Get();
    if (!bake) return;
    // Written as a negated test so that NaN takes this branch as well as zero and negatives; none
    // of them reaches the division below.
    if (!(duration > 0.0f)) {
        bake->SetEndState();
        return;
    }
    // The scale is the inverse of the duration: 4 gives 0.25, so the tween takes four times its
    // own length.
    bake->SetTimeScale(1.0f / duration);
    bake->PlayForwardFromStart();
}

void DoughContainer::SetBakeFillAmount(float fillAmount) {
    // The amount is a share of the tween's length: 0.5 on a 2 s tween sets it to 1 s.
    if (MTweens::MTweenAnimation* bake = bakePieAnimation.Get()) bake->SetTime(bake->Duration() * fillAmount);
}

void DoughContainer::Capture(engine::Collider* other) {
    engine::Transform* pieTransform = pie.Get();
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    // Skipping kinematic bodies also makes a repeated report of a captured piece do nothing, since
    // capturing turns its body kinematic.
    if (!pieTransform || !body || body->IsKinematic()) return;
    engine::Transform* piece = other->GetTransform();
    // The pie never takes itself or what carries it.
    if (piece == pieTransform || pieTransform->IsChildOf(piece)) return;
    body->SetIsKinematic(true);
    piece->SetParent(pieTransform, true);
}

void DoughContainer::PreparePie() {
    TriggerHandler* relay = detectObjectsTriggerHandler.Get();
    // The relay goes off first so that switching it on at step 0 is a real change that reports the
    // pieces already inside.
    SetRelayActive(relay, false);
    engine::Rx::EveryFixedUpdate()
        .Take(3)
        .Subscribe([this](const int64_t& step) {
            TriggerHandler* r = detectObjectsTriggerHandler.Get();
            if (!r) return;
            // Take(3) gives steps 0, 1 and 2: listening opens at 0, lasts through 1 and closes at
            // 2.
            if (step == 0) {
                r->TriggerEnterEvent().AddListener(
                    [this](TriggerHandler*, engine::Collider* other) { Capture(other); }, this);
                // Switching on reports what already lies inside as entering.
                SetRelayActive(r, true);
            } else if (step == 2) {
                r->TriggerEnterEvent().RemoveAllListeners();
                SetRelayActive(r, false);
            }
        })
        .AddTo(this);
}

void DoughContainer::UnloadCookedObjects(ITablewareContainer* receiver, std::function<void()> onFinishCallback) {
    engine::Transform* pieTransform = pie.Get();
    engine::Transform* unload = receiver ? receiver->UnloadContainerTransform() : nullptr;
    if (!pieTransform || !receiver) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    const ArcLift arc(pieTransform->GetPosition(), unload ? unload->GetPosition() : receiver->Position(),
                      moveOutPieHeight);
    // The lift outlasts this call, so both ends are held by Ref and looked up again on arrival.
    engine::Ref<engine::Transform> pieRef(pieTransform);
    engine::Ref<engine::Component> receiverRef(dynamic_cast<engine::Component*>(receiver));
    auto arrive = [this, pieRef, receiverRef, arc, done = std::move(onFinishCallback)] {
        engine::Transform* t = pieRef.Get();
        auto* to = dynamic_cast<ITablewareContainer*>(receiverRef.Get());
        if (t) {
            ILevel* level = engine::FindObjectOfType<ILevel>();
            // The pie leaves the pan for the level first, so it is out of the pan even if the
            // receiver has gone by now.
            t->SetParent(level ? level->LevelTransform() : nullptr, true);
            // The pieces' colliders go off before the body turns dynamic, so they take no part in
            // the pie's fall.
            for (Cuttable* piece : t->GetGameObject()->GetComponentsInChildren<Cuttable>(true))
                if (engine::Collider* c = piece->CachedCollider()) c->SetEnabled(false);
            if (to)
                if (auto* container = dynamic_cast<TablewareContainer*>(to))
                    t->SetParent(container->ObjectParentTransform(), true);
            if (auto* body = t->GetGameObject()->GetComponent<engine::Rigidbody>()) {
                // The pie rests in the pan as part of it and falls into the receiver.
                body->SetIsKinematic(false);
                // The fall carries on in the direction in which the arc ended, turned from the
                // pan's space into world space.
                body->SetVelocity(GetTransform()->TransformVector(arc.EndTangent()));
            }
        }
        if (done) done();
    };
    StartArcLift(*this, pieTransform, arc, moveOutPieDuration, std::move(arrive));
}

}  // namespace kitchen
