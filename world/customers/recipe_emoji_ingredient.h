#pragma once

#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"

namespace engine {
class Sprite;
}

namespace kitchen {

// One ingredient icon of an order bubble, also used by the fridge stage's
// recipe ribbon. Declared for the ribbon; built with the order bubble.
class RecipeEmojiIngredient : public engine::Component {
public:
    virtual IngredientType CurrentIngredientType() const = 0;
    // Stores the type, whether it is a correct ingredient and the loading
    // flag, sets the sprite and puts its animations at their begin state.
    virtual void Init(IngredientType type, const engine::Sprite* sprite, bool isCorrect, bool isLoading) = 0;
    // After the delay shows the icon (at once at its end when immediately).
    virtual void ShowIngredient(float delay, bool immediately) = 0;
    // For a wrong ingredient only: after the delay shows the forbidden mark.
    virtual void TryShowForbidden(float delay, bool immediately) = 0;
    // For a correct ingredient only: play the ready mark forward or backward.
    virtual void ShowReadyIndicator() = 0;
    virtual void HideReadyIndicator() = 0;
};

}  // namespace kitchen
