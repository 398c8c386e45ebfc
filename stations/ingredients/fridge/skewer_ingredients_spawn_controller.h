#pragma once

#include "stations/ingredients/fridge/base_ingredients_spawn_controller.h"
#include "stations/serving/skewer.h"

namespace kitchen {

// Sends ingredients onto the skewer of the next stage; the skewer's fill is
// the mass factor, and a full skewer stops spawning.
class SkewerIngredientsSpawnController : public BaseIngredientsSpawnController {
public:
    void Initialize(IFridge* fridge, Skewer* skewer, engine::Transform* ingredientsParent);

    void StartIngredientSpawnAnimation(Cuttable* ingredient, const engine::Vector3& targetRotation) override;

protected:
    engine::Routine ReturnIngredientRoutine(engine::Ref<Cuttable> ingredient,
                                            engine::Ref<BaseFridgeContainer> owner) override;

private:
    engine::Routine Flight(engine::Ref<Cuttable> ingredient, const IngredientSpawnAnimation* animation);

    engine::Ref<Skewer> _skewer;
    engine::DisposableSlot _fill;
};

}  // namespace kitchen
