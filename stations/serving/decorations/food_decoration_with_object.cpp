/*
 * Creates a topping under the tool, then flies it to the dish on request and leaves it attached
 * there. The landing callback marks the tool used, raises both progress events and finally reports
 * the finish. Without a landing point or an object, only the finish is reported.
 */
#include "stations/serving/decorations/food_decoration_with_object.h"

#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void FoodDecorationWithObject::Awake() {
    BaseDecoration::Awake();
    if (const FoodDecorationObject* original = decorationObjectTemplate.Get())
        foodDecorationObject_ = engine::Instantiate(original, GetTransform(), false);
}

IObjectDecorable* FoodDecorationWithObject::FindDecorable(ITablewareContainer* container) {
    if (!container) return nullptr;
    if (auto* decorable = dynamic_cast<IObjectDecorable*>(container)) return decorable;
    auto* component = dynamic_cast<engine::Component*>(container);
    return component ? component->GetComponentInChildren<IObjectDecorable>() : nullptr;
}

void FoodDecorationWithObject::StartDecoration(std::function<void()> onFinish) {
    LevelStage* stage = CachedLevelStage();
    IObjectDecorable* target = FindDecorable(stage ? stage->TablewareContainer() : nullptr);
    engine::Transform* landing = target ? target->DecorationObjectTransform() : nullptr;
    FoodDecorationObject* object = foodDecorationObject_.Get();
    if (!landing || !object) {
        if (onFinish) onFinish();
        return;
    }

    // The timer holds a Ref, not the raw pointer, since the topping may be gone when the delay
    // ends.
    engine::Ref<FoodDecorationObject> objectRef(object);
    engine::Rx::Timer(decorationFeedbackDelay)
        .Subscribe([objectRef] {
            if (FoodDecorationObject* o = objectRef.Get()) o->PlayDecorationFeedback();
        })
        .AddTo(this);

    engine::Transform* t = object->GetTransform();
    // Leaves the plate slot but keeps the world pose, so the flight begins where the topping is
    // seen lying.
    t->SetParent(GetTransform(), true);
    FlightPose end;
    end.position = landing->GetPosition() + object->TargetPositionOffset();
    end.rotation = engine::math::Euler(object->TargetRotation());
    end.scale = object->TargetScale();
    engine::Ref<engine::Transform> landingRef(landing);
    engine::Ref<engine::Transform> objectTransform(t);
    engine::Ref<FoodDecorationWithObject> self(this);
    StartCoroutine(Fly(objectTransform, flyAnimation, end, [self, objectTransform, landingRef, onFinish] {
        engine::Transform* ot = objectTransform.Get();
        engine::Transform* lt = landingRef.Get();
        // Attached only after landing, again keeping the world pose, so the topping then moves
        // with the dish.
        if (ot && lt) ot->SetParent(lt, true);
        if (FoodDecorationWithObject* d = self.Get()) {
            // Set before the events, so their listeners already see the decoration as used.
            d->SetIsUsed(true);
            d->RaiseOnce(d->OnMinProgressReached());
            d->RaiseOnce(d->OnMaxProgressReached());
        }
        // Sits outside the check on the tool, so the caller is told even if the tool is gone by
        // then.
        if (onFinish) onFinish();
    }));
}

}  // namespace kitchen
