/*
 * Lends out a compartment's ingredients and puts them back where they were. Awake records each
 * one's parent and local pose, and the availability flag in that record then decides whether it
 * can be taken. Taking clears the flag and moves the object to the new parent; returning sets the
 * flag and restores the recorded pose.
 */
#include "stations/ingredients/fridge/base_fridge_container.h"

#include "engine/util/random.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void BaseFridgeContainer::Awake() {
    _cuttableDatas.list.clear();
    for (const auto& ingredient : ingredients) {
        CuttableData data;
        data.ingredient = ingredient;
        if (Cuttable* cuttable = ingredient.Get()) {
            engine::Transform* t = cuttable->GetTransform();
            data.initialParent = t->GetParent();
            data.initialLocalTransformData = TransformData(t->GetLocalPosition(), t->GetLocalRotation(),
                                                           t->GetLocalScale());
        }
        _cuttableDatas.list.push_back(data);
    }
}

const BaseFridgeContainer::CuttableData* BaseFridgeContainer::GetCuttableData(const Cuttable* ingredient) const {
    // Without this check, null would match a record whose ingredient reference is empty.
    if (!ingredient) return nullptr;
    for (const CuttableData& data : _cuttableDatas.list)
        if (data.ingredient.Get() == ingredient) return &data;
    return nullptr;
}

BaseFridgeContainer::CuttableData* BaseFridgeContainer::GetCuttableData(const Cuttable* ingredient) {
    // Casting const away is valid here because this overload is called on a non-const object.
    return const_cast<CuttableData*>(static_cast<const BaseFridgeContainer*>(this)->GetCuttableData(ingredient));
}

bool BaseFridgeContainer::TrySpawnIngredient(engine::Transform* parent, Cuttable*& ingredient,
                                             engine::Vector3& targetRotation) {
    targetRotation = engine::Vector3(0.0f);
    ingredient = nullptr;
    // Follows the authored order, so a returned ingredient is offered again ahead of later ones.
    for (CuttableData& data : _cuttableDatas.list) {
        Cuttable* cuttable = data.ingredient.Get();
        if (!data.isAvailable || !cuttable) continue;
        ingredient = cuttable;
        CuttablesController::Register(cuttable);
        ProcessCuttableSpawn(cuttable, parent, targetRotation);
        return true;
    }
    return false;
}

void BaseFridgeContainer::ProcessCuttableSpawn(Cuttable* ingredient, engine::Transform* parent,
                                               engine::Vector3& targetRotation) {
    CuttableData* data = GetCuttableData(ingredient);
    if (!data) return;
    data->isAvailable = false;
    engine::Transform* t = ingredient->GetTransform();
    t->SetParent(parent, true);
    // Read after the parent change, so the angles are relative to the new parent.
    const engine::Vector3 base = overrideTargetRotation ? ingredientTargetRotation : t->GetLocalEulerAngles();
    // One draw for all three axes: a point on the line between the two extremes.
    const float f = engine::Random::Value();
    // The result lies within base plus or minus the offset. With base 90, offset 10 and f 0.75 it
    // is 90 - 10 + 15 = 95.
    targetRotation = base - ingredientTargetRotationOffset + 2.0f * ingredientTargetRotationOffset * f;
}

void BaseFridgeContainer::ReturnIngredient(Cuttable* ingredient) {
    CuttableData* data = GetCuttableData(ingredient);
    if (!data) return;
    data->isAvailable = true;
    CuttablesController::Unregister(ingredient);
    engine::Transform* t = ingredient->GetTransform();
    // The parent comes first, because the recorded position, rotation and scale are local to it.
    t->SetParent(data->initialParent.Get(), false);
    t->SetLocalPosition(data->initialLocalTransformData.position);
    t->SetLocalRotation(data->initialLocalTransformData.rotation);
    t->SetLocalScale(data->initialLocalTransformData.scale);
}

}  // namespace kitchen
