/*
 * Sends ingredients from the fridge to the kitchen scales and measures progress as a mass factor
 * from 0 to 1. A spawn goes through StartIngredientSpawnAnimation into the Flight coroutine, which
 * counts the ingredient, moves it along a curve and hands it to physics at the end. The sent,
 * required and free counts feed UpdateMassFactor, and a full factor with nothing left in the air
 * fires onTargetMassReached. ReturnIngredientRoutine takes an ingredient off the count again.
 */
#include "stations/ingredients/fridge/ingredients_spawn_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/util/log.h"
#include "foundation/curves/bezier.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void IngredientsSpawnController::Awake() {
    BaseIngredientsSpawnController::Awake();
    // A change of either count recomputes the factor; the required count is a plain field, so
    // Initialize has to call UpdateMassFactor itself.
    FreeIngredientsCount().Subscribe([this](int) { UpdateMassFactor(); }).AddTo(this);
    CurrentIngredientsCount().Subscribe([this](int) { UpdateMassFactor(); }).AddTo(this);
}

void IngredientsSpawnController::Initialize(IFridge* fridge, KitchenScalesContainer* scales,
                                            engine::Transform* ingredientsParent, int requiredCount) {
    BaseIngredientsSpawnController::Initialize(fridge, ingredientsParent);
    _kitchenScalesContainer = scales;
    _requiredIngredientsCount = requiredCount;
    UpdateMassFactor();
}

void IngredientsSpawnController::UpdateMassFactor() {
    // With 8 required, 2 free and 5 sent the factor is 5 / 10 = 0.5; raising the free count lowers
    // it until more is sent.
    const int total = _requiredIngredientsCount + FreeIngredientsCount().Value();
    const float factor = total > 0 ? float(CurrentIngredientsCount().Value()) / float(total) : 0.0f;
    MassFactor().SetValue(std::clamp(factor, 0.0f, 1.0f));
}

void IngredientsSpawnController::StartInteraction() {
    BaseIngredientsSpawnController::StartInteraction();
    // The flag keeps a repeated start from adding a second purchase listener, which would process
    // one purchase twice.
    if (_counts.listening) return;
    _counts.listening = true;
    _counts.purchase = SpecialFridgeContainer::OnPurchase.Add(
        [this](SpecialFridgeContainer* container) { SpecialFridgeContainer_OnPurchase(container); }, this);
}

void IngredientsSpawnController::StopInteraction() {
    BaseIngredientsSpawnController::StopInteraction();
    if (!_counts.listening) return;
    _counts.listening = false;
    SpecialFridgeContainer::OnPurchase.Remove(_counts.purchase);
}

void IngredientsSpawnController::SpecialFridgeContainer_OnPurchase(SpecialFridgeContainer* container) {
    TryProcessFridgeContainerClick(container);
}

void IngredientsSpawnController::StartIngredientSpawnAnimation(Cuttable* ingredient,
                                                               const engine::Vector3& targetRotation) {
    KitchenScalesContainer* scales = _kitchenScalesContainer.Get();
    if (!scales) {
        engine::Log::Warning("The ingredient spawner has no kitchen scales; the ingredient stays in the fridge");
        if (IFridge* fridge = CurrentFridge())
            if (BaseFridgeContainer* owner = fridge->FindIngredientContainer(ingredient)) owner->ReturnIngredient(ingredient);
        return;
    }
    if (engine::Rigidbody* body = ingredient->CachedRigidbody()) {
        body->SetDrag(objectsDrag);
        body->SetAngularDrag(objectsAngularDrag);
    }
    const IngredientSpawnAnimation* animation = DrawSpawnAnimation();
    const engine::Vector3 target = scales->GetIngredientTargetPosition(ingredient);
    const engine::Quaternion rotation(glm::radians(targetRotation));
    StartCoroutine(Flight(ingredient, target, rotation, animation));
    // Flight raises the current count before its first co_await, so this check stands after the
    // start in order to include the ingredient just sent.
    if (CurrentIngredientsCount().Value() >= _requiredIngredientsCount + FreeIngredientsCount().Value())
        CanSpawnIngredients().SetValue(false);
    CallOnIngredientStartSpawn();
}

engine::Vector3 IngredientsSpawnController::GetBezierVelocity(const engine::Vector3& p2,
                                                              const engine::Vector3& p3) const {
    // The slope of a cubic Bezier at its end is 3 * (p3 - p2): from (0, 1, 0) to the origin it
    // gives (0, -3, 0), before the controller's transform turns it.
    return GetTransform()->TransformDirection(3.0f * (p3 - p2));
}

engine::Routine IngredientsSpawnController::Flight(engine::Ref<Cuttable> ingredient, engine::Vector3 target,
                                                   engine::Quaternion targetRotation,
                                                   const IngredientSpawnAnimation* animation) {
    CurrentIngredientsCount().SetValue(CurrentIngredientsCount().Value() + 1);
    ++_spawningIngredientsCount;
    Cuttable* c = ingredient.Get();
    c->SetIsPhysical(false);
    if (engine::Collider* collider = c->CachedCollider()) collider->SetEnabled(false);
    CuttablesController::Register(c);
    const std::shared_ptr<FlightPath> flight =
        PrepareFlight(c, target, targetRotation, c->TargetLocalScale(), animation);
    co_await Fly(ingredient, flight);
    c = ingredient.Get();
    // The ingredient may have been destroyed during the flight; the in-air count still has to
    // drop, or the check at the end would never see zero.
    if (!c) {
        --_spawningIngredientsCount;
        co_return;
    }
    engine::Transform* t = c->GetTransform();
    c->SetIsPhysical(true);
    if (engine::Rigidbody* body = c->CachedRigidbody()) {
        body->SetVelocity(GetBezierVelocity(flight->p2, flight->target));
        // The turn since the previous rotation, divided by the frame time, becomes the spin: 0.1
        // radians in 0.02 seconds gives 5 radians per second. A zero frame time or a tiny angle
        // gives no spin, since the division or the axis would be undefined.
        const engine::Quaternion delta = t->GetRotation() * glm::inverse(flight->previousRotation);
        const float dt = engine::Time::DeltaTime();
        const float angle = glm::angle(delta);
        body->SetAngularVelocity(dt > 0.0f && angle > 1e-6f ? glm::axis(delta) * angle / dt : engine::Vector3(0.0f));
    }
    if (engine::Collider* collider = c->CachedCollider()) collider->SetEnabled(true);
    AddSpawned(c);
    --_spawningIngredientsCount;
    // Ingredients are counted at takeoff, so the factor can reach 1 while some still fly; the full
    // mass is reported when the last of them lands.
    if (_spawningIngredientsCount <= 0 && MassFactor().Value() >= 1.0f) onTargetMassReached.Invoke();
}

engine::Routine IngredientsSpawnController::ReturnIngredientRoutine(engine::Ref<Cuttable> ingredient,
                                                                    engine::Ref<BaseFridgeContainer> owner) {
    Cuttable* c = ingredient.Get();
    if (!c) co_return;
    c->SetIsPhysical(false);
    CuttablesController::Unregister(c);
    RemoveSpawned(c);
    CurrentIngredientsCount().SetValue(CurrentIngredientsCount().Value() - 1);
    co_await ShrinkAndReturn(ingredient, owner);
}

}  // namespace kitchen
