/*
 * Sorts pieces by ingredient type and passes them to one baker per type. A removal announced by
 * CuttablesController creates the type's baker if needed and takes the piece out at once, while
 * RemoveIngredient only queues an id for LateUpdate. Optimize goes the other way and feeds the
 * live pieces into the bakers.
 */
#include "stations/ingredients/optimization/ingredients_optimizer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void IngredientsOptimizer::Awake() {
    // The event belongs to the controller class and the lambda captures this, so OnDestroy has to
    // take the listener off again by the stored id.
    onRemoveListener =
        CuttablesController::OnRemove().Add([this](Cuttable* piece) { CuttablesController_OnRemove(piece); }, this);
}

void IngredientsOptimizer::OnDestroy() { CuttablesController::OnRemove().Remove(onRemoveListener); }

void IngredientsOptimizer::CuttablesController_OnRemove(Cuttable* piece) {
    if (!piece) return;
    const IngredientType type = piece->IngredientType();
    // The key is what matters here: Optimize walks this map, so a type is merged only after one of
    // its pieces has been removed.
    _destroyedIngredients.try_emplace(type);
    TryCreateBaker(piece);
    if (IngredientsBaker* baker = _ingredientsBakers[type].Get()) baker->Bake(std::vector<int64_t>{piece->GetGameObject()->GetInstanceID()});
}

// The materials of the piece that triggers the creation serve the whole type. If no baker could be
// made, the slot stays null and the type's next removal tries again.
void IngredientsOptimizer::TryCreateBaker(Cuttable* piece) {
    auto& slot = _ingredientsBakers[piece->IngredientType()];
    if (slot) return;
    std::vector<engine::Material*> materials;
    if (auto* renderer = piece->MeshRenderer()) materials = renderer->GetSharedMaterials();
    slot = CreateBaker(materials);
}

IngredientsBaker* IngredientsOptimizer::CreateBaker(const std::vector<engine::Material*>& materials) {
    IngredientsBaker* templateBaker = ingredientsBakerTemplate.Get();
    if (!templateBaker) return nullptr;
    engine::GameObject* go = engine::Instantiate(templateBaker->GetGameObject(), GetTransform());
    auto* baker = go->GetComponent<IngredientsBaker>();
    if (baker) baker->Initialize(materials);
    return baker;
}

void IngredientsOptimizer::Optimize() {
    for (auto& [type, ids] : _destroyedIngredients) {
        Bake(type, ids);
        // Empties the list but keeps the key, without which the type would drop out of later
        // merges.
        ids.clear();
    }
}

void IngredientsOptimizer::Bake(IngredientType type, const std::vector<int64_t>& idsToRemove) {
    const auto found = _ingredientsBakers.find(type);
    if (found == _ingredientsBakers.end() || !found->second) return;
    std::vector<engine::GameObject*> objects;
    // Passes all live pieces of the type, including those already combined; the baker filters them
    // out.
    for (Cuttable* piece : CuttablesController::Cuttables())
        if (piece->IngredientType() == type) objects.push_back(piece->GetGameObject());
    found->second->Bake(objects, idsToRemove);
}

void IngredientsOptimizer::RemoveIngredient(Cuttable* piece) {
    // Stores the id instead of the pointer, so the piece may be gone by the time the queue is
    // handled.
    if (piece) _ingredientsToRemove[piece->IngredientType()].push_back(piece->GetGameObject()->GetInstanceID());
}

void IngredientsOptimizer::LateUpdate() {
    if (_ingredientsToRemove.empty()) return;
    for (auto& [type, ids] : _ingredientsToRemove) {
        const auto baker = _ingredientsBakers.find(type);
        if (baker != _ingredientsBakers.end() && baker->second) baker->second->Bake(ids);
        // Ids of a type without a baker are dropped too. The keys remain, so later frames still
        // loop here, but Bake returns at once on an empty list.
        ids.clear();
    }
}

bool IngredientsOptimizer::TryGetRenderer(IngredientType type, engine::Renderer*& renderer) const {
    // Cleared first, so the caller gets null on each false return.
    renderer = nullptr;
    const auto found = _ingredientsBakers.find(type);
    if (found == _ingredientsBakers.end() || !found->second) return false;
    renderer = found->second->Renderer();
    return renderer != nullptr;
}

}  // namespace kitchen
