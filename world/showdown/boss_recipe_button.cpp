/*
 * Binds a recipe to its button, keeping it for Recipe() and writing its name and picture into the
 * widgets that exist.
 */
#include "world/showdown/boss_recipe_button.h"

#include <utility>

#include "core/assets/resource_manager.h"

namespace kitchen {

void BossRecipeButton::Initialize(std::shared_ptr<IRecipe> recipe) {
    _recipe = std::move(recipe);
    // A null recipe still replaces the stored one, but the label and image stay as they were.
    if (!_recipe) return;
    if (engine::Text* label = recipeNameLabel.Get()) label->SetText(_recipe->RecipeName());
    if (engine::Image* image = recipeImage.Get()) {
        engine::Sprite* sprite = nullptr;
        if (!ResourceManager::Instance()->TryGetRecipeSprite(_recipe->ResultType(), sprite)) sprite = nullptr;
        image->SetSprite(sprite);
    }
}

}  // namespace kitchen
