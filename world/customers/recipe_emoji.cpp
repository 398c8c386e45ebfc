/*
 * Turns a recipe and its ingredient list into a filled order bubble, then hides it on request.
 * Init replaces the previous icons, and the base class does the showing and the final
 * deactivation.
 */
#include "world/customers/recipe_emoji.h"

#include <utility>

#include "core/assets/resource_manager.h"
#include "core/recipes/i_recipe.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitchen {

void RecipeEmoji::Init(const IRecipe& recipe, const std::vector<RecipeIngredientInfo>& infos) {
    if (auto* label = recipeName.Get()) label->SetText(recipe.RecipeName());
    ResourceManager* resources = ResourceManager::Instance();
    engine::Sprite* dish = nullptr;
    // A failed lookup clears the pointer, so the images lose the previous order's dish instead of
    // keeping it.
    if (resources && !resources->TryGetRecipeSprite(recipe.ResultType(), dish)) dish = nullptr;
    for (auto& image : recipeResultImages)
        if (image) image->SetSprite(dish);
    DestroyCurrentIngredients();
    if (auto* view = ingredientsView.Get()) view->GetGameObject()->SetActive(!infos.empty());
    for (const RecipeIngredientInfo& info : infos) {
        engine::Sprite* sprite = nullptr;
        // An ingredient without a sprite gets no icon and, since the width counts icons, no room
        // either.
        if (!resources || !resources->TryGetIngredientSprite(info.type, sprite) || !sprite) continue;
        CreateIngredient(info.type, sprite, info.isCorrect, false);
    }
    if (!infos.empty()) UpdateViewWidth(ingredientsView.Get());
    if (auto* show = showAnimation.Get()) show->SetBeginState();
}

void RecipeEmoji::UpdateViewWidth(engine::RectTransform* rect) {
    // The base width covers the first icon: three icons give 210 + 70 * 2 = 350 with the defaults.
    // The empty check keeps the unsigned size from wrapping below zero.
    const float extra = ingredients.empty() ? 0.0f : static_cast<float>(ingredients.size() - 1);
    SetWidth(rect, singleIngredientViewWidth + additionalViewWidthPerIngredient * extra);
}

void RecipeEmoji::Hide(bool fromStart, std::function<void()> callback) {
    // The show animation must stop first, or the two would play at the same time.
    if (auto* show = showAnimation.Get()) show->Stop();
    PlayHide(fromStart, std::move(callback));
}

}  // namespace kitchen
