#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/values/transform_data.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

// A fridge compartment: the ingredient objects authored in it, which the
// spawners take out one by one and put back to their exact place.
class BaseFridgeContainer : public engine::Component {
public:
    // What the compartment remembers of one of its ingredients.
    struct CuttableData {
        engine::Ref<Cuttable> ingredient;
        engine::Ref<engine::Transform> initialParent;
        TransformData initialLocalTransformData;
        bool isAvailable = true;
    };

    // Authored, in order.
    std::vector<engine::Ref<Cuttable>> ingredients;
    // Degrees: half-width of the random spread of the target rotation.
    engine::Vector3 ingredientTargetRotationOffset{0.0f};
    bool overrideTargetRotation = false;
    engine::Vector3 ingredientTargetRotation{0.0f};

    const std::vector<engine::Ref<Cuttable>>& Ingredients() const { return ingredients; }

    // Takes the first available ingredient out under parent: true with the
    // ingredient and its target rotation (degrees), false when none is left.
    virtual bool TrySpawnIngredient(engine::Transform* parent, Cuttable*& ingredient, engine::Vector3& targetRotation);
    // Marks this ingredient of the compartment taken, moves it under parent
    // keeping its world pose and draws its target rotation.
    virtual void ProcessCuttableSpawn(Cuttable* ingredient, engine::Transform* parent, engine::Vector3& targetRotation);
    // Puts an ingredient of this compartment back at its initial pose; others are ignored.
    void ReturnIngredient(Cuttable* ingredient);
    bool IsParentFor(const Cuttable* ingredient) const { return GetCuttableData(ingredient) != nullptr; }
    // The first record of the ingredient, or none.
    const CuttableData* GetCuttableData(const Cuttable* ingredient) const;
    CuttableData* GetCuttableData(const Cuttable* ingredient);

protected:
    void Awake() override;

private:
    // Run-time state: a clone records its own ingredients when it wakes.
    struct Records {
        std::vector<CuttableData> list;
        Records() = default;
        Records(const Records&) {}
        Records& operator=(const Records&) { return *this; }
    } _cuttableDatas;
};

}  // namespace kitchen
