/*
 * Sends ingredients from the fridge onto a skewer, whose fill progress serves as the mass factor.
 * A spawn starts Flight, which parents the piece to the skewer, flies it to the tip and then
 * threads it. The new fill comes back through the subscription made in Initialize, and a full
 * skewer stops further spawning.
 */
#include "stations/ingredients/fridge/skewer_ingredients_spawn_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/curves/bezier.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void SkewerIngredientsSpawnController::Initialize(IFridge* fridge, Skewer* skewer,
                                                  engine::Transform* ingredientsParent) {
    BaseIngredientsSpawnController::Initialize(fridge, ingredientsParent);
    _skewer = skewer;
    if (!skewer) return;
    _fill.Set(skewer->FillProgress().Subscribe([this](float value) {
        MassFactor().SetValue(value);
        if (value < 1.0f) return;
        onTargetMassReached.Invoke();
        // The listeners are dropped after the first full skewer, so a fill that falls and reaches
        // 1 again reports nothing to them.
        onTargetMassReached.RemoveAllListeners();
        CanSpawnIngredients().SetValue(false);
    }));
}

void SkewerIngredientsSpawnController::StartIngredientSpawnAnimation(Cuttable* ingredient,
                                                                     const engine::Vector3& /*targetRotation*/) {
    // The rotation passed in is ignored; Flight draws one from the ingredient's own skewer range.
    StartCoroutine(Flight(ingredient, DrawSpawnAnimation()));
    CallOnIngredientStartSpawn();
}

engine::Routine SkewerIngredientsSpawnController::Flight(engine::Ref<Cuttable> ingredient,
                                                         const IngredientSpawnAnimation* animation) {
    Skewer* skewer = _skewer.Get();
    Cuttable* c = ingredient.Get();
    if (!skewer || !c) co_return;
    engine::Transform* t = c->GetTransform();
    // The skewer's parent of threaded pieces, or the skewer itself without one.
    engine::Transform* parent = skewer->ObjectParentTransform() ? skewer->ObjectParentTransform() : skewer->GetTransform();
    if (parent) t->SetParent(parent, true);
    c->SetIsPhysical(false);
    if (engine::Collider* collider = c->CachedCollider()) collider->SetEnabled(false);
    CuttablesController::Register(c);
    const engine::Quaternion targetRotation(glm::radians(c->SkewerTargetRotation().Random()));
    const engine::Vector3 targetScale = c->SkewerTargetScale().Random();
    engine::Transform* tip = skewer->TipTransform();
    engine::Vector3 target = t->GetPosition();
    if (tip) {
        // The offset is added in the space of the tip's parent and then turned into a world point,
        // so it follows the skewer's placement. Without a tip the target stays where the piece is.
        const engine::Vector3 local = tip->GetLocalPosition() + c->SkewerTargetOffset().Random();
        target = tip->GetParent() ? tip->GetParent()->TransformPoint(local) : local;
    }
    const std::shared_ptr<FlightPath> path = PrepareFlight(c, target, targetRotation, targetScale, animation);
    co_await Fly(ingredient, path);
    c = ingredient.Get();
    if (!c) co_return;
    t = c->GetTransform();
    // Sets the final pose exactly; rotation and scale are local to the parent given above, while
    // the position is in world space.
    t->SetPosition(target);
    t->SetLocalRotation(targetRotation);
    t->SetLocalScale(targetScale);
    if (engine::Collider* collider = c->CachedCollider()) collider->SetEnabled(true);
    AddSpawned(c);
    // Several pieces can be in the air together, so the skewer may have filled up since this one
    // set off; it then goes back to the fridge instead of being threaded.
    if (MassFactor().Value() < 1.0f) {
        if (Skewer* s = _skewer.Get()) s->AddIngredient(c, nullptr);
    } else {
        TryReturnIngredientToFridge(c);
    }
}

engine::Routine SkewerIngredientsSpawnController::ReturnIngredientRoutine(engine::Ref<Cuttable> ingredient,
                                                                          engine::Ref<BaseFridgeContainer> owner) {
    Cuttable* c = ingredient.Get();
    if (!c) co_return;
    c->SetIsPhysical(false);
    CuttablesController::Unregister(c);
    if (Skewer* s = _skewer.Get()) s->RemoveIngredient(c);
    RemoveSpawned(c);
    co_await ShrinkAndReturn(ingredient, owner);
}

}  // namespace kitchen
