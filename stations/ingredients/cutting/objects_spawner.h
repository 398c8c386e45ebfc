#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "foundation/pools/template_pool.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

class Cuttable;

struct IngredientTypeComparer {
    bool operator()(IngredientType a, IngredientType b) const {
        return static_cast<int>(a) == static_cast<int>(b);
    }
    size_t operator()(IngredientType type) const { return static_cast<size_t>(static_cast<int>(type)); }
};

// Puts a recipe stage's whole ingredients on the board one after another,
// at random spots inside the bounds of its own mesh and at random angles.
class ObjectsSpawner : public engine::Component {
public:
    // Authored.
    float spawnDelay = 0.5f;
    float waitDuration = 1.0f;

    // Unit k (over every info, count times each) comes at k x spawnDelay
    // while fewer than the stage's maxIngredientsCount are out; the
    // completion gets them waitDuration after the last unit's slot.
    void SpawnAll(const CuttingBoardRecipeStage& recipeStage, engine::Transform* parent,
                  std::function<void(const std::vector<Cuttable*>&)> completion);
    bool TrySpawnIngredientInRandomPosition(const CuttingBoardRecipeStage::IngredientInfo& info,
                                            engine::Transform* parent, Cuttable*& cuttable);
    bool TrySpawnIngredient(IngredientType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                            engine::Transform* parent, Cuttable*& cuttable);
    engine::Vector3 GetRandomSpawnPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Cuttable* FindTemplate(IngredientType type) const;

    struct Run {
        std::vector<engine::Ref<Cuttable>> cachedIngredients;
        std::unordered_map<IngredientType, engine::Ref<OstrelPoolManager::TemplatePool>, IngredientTypeComparer,
                           IngredientTypeComparer>
            poolsSet;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
