#pragma once

#include <functional>
#include <vector>

#include "core/recipes/ingredient_type.h"

namespace kitchen {

// One ingredient item of the shop, as the recipe generator reads it.
struct ShopIngredient {
    IngredientType ingredientType = IngredientType::None;
    bool isOpen = false;
};

// The shop's ingredient items for the recipe generator, which sits below the
// shop: the game hands the shop catalogue over at boot, and the link is kept
// across engine resets.
class ShopIngredients {
public:
    ShopIngredients() = delete;
    // The open items, then the closed ones, each in catalogue order.
    using Source = std::function<std::vector<ShopIngredient>()>;

    static void Link(Source source);
    // None before boot or without a catalogue.
    static std::vector<ShopIngredient> All();
};

}  // namespace kitchen
