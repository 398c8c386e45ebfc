/*
 * Fits the iron with a drawn set of forms and a waffle, moves its lid, and hands the baked waffle
 * to another container. Initialize creates the waffle unseen, PrepareWaffle reveals it, and
 * UnloadCookedObjects flies it out and attaches it to the receiver. RemoveDough flattens the grid
 * surface over time, run as a coroutine of the stage. Lid moves and the hand-over report their end
 * through callbacks, which are also called when there is nothing to animate or move.
 */
#include "stations/cooking/waffle_maker/wafflemaker.h"

#include <utility>

#include "core/level/level_stage.h"
#include "core/motion/timed_move.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/utilities/common_utility.h"
#include "stations/cooking/arc_lift.h"

namespace kitchen {

void Wafflemaker::Awake() {
    TablewareContainer::Awake();
    SetState(TablewareContainerState::Free);
    if (MTweens::MTweenAnimation* prepare = showPrepareCloseAnimation.Get()) prepare->SetBeginState();
}

void Wafflemaker::Initialize() {
    // With no infos the iron stays without forms or waffle; UnloadCookedObjects copes with that.
    if (waffleInfos.empty()) return;
    // One draw supplies both forms and the waffle, so the three belong to the same entry.
    const WaffleInfo info = ArrayExtention::RandomObject(waffleInfos);
    if (engine::GameObject* bottom = info.bottomFormTemplate.Get())
        engine::Instantiate(bottom, bottomFormParent.Get(), false);
    if (engine::GameObject* top = info.topFormTemplate.Get()) engine::Instantiate(top, topFormParent.Get(), false);
    if (const kitchen::Waffle* original = info.waffleTemplate.Get()) {
        kitchen::Waffle* made = engine::Instantiate(original, waffleParent.Get(), false);
        waffle = made;
        // The waffle exists from the start but is not drawn until PrepareWaffle turns its renderer
        // on.
        if (engine::MeshRenderer* look = made ? made->MeshRenderer() : nullptr) look->SetEnabled(false);
    }
}

void Wafflemaker::PlayLid(MTweens::MTweenAnimation* animation, bool immediately, std::function<void()> onFinish) {
    if (!animation) {
        // A missing animation counts as finished, so a sequence waiting on the lid still goes on.
        // Here and in the immediate case the callback runs before PlayLid returns, so callers must
        // have their state ready before the call.
        if (onFinish) onFinish();
        return;
    }
    if (immediately) {
        animation->SetEndState();
        if (onFinish) onFinish();
        return;
    }
    // The listener keeps a Ref and asks it again when it fires, instead of trusting a pointer
    // taken now.
    engine::Ref<MTweens::MTweenAnimation> ref(animation);
    animation->OnSetEndState().AddListener([ref, onFinish = std::move(onFinish)] {
        if (MTweens::MTweenAnimation* a = ref.Get()) a->OnSetEndState().RemoveAllListeners();
        if (onFinish) onFinish();
    });
    animation->PlayForwardFromStart();
}

void Wafflemaker::Open(bool immediately, std::function<void()> onFinish) {
    PlayLid(openAnimation.Get(), immediately, std::move(onFinish));
}

void Wafflemaker::Close(bool immediately, std::function<void()> onFinish) {
    PlayLid(closeAnimation.Get(), immediately, std::move(onFinish));
}

void Wafflemaker::StartInteract() {
    if (engine::Camera* camera = _renderTextureCamera.Get()) camera->SetEnabled(true);
}

void Wafflemaker::StopInteract() {
    if (engine::Camera* camera = _renderTextureCamera.Get()) camera->SetEnabled(false);
}

void Wafflemaker::PrepareWaffle() {
    if (kitchen::Waffle* w = waffle.Get())
        if (engine::MeshRenderer* look = w->MeshRenderer()) look->SetEnabled(true);
    if (engine::ParticleSystem* smash = smashEffect.Get()) smash->Play();
}

void Wafflemaker::RemoveDough(LevelStage* stage) {
    GridGenerator* grid = _gridGenerator.Get();
    if (!stage || !grid) return;
    engine::Ref<engine::Transform> surface(grid->GetTransform());
    const engine::Vector3 from = grid->GetTransform()->GetLocalScale();
    // Only the height shrinks: a surface scaled (2, 1, 2) is at (2, 0.5, 2) halfway and flat at
    // the end.
    const engine::Vector3 to(from.x, 0.0f, from.z);
    stage->StartCoroutine(TimedMove(
        doughRemoveDuration,
        [surface, from, to](float f) {
            if (engine::Transform* t = surface.Get()) t->SetLocalScale(from + (to - from) * engine::math::Clamp01(f));
        },
        [surface] {
            // Once flat, the surface is switched off; its scale stays at zero height, so showing
            // it again also needs the scale restored.
            if (engine::Transform* t = surface.Get()) t->GetGameObject()->SetActive(false);
        }));
}

void Wafflemaker::UnloadCookedObjects(ITablewareContainer* receiver, std::function<void()> onFinishCallback) {
    // The surface is hidden at once, even if RemoveDough is still shrinking it.
    if (GridGenerator* grid = _gridGenerator.Get()) CommonUtility::SetObjectActive(grid->GetGameObject(), false);
    kitchen::Waffle* w = waffle.Get();
    if (!w || !receiver) {
        if (!w) engine::Log::Error("Wafflemaker: no waffle to hand over; the hand-over completes without one");
        // The callback runs here too, so the caller's sequence does not stall when the waffle or
        // the receiver is missing.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    engine::Transform* unload = receiver->UnloadContainerTransform();
    // Both ends of the arc are read once, before the flight, so a receiver that moves meanwhile is
    // not followed. Without an unload transform the arc aims at the receiver's own position.
    const ArcLift arc(w->GetTransform()->GetPosition(), unload ? unload->GetPosition() : receiver->Position(),
                      moveOutPieHeight);
    engine::Ref<kitchen::Waffle> waffleRef(w);
    // The receiver is kept as a component so that the landing can find out whether it still
    // exists.
    engine::Ref<engine::Component> receiverRef(dynamic_cast<engine::Component*>(receiver));
    StartArcLift(*this, w->GetTransform(), arc, moveOutPieDuration,
                 [waffleRef, receiverRef, done = std::move(onFinishCallback)] {
                     kitchen::Waffle* arrived = waffleRef.Get();
                     auto* to = dynamic_cast<TablewareContainer*>(receiverRef.Get());
                     // Passing true keeps the world pose, so the waffle stays where the arc left
                     // it instead of jumping to the new parent's origin. If either side is gone by
                     // now this is skipped, and the callback below is still called.
                     if (arrived && to) arrived->GetTransform()->SetParent(to->ObjectParentTransform(), true);
                     // It lay still in the iron; now it drops onto the receiver.
                     if (engine::Rigidbody* body = arrived ? arrived->CachedRigidbody() : nullptr)
                         body->SetIsKinematic(false);
                     if (done) done();
                 });
}

}  // namespace kitchen
