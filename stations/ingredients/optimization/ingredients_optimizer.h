#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "stations/ingredients/optimization/ingredients_baker.h"

namespace kitchen {

class Cuttable;

// Draws the pieces of each ingredient type as one combined mesh. A type gets
// its baker when its first piece leaves the live-ingredient registry (the
// first cut); from then on Optimize merges all its live pieces. Pieces that
// leave the registry, or are queued by RemoveIngredient, leave the combined
// mesh (the queue at the end of the frame).
class IngredientsOptimizer : public engine::Component {
public:
    engine::Ref<IngredientsBaker> ingredientsBakerTemplate;

    // Merges every live piece of each type that has a baker.
    void Optimize();
    // Queues the piece to leave its type's combined mesh at the end of the frame.
    void RemoveIngredient(Cuttable* piece);
    // The combined renderer of the type; false while the type has no baker
    // or the baker has not built yet.
    bool TryGetRenderer(IngredientType type, engine::Renderer*& renderer) const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CuttablesController_OnRemove(Cuttable* piece);
    void TryCreateBaker(Cuttable* piece);
    IngredientsBaker* CreateBaker(const std::vector<engine::Material*>& materials);
    void Bake(IngredientType type, const std::vector<int64_t>& idsToRemove);

    std::map<IngredientType, engine::Ref<IngredientsBaker>> _ingredientsBakers;
    std::map<IngredientType, std::vector<int64_t>> _destroyedIngredients;
    std::map<IngredientType, std::vector<int64_t>> _ingredientsToRemove;
    engine::ListenerId onRemoveListener;
};

}  // namespace kitchen
