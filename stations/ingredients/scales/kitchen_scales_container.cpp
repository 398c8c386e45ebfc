/*
 * Tracks which pieces lie on the scales and reports when an ingredient type arrives or is gone.
 * SetRecipe has to come before StartInteract, as it supplies the trigger relay whose events drive
 * OnEnter and OnExit. Those two keep _objects, the counted bodies, in step with _cuttablesMap, the
 * pieces by type, and raise ingredientEvent. GetIngredientTargetPosition stands apart and draws
 * random places for ingredients.
 */
#include "stations/ingredients/scales/kitchen_scales_container.h"

#include <algorithm>

#include "engine/util/random.h"

namespace kitchen {

namespace {

// Goes through the attached rigidbody, so whichever collider of a piece touches the trigger leads
// to the same Cuttable.
Cuttable* CuttableOf(engine::Collider* collider, engine::Rigidbody*& body) {
    body = collider ? collider->GetAttachedRigidbody() : nullptr;
    return body ? body->GetComponent<Cuttable>() : nullptr;
}

}  // namespace

void KitchenScalesContainer::SetRecipe(std::shared_ptr<IRecipe> recipe, TriggerHandler* detectObjectsTriggerHandler) {
    _cachedRecipe = std::move(recipe);
    _cachedDetectObjectsTriggerHandler = detectObjectsTriggerHandler;
}

void KitchenScalesContainer::StartInteract() {
    TriggerHandler* relay = _cachedDetectObjectsTriggerHandler.Get();
    if (!relay) return;
    relay->GetGameObject()->SetActive(true);
    relay->TriggerEnterEvent().AddListener([this](TriggerHandler* h, engine::Collider* c) { OnEnter(h, c); }, this);
    relay->TriggerExitEvent().AddListener([this](TriggerHandler* h, engine::Collider* c) { OnExit(h, c); }, this);
}

void KitchenScalesContainer::StopInteract() {
    // Drops the listeners of every subscriber, so they must subscribe again before the next
    // StartInteract. This happens even without a relay.
    ingredientEvent.RemoveAllListeners();
    TriggerHandler* relay = _cachedDetectObjectsTriggerHandler.Get();
    if (!relay) return;
    // Taken off before the relay is deactivated, so no exit event caused by that reaches OnExit.
    // The tracked pieces stay listed.
    relay->TriggerEnterEvent().RemoveAllListeners();
    relay->TriggerExitEvent().RemoveAllListeners();
    relay->GetGameObject()->SetActive(false);
}

float KitchenScalesContainer::CalculateAreaAxisValue(float areaExtent, float ingredientExtent) {
    // Keeps the ingredient inside the area: extents 2 and 0.5 give a range of -1.5 to 1.5. One
    // that does not fit uses the full -2 to 2 and may stick out. Both branches draw exactly once,
    // so size does not shift the seeded sequence.
    if (ingredientExtent < areaExtent) return engine::Random::Range(ingredientExtent - areaExtent, areaExtent - ingredientExtent);
    return engine::Random::Range(-areaExtent, areaExtent);
}

engine::Vector3 KitchenScalesContainer::GetIngredientTargetPosition(Cuttable* ingredient) const {
    engine::Collider* collider = ingredient->CachedCollider();
    const engine::Bounds box = collider ? collider->GetBounds() : engine::Bounds{};
    // The largest half extent serves for all three axes, so a long thin piece keeps the same
    // margin in each direction.
    const float e = std::max({box.extents.x, box.extents.y, box.extents.z});
    const engine::Vector3& area = ingredientsTargetAreaBounds.extents;
    // x, then y, then z: the order of the draws is part of the seeded set-up.
    const float x = CalculateAreaAxisValue(area.x, e);
    const float y = CalculateAreaAxisValue(area.y, e);
    const float z = CalculateAreaAxisValue(area.z, e);
    // The drawn point is meant for the centre of the bounds; the last term turns it into a
    // transform position. A pivot 0.3 below that centre gives a target 0.3 below the point.
    return GetTransform()->GetPosition() + ingredientsTargetAreaBounds.center + engine::Vector3(x, y, z) +
           (ingredient->GetTransform()->GetPosition() - box.center);
}

std::vector<IngredientType> KitchenScalesContainer::GetIngredientTypes() const {
    std::vector<IngredientType> out;
    // Types whose pieces have all left keep an empty entry, which is skipped. The order is that in
    // which types first appeared.
    for (const auto& [type, pieces] : _cuttablesMap)
        if (!pieces.empty()) out.push_back(type);
    return out;
}

std::vector<engine::Ref<Cuttable>>& KitchenScalesContainer::PiecesOf(IngredientType type) {
    for (auto& [listed, pieces] : _cuttablesMap)
        if (listed == type) return pieces;
    return _cuttablesMap.emplace_back(type, std::vector<engine::Ref<Cuttable>>{}).second;
}

IngredientEmotion KitchenScalesContainer::EmotionOf(IngredientType type) const {
    // A missing recipe and a type the recipe does not list both count as NoMatter; the first
    // matching entry decides.
    if (!_cachedRecipe) return IngredientEmotion::NoMatter;
    for (const RecipeIngredientInfo& info : _cachedRecipe->IngredientInfos())
        if (info.type == type) return info.isCorrect ? IngredientEmotion::Good : IngredientEmotion::Bad;
    return IngredientEmotion::NoMatter;
}

void KitchenScalesContainer::OnEnter(TriggerHandler*, engine::Collider* other) {
    engine::Rigidbody* body = nullptr;
    Cuttable* piece = CuttableOf(other, body);
    if (!piece) return;
    // A body with several colliders sends several enter events; only the first one counts.
    if (std::find(_objects.begin(), _objects.end(), engine::Ref<engine::Rigidbody>(body)) != _objects.end()) return;
    auto& pieces = PiecesOf(piece->IngredientType());
    // Raised only for the first piece of a type and before it is added, so a listener that calls
    // GetIngredientTypes does not see the type yet.
    if (pieces.empty()) ingredientEvent.Invoke(piece->IngredientType(), EmotionOf(piece->IngredientType()), true);
    pieces.emplace_back(piece);
    _objects.emplace_back(body);
}

void KitchenScalesContainer::OnExit(TriggerHandler*, engine::Collider* other) {
    engine::Rigidbody* body = nullptr;
    Cuttable* piece = CuttableOf(other, body);
    if (!piece) return;
    const auto listed = std::find(_objects.begin(), _objects.end(), engine::Ref<engine::Rigidbody>(body));
    if (listed == _objects.end()) return;
    auto& pieces = PiecesOf(piece->IngredientType());
    if (auto found = std::find(pieces.begin(), pieces.end(), engine::Ref<Cuttable>(piece)); found != pieces.end())
        pieces.erase(found);
    // Raised once the last piece is out: two pieces of one type entering and then leaving give one
    // true and one false in total.
    if (pieces.empty()) ingredientEvent.Invoke(piece->IngredientType(), EmotionOf(piece->IngredientType()), false);
    _objects.erase(listed);
}

}  // namespace kitchen
