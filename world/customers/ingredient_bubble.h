#pragma once

#include <functional>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/recipe_emoji_ingredient.h"

namespace engine {
class Sprite;
}

namespace kitchen {

// A speech bubble with a strip of ingredient icons taken from the pool of
// its icon template; the icons pop in one after another once it shows. The
// order bubble and the result screen's ingredient bubbles are kinds of it.
class IngredientBubble : public engine::Component {
public:
    const std::vector<engine::Ref<RecipeEmojiIngredient>>& Ingredients() const { return ingredients; }

    void SetActive(bool value);
    // Activates the bubble, plays it in from its start and calls back at its
    // end; icon i shows at its delay counted from this call.
    void Show(std::function<void()> callback);
    // Every icon back to its pool (or destroyed without one).
    void DestroyCurrentIngredients();
    // A fresh icon under the strip, not yet in the list.
    RecipeEmojiIngredient* CreateIngredient();
    // A fresh icon set up and added to the list.
    RecipeEmojiIngredient* CreateIngredient(IngredientType type, engine::Sprite* sprite, bool isCorrect,
                                            bool isLoading);

    engine::Ref<RecipeEmojiIngredient> ingredientTemplate;
    engine::Ref<engine::Transform> ingredientsRoot;
    float firstIngredientShowDelay = 0.0f;
    float showDelayBetweenIngredients = 0.0f;
    float firstForbiddenShowDelay = 0.0f;
    float showDelayBetweenForbiddens = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    engine::Ref<engine::RectTransform> ingredientsView;
    float additionalViewWidthPerIngredient = 70.0f;

protected:
    // Plays the bubble out; at its end deactivates it (which cancels the
    // icons' pending timers) and calls back.
    void PlayHide(bool fromStart, std::function<void()> callback);
    static void SetWidth(engine::RectTransform* rect, float width);

    std::vector<engine::Ref<RecipeEmojiIngredient>> ingredients;
};

}  // namespace kitchen
