#pragma once

#include <utility>
#include <memory>
#include <vector>

#include "core/recipes/i_recipe.h"
#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/math.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/scales/ingredient_emotion.h"

namespace kitchen {

// Raised with the type, how it fits the order, and whether it came in
// (true) or its last piece left (false).
using IngredientEvent = engine::Event<IngredientType, IngredientEmotion, bool>;

// The scales the fridge fills: picks where each flying ingredient lands and
// reports per ingredient type when its first piece comes in and when its
// last piece leaves.
class KitchenScalesContainer : public engine::Component {
public:
    ::kitchen::IngredientEvent ingredientEvent;
    // The landing area: its centre is an offset from this object's position.
    engine::Bounds ingredientsTargetAreaBounds;

    ::kitchen::IngredientEvent& IngredientEvent() { return ingredientEvent; }

    void SetRecipe(std::shared_ptr<IRecipe> recipe, TriggerHandler* detectObjectsTriggerHandler);
    // Switches the relay on and listens to what enters and leaves it.
    void StartInteract();
    // Drops every listener of the ingredient event and of the relay, and
    // switches the relay off.
    void StopInteract();

    // Where the ingredient's box centre should land: a random point of the
    // area, kept inside it when the ingredient fits.
    engine::Vector3 GetIngredientTargetPosition(Cuttable* ingredient) const;
    // A random offset along one axis: within [e - A, A - e] when the
    // ingredient fits (e < A), else within [-A, A].
    static float CalculateAreaAxisValue(float areaExtent, float ingredientExtent);
    // The types with at least one piece inside, in the order they first came.
    std::vector<IngredientType> GetIngredientTypes() const;

private:
    void OnEnter(TriggerHandler* handler, engine::Collider* other);
    void OnExit(TriggerHandler* handler, engine::Collider* other);
    IngredientEmotion EmotionOf(IngredientType type) const;
    std::vector<engine::Ref<Cuttable>>& PiecesOf(IngredientType type);

    std::shared_ptr<IRecipe> _cachedRecipe;
    engine::Ref<TriggerHandler> _cachedDetectObjectsTriggerHandler;
    // Per type, in the order the types first came.
    std::vector<std::pair<IngredientType, std::vector<engine::Ref<Cuttable>>>> _cuttablesMap;
    std::vector<engine::Ref<engine::Rigidbody>> _objects;
};

}  // namespace kitchen
