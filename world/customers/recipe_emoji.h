#pragma once

#include <functional>
#include <vector>

#include "core/recipes/recipe_ingredient_info.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/customers/ingredient_bubble.h"

namespace kitchen {

class IRecipe;

// The order bubble over a waiting customer: the dish's name, pictures of the
// kind of dish and one icon per ingredient, wrong ones marked.
class RecipeEmoji : public IngredientBubble {
public:
    // Fills the bubble for the order and puts it at its begin state.
    void Init(const IRecipe& recipe, const std::vector<RecipeIngredientInfo>& infos);
    // Stops the show where it is and plays the bubble out.
    void Hide(bool fromStart, std::function<void()> callback);
    void UpdateViewWidth(engine::RectTransform* rect);

    engine::Ref<engine::Text> recipeName;
    std::vector<engine::Ref<engine::Image>> recipeResultImages;
    float singleIngredientViewWidth = 210.0f;
};

}  // namespace kitchen
