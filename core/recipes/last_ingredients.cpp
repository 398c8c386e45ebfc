/*
 * Keeps the list of recently unlocked ingredients as JSON text in the preferences. Nothing is
 * cached: each call reads or writes the stored text, and TryRead decides for both adding and
 * reading whether that text counts as a record.
 */
#include "core/recipes/last_ingredients.h"

#include <string>

#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

namespace {

// The stored record, when the text is one with a list.
bool TryRead(const std::string& text, LastIngredients::Data& data) {
    engine::json::Value parsed;
    // The shape is checked before the conversion, so valid JSON such as {} or [12] is also
    // refused.
    if (!engine::json::Parse(text, parsed) || !parsed.is_object()) return false;
    const auto it = parsed.find("lastIngredients");
    if (it == parsed.end() || !it->is_array()) return false;
    return engine::json::FromJson(text, data);
}

}  // namespace

void LastIngredients::AddIngredient(IngredientType type) {
    const std::string text = CustomPrefs::GetString(LAST_INGREDIENTS_KEY);
    Data data;
    // Empty text starts a new list, while unreadable text stops the write so that it is not
    // overwritten. With 12 stored, adding 40 stores 12, 40.
    if (!text.empty() && !TryRead(text, data)) {
        engine::Log::Warning("Stored last ingredients do not parse; the ingredient is not added");
        return;
    }
    data.lastIngredients.push_back(type);
    CustomPrefs::SetString(LAST_INGREDIENTS_KEY, engine::json::ToJson(data), true);
}

std::vector<IngredientType> LastIngredients::GetIngredients() {
    const std::string text = CustomPrefs::GetString(LAST_INGREDIENTS_KEY);
    Data data;
    if (text.empty() || !TryRead(text, data)) return {};
    return data.lastIngredients;
}

void LastIngredients::Clear() {
    CustomPrefs::SetString(LAST_INGREDIENTS_KEY, "", true);
}

}  // namespace kitchen
