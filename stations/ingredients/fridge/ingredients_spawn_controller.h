#pragma once

#include "engine/reactive/disposable.h"
#include "stations/ingredients/fridge/base_ingredients_spawn_controller.h"
#include "stations/ingredients/fridge/special_fridge_container.h"
#include "stations/ingredients/scales/kitchen_scales_container.h"

namespace kitchen {

// Sends ingredients onto the kitchen scales of the next stage. The full
// amount is the required count plus the free ingredients of a bought
// special compartment; once it is sent, spawning stops.
class IngredientsSpawnController : public BaseIngredientsSpawnController {
public:
    engine::ReactiveProperty<int>& FreeIngredientsCount() { return *_counts.free; }
    // Sent and not returned.
    engine::ReactiveProperty<int>& CurrentIngredientsCount() { return *_counts.current; }
    int RequiredIngredientsCount() const { return _requiredIngredientsCount; }
    int SpawningIngredientsCount() const { return _spawningIngredientsCount; }

    void Initialize(IFridge* fridge, KitchenScalesContainer* scales, engine::Transform* ingredientsParent,
                    int requiredCount);
    void SetKitchenScales(KitchenScalesContainer* scales) { _kitchenScalesContainer = scales; }
    // Also answers purchases of special compartments.
    void StartInteraction() override;
    void StopInteraction() override;

    // clamp01(current / (required + free)); 0 while that sum is 0.
    void UpdateMassFactor();

    void StartIngredientSpawnAnimation(Cuttable* ingredient, const engine::Vector3& targetRotation) override;

protected:
    void Awake() override;
    engine::Routine ReturnIngredientRoutine(engine::Ref<Cuttable> ingredient,
                                            engine::Ref<BaseFridgeContainer> owner) override;

private:
    engine::Routine Flight(engine::Ref<Cuttable> ingredient, engine::Vector3 target, engine::Quaternion targetRotation,
                           const IngredientSpawnAnimation* animation);
    void SpecialFridgeContainer_OnPurchase(SpecialFridgeContainer* container);
    engine::Vector3 GetBezierVelocity(const engine::Vector3& p2, const engine::Vector3& p3) const;

    engine::Ref<KitchenScalesContainer> _kitchenScalesContainer;
    int _spawningIngredientsCount = 0;
    int _requiredIngredientsCount = 0;
    struct Counts {
        std::shared_ptr<engine::ReactiveProperty<int>> free = std::make_shared<engine::ReactiveProperty<int>>(0);
        std::shared_ptr<engine::ReactiveProperty<int>> current = std::make_shared<engine::ReactiveProperty<int>>(0);
        engine::ListenerId purchase{};
        bool listening = false;
        Counts() = default;
        Counts(const Counts&) : Counts() {}
        Counts& operator=(const Counts&) { return *this; }
    } _counts;
};

}  // namespace kitchen
