/*
 * Turns a recipe stage into a timed series of ingredients dropped at random poses, and can also
 * place a single ingredient at a given pose. Templates are cached on waking, so spawning before
 * Awake finds nothing. The series schedules one timer per unit plus a last one that hands over the
 * survivors; each unit comes from a pool per ingredient type. Those pools are remembered so that
 * OnDestroy can clear them.
 */
#include "stations/ingredients/cutting/objects_spawner.h"

#include <memory>

#include "core/assets/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/render/mesh_filter.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utilities/unique_id_creater.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

using engine::Vector3;

void ObjectsSpawner::Awake() {
    for (Cuttable* ingredient : ResourceManager::Instance()->Ingredients<Cuttable>())
        run_.cachedIngredients.emplace_back(ingredient);
}

void ObjectsSpawner::OnDestroy() {
    for (auto& [type, pool] : run_.poolsSet)
        if (pool) pool->Clear();
}

// Linear search; the first cached ingredient of the type wins, and entries whose object is gone
// are skipped.
Cuttable* ObjectsSpawner::FindTemplate(IngredientType type) const {
    for (const auto& ingredient : run_.cachedIngredients)
        if (ingredient && ingredient->IngredientType() == type) return ingredient.Get();
    return nullptr;
}

void ObjectsSpawner::SpawnAll(const CuttingBoardRecipeStage& recipeStage, engine::Transform* parent,
                              std::function<void(const std::vector<Cuttable*>&)> completion) {
    // Shared by all the timers below, since they run after this method has returned. It holds
    // references, so an ingredient destroyed meanwhile shows up as empty.
    auto spawned = std::make_shared<std::vector<engine::Ref<Cuttable>>>();
    const int maxCount = recipeStage.MaxIngredientsCount();
    engine::Ref<engine::Transform> parentRef(parent);
    double t = 0.0;
    for (const CuttingBoardRecipeStage::IngredientInfo& info : recipeStage.IngredientsInfos())
        for (int i = 0; i < info.count; ++i) {
            engine::Rx::Timer(t)
                .Subscribe([this, info, spawned, maxCount, parentRef] {
                    // Checked when the timer fires, against successful spawns: a failed try does
                    // not use up a place.
                    if (static_cast<int>(spawned->size()) >= maxCount) return;
                    Cuttable* cuttable = nullptr;
                    if (TrySpawnIngredientInRandomPosition(info, parentRef.Get(), cuttable))
                        spawned->emplace_back(cuttable);
                })
                .AddTo(this);
            // With a delay of 0.5 and three units the slots are 0, 0.5 and 1.0, and t ends at 1.5.
            // A wait of 1.0 then puts the completion at 2.5.
            t += spawnDelay;
        }
    engine::Rx::Timer(t + waitDuration)
        .Subscribe([spawned, completion = std::move(completion)] {
            std::vector<Cuttable*> live;
            for (const auto& c : *spawned)
                if (c) live.push_back(c.Get());
            if (completion) completion(live);
        })
        .AddTo(this);
}

// Fails with a null cuttable when the type has no template or the pool yields no object. The pool
// is keyed by the type's name, so units of one type share it.
bool ObjectsSpawner::TrySpawnIngredientInRandomPosition(const CuttingBoardRecipeStage::IngredientInfo& info,
                                                        engine::Transform* parent, Cuttable*& cuttable) {
    cuttable = nullptr;
    Cuttable* ingredientTemplate = FindTemplate(info.ingredientType);
    if (!ingredientTemplate) return false;
    const float a = engine::Random::Value();
    const float b = engine::Random::Value();
    const float c = engine::Random::Value();
    const engine::Quaternion rotation = engine::math::Euler(360.0f * a, 360.0f * b, 360.0f * c);
    OstrelPoolManager::TemplatePool* pool = OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(
        EnumToString(info.ingredientType), {ingredientTemplate->GetGameObject()});
    if (!pool) return false;
    if (!run_.poolsSet.count(info.ingredientType)) run_.poolsSet[info.ingredientType] = pool;
    engine::GameObject* object = pool->Pop(parent);
    if (!object) return false;
    object->GetTransform()->SetPosition(GetRandomSpawnPosition());
    object->GetTransform()->SetRotation(rotation);
    cuttable = object->GetComponent<Cuttable>();
    if (!cuttable) return false;
    // A pooled object may have been used before, so each spawn gets a new ID.
    cuttable->SetIngredientID(UniqueIDCreater::GetNewID());
    return true;
}

// Clones the template directly, without the pool, and assigns no new ingredient ID. The pose is in
// world space.
bool ObjectsSpawner::TrySpawnIngredient(IngredientType type, const Vector3& position,
                                        const engine::Quaternion& rotation, engine::Transform* parent,
                                        Cuttable*& cuttable) {
    cuttable = nullptr;
    Cuttable* ingredientTemplate = FindTemplate(type);
    if (!ingredientTemplate) return false;
    cuttable = engine::Instantiate<Cuttable>(ingredientTemplate, parent, false);
    if (!cuttable) return false;
    cuttable->GetTransform()->SetPosition(position);
    cuttable->GetTransform()->SetRotation(rotation);
    return true;
}

Vector3 ObjectsSpawner::GetRandomSpawnPosition() const {
    engine::Bounds bounds;
    if (const auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->GetSharedMesh())
        bounds = filter->GetSharedMesh()->GetBounds();
    const Vector3 c = bounds.center;
    const Vector3 s = bounds.extents * 2.0f;
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open; this keeps the draws in x, y, z order.
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value();
    const float u3 = engine::Random::Value();
    // Extents are half sizes, so s is the full size. With centre 0, extent 2 and a draw of 0.75,
    // the coordinate is 4 x 0.25 = 1, within -2 to 2. The point is local to the mesh and is then
    // moved to world space.
    return GetTransform()->TransformPoint(
        Vector3(c.x + s.x * (u1 - 0.5f), c.y + s.y * (u2 - 0.5f), c.z + s.z * (u3 - 0.5f)));
}

}  // namespace kitchen
