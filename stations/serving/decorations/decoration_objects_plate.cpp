/*
 * Arranges decoration objects in a row of slots and moves the plate in and out with a single
 * tween. Both Add methods go through Lay and differ only in the area they pass. Show plays the
 * tween forward and Hide plays it backward, and their callbacks hang on its end and begin states.
 */
#include "stations/serving/decorations/decoration_objects_plate.h"

#include "foundation/values/transform_extension.h"

namespace kitchen {

void DecorationObjectsPlate::Awake() {
    if (MTweens::MTweenAnimation* a = showAnimation.Get()) a->SetBeginState();
}

// With centre 0, extent 3 and n = 3, cells are 2 wide and the slots fall at -2, 0 and 2. A single
// object lands on the centre. n must not be zero; Lay calls this only inside its loop, where there
// is at least one object.
float DecorationObjectsPlate::SlotX(const engine::Bounds& area, size_t i, size_t n) {
    const float c = area.center.x, e = area.extents.x;
    return c - e + (2.0f * e / static_cast<float>(n)) * (static_cast<float>(i) + 0.5f);
}

void DecorationObjectsPlate::Lay(const std::vector<IDecorationPlateObject*>& objects, const engine::Bounds& area) {
    engine::Transform* parent = objectsParent.Get();
    if (!parent) parent = GetTransform();
    for (size_t i = 0; i < objects.size(); ++i) {
        // The slot is made before the object is checked, so a null entry leaves a gap and its
        // neighbours keep their places.
        engine::Transform* slot = engine::GameObject::Create("Slot", parent)->GetTransform();
        TransfromExtension::ResetTransform(slot);
        slot->SetLocalPosition(engine::Vector3(SlotX(area, i, objects.size()), area.center.y, area.center.z));
        IDecorationPlateObject* object = objects[i];
        engine::Transform* t = object ? object->Transform() : nullptr;
        if (!t) continue;
        // Parented first, because the spawn data is local and has to be applied in the slot's
        // frame.
        t->SetParent(slot, true);
        TransfromExtension::SetLocalData(t, object->SpawnTransformData());
    }
}

void DecorationObjectsPlate::AddPlateObjects(const std::vector<IDecorationPlateObject*>& objects) {
    Lay(objects, objectsAreaBounds);
}

void DecorationObjectsPlate::AddPremiumPlateObjects(const std::vector<IDecorationPlateObject*>& objects) {
    Lay(objects, premiumObjectsAreaBounds);
}

void DecorationObjectsPlate::SwitchPremiumEffect(bool isActive) {
    if (engine::GameObject* effect = premiumEffect.Get()) effect->SetActive(isActive);
}

void DecorationObjectsPlate::Show(std::function<void()> onFinish) {
    MTweens::MTweenAnimation* a = showAnimation.Get();
    // Without a tween the callback runs before Show returns, so a caller waiting on it still moves
    // on.
    if (!a) {
        if (onFinish) onFinish();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> ref(a);
    a->OnSetEndState().AddListener([ref, onFinish] {
        if (MTweens::MTweenAnimation* anim = ref.Get()) anim->OnSetEndState().RemoveAllListeners();
        if (onFinish) onFinish();
    });
    a->PlayForwardFromStart();
}

// Mirrors Show, but waits for the begin state, which is where a backward run ends.
void DecorationObjectsPlate::Hide(std::function<void()> onFinish) {
    MTweens::MTweenAnimation* a = showAnimation.Get();
    if (!a) {
        if (onFinish) onFinish();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> ref(a);
    a->OnSetBeginState().AddListener([ref, onFinish] {
        if (MTweens::MTweenAnimation* anim = ref.Get()) anim->OnSetBeginState().RemoveAllListeners();
        if (onFinish) onFinish();
    });
    a->PlayBackwardFromEnd();
}

}  // namespace kitchen
