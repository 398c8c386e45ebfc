#pragma once

#include <string_view>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/util/json.h"

namespace kitchen {

// One place in the fridge's ingredient queue: order is the queue length at
// the moment the entry was added.
struct SerializedIngredient {
    IngredientType type = IngredientType::None;
    int order = 0;

    bool operator==(const SerializedIngredient&) const = default;
    ENGINE_JSON_RECORD(SerializedIngredient, type, order)
};

// The order in which the unlocked ingredients stand in the fridge, stored as
// JSON under "serialized_ingredients_queue". Only a non-empty queue is ever
// written, and every write is flushed at once.
struct SerializedIngredientsQueue {
    static constexpr std::string_view KEY = "serialized_ingredients_queue";

    std::vector<SerializedIngredient> queue;

    // The stored queue and true when it holds entries; otherwise an empty
    // queue and false (a text that does not parse counts as none).
    static bool TryDeserialize(SerializedIngredientsQueue& out);
    // Writes and flushes a non-empty queue; an empty one writes nothing.
    static void Serialize(const SerializedIngredientsQueue& queue);

    ENGINE_JSON_RECORD(SerializedIngredientsQueue, queue)
};

}  // namespace kitchen
