/*
 * Turns kernels that fall into the pan into popcorn. Entering the trigger starts a timer per
 * kernel and records it in _cookingGrains; leaving disposes the timer, and its firing calls
 * CreatePopcorn. That map is the single record of what is cooking, keyed by instance id, and an
 * entry is removed before its kernel is destroyed.
 */
#include "stations/serving/popcorn/corn_frying_pan.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

bool CornFryingPan::IsCooking(const CornGrain* grain) const {
    return grain && _cookingGrains.count(grain->GetInstanceID()) != 0;
}

void CornFryingPan::OnTriggerEnter(engine::Collider* other) {
    CornGrain* grain = other ? other->GetComponent<CornGrain>() : nullptr;
    // A repeated enter event must not restart the timer of a kernel already cooking.
    if (!grain || IsCooking(grain)) return;
    // Caught: it rides with the pan from now on.
    if (engine::Transform* pieces = ObjectParentTransform()) grain->GetTransform()->SetParent(pieces, true);
    // The timer callback holds a reference instead of the raw pointer, since the kernel may be
    // destroyed before the time is up.
    engine::Ref<CornGrain> ref(grain);
    Cooking cooking;
    cooking.grain = grain;
    // Each kernel draws its own time from the range, and the subscription is tied to the pan's
    // game object.
    cooking.timer = engine::Rx::Timer(popcornCookingTime.Random())
                        .Subscribe([this, ref] {
                            if (CornGrain* g = ref.Get()) CreatePopcorn(g);
                        })
                        .AddTo(GetGameObject());
    _cookingGrains[grain->GetInstanceID()] = cooking;
}

void CornFryingPan::OnTriggerExit(engine::Collider* other) {
    CornGrain* grain = other ? other->GetComponent<CornGrain>() : nullptr;
    if (!grain) return;
    const auto it = _cookingGrains.find(grain->GetInstanceID());
    if (it == _cookingGrains.end()) return;
    it->second.timer.Dispose();
    _cookingGrains.erase(it);
}

void CornFryingPan::CreatePopcorn(CornGrain* grain) {
    // A kernel that left the pan or has already popped has no entry, so it cannot pop twice.
    const auto it = grain ? _cookingGrains.find(grain->GetInstanceID()) : _cookingGrains.end();
    if (it == _cookingGrains.end()) return;
    it->second.timer.Dispose();
    _cookingGrains.erase(it);
    engine::GameObject* popcornTemplate = ArrayExtention::RandomObject(popcornTemplates).Get();
    engine::Transform* t = grain->GetTransform();
    if (popcornTemplate) {
        // The piece takes the kernel's parent and position, so this must come before the kernel is
        // destroyed. Only a piece with a rigidbody joins the cooked objects.
        engine::GameObject* piece = engine::Instantiate(popcornTemplate, t->GetParent(), false);
        piece->GetTransform()->SetPosition(t->GetPosition());
        if (engine::Rigidbody* body = piece->GetComponent<engine::Rigidbody>()) PutCookedObjectsInside({body});
    }
    engine::Destroy(grain->GetGameObject());
    const double now = engine::Time::TimeSinceStart();
    // Kernels popping within the delay still turn into popcorn; only their feedback is skipped.
    if (engine::TimeReached(now, _lastFeedbackTime + delayBetweenPopcornCreationFeedbacks)) {
        popcornCreationFeedback.Play();
        _lastFeedbackTime = now;
    }
}

void CornFryingPan::UnloadCookedObjects(ITablewareContainer* tablewareContainer,
                                        std::function<void()> onFinishCallback) {
    if (eventTween) {
        ServingVessel::UnloadCookedObjects(tablewareContainer, std::move(onFinishCallback));
        return;
    }
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
