#pragma once

#include <vector>

#include "core/level/table.h"
#include "core/recipes/ingredient_type.h"
#include "engine/core/object.h"

namespace kitchen {

// The table templates of the kitchen a level stands in.
struct KitchenTables {
    const Table* common = nullptr;
    const Table* customer = nullptr;
};

// What the level reads of the floors above it: the player's level number,
// the equipped shop items and kitchen, the live-ingredient registry and the
// shop's ingredient items. The game fills it when it boots.
class ILevelLinks {
public:
    virtual ~ILevelLinks() = default;
    virtual int CurrentLevelNumber() = 0;
    // The equipped shop items: for every item type in declaration order, the
    // item equipped (or the type's default); types without items are left out.
    virtual std::vector<engine::Object*> CollectCustomization() = 0;
    // The boss hub's kitchen on the boss hub, otherwise the first kitchen
    // item of the customization; false when there is none.
    virtual bool TryGetKitchenTables(const std::vector<engine::Object*>& customization, KitchenTables& tables) = 0;
    // Empties the registry of live ingredient objects.
    virtual void ClearLiveIngredients() = 0;
    // Opens the shop item of the ingredient for free, when there is one.
    virtual void OpenIngredient(IngredientType type) = 0;
};

// The links the game filled at boot, kept across engine resets. Before boot
// the level is on level 0 with no customization and no kitchen.
class LevelLinks {
public:
    LevelLinks() = delete;
    // None unlinks.
    static void Set(ILevelLinks* links);
    static ILevelLinks* Current();
};

}  // namespace kitchen
