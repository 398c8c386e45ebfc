/*
 * Loads and saves the ingredient queue as JSON text in CustomPrefs, with an empty queue counting
 * as nothing stored in both directions.
 */
#include "core/recipes/serialized_ingredients_queue.h"

#include <string>

#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

bool SerializedIngredientsQueue::TryDeserialize(SerializedIngredientsQueue& out) {
    out = SerializedIngredientsQueue{};
    const std::string text = CustomPrefs::GetString(KEY);
    if (text.empty()) return false;
    // Parsing fills a local, so a text that fails partway cannot leave partial entries in out.
    SerializedIngredientsQueue stored;
    std::string error;
    if (!engine::json::FromJson(text, stored, &error)) {
        engine::Log::Warning("Stored ingredients queue does not parse (" + error + "); treating it as empty");
        return false;
    }
    if (stored.queue.empty()) return false;
    out = std::move(stored);
    return true;
}

void SerializedIngredientsQueue::Serialize(const SerializedIngredientsQueue& queue) {
    // Whatever was stored earlier stays in place.
    if (queue.queue.empty()) return;
    CustomPrefs::SetString(KEY, engine::json::ToJson(queue), true);
}

}  // namespace kitchen
