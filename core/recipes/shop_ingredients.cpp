/*
 * Keeps one source function for the whole process and calls it on every read, caching no result
 * here.
 */
#include "core/recipes/shop_ingredients.h"

namespace kitchen {

namespace {

ShopIngredients::Source& Slot() {
    static ShopIngredients::Source source;
    return source;
}

}  // namespace

void ShopIngredients::Link(Source source) { Slot() = std::move(source); }

std::vector<ShopIngredient> ShopIngredients::All() { return Slot() ? Slot()() : std::vector<ShopIngredient>{}; }

}  // namespace kitchen
