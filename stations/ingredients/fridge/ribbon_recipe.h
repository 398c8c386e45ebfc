#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/recipes/recipe_ingredient_info.h"
#include "core/recipes/recipe_result_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/reactive/disposable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/ingredients/progress/staged_progress_bar.h"
#include "world/customers/recipe_emoji_ingredient.h"

namespace kitchen {

class FridgeLevelStage;

// The fridge stage's recipe ribbon: the dish's icon, one icon per ordered
// ingredient (a forbidden mark on the wrong ones, a ready mark while a right
// one lies on the scales) and the mass bar with a coin marker per tier.
class RibbonRecipe : public engine::Component {
public:
    // Authored.
    engine::Ref<RecipeEmojiIngredient> ingredientTemplate;
    engine::Ref<engine::Transform> ingredientsRoot;
    std::vector<engine::Ref<engine::Image>> recipeResultImages;
    std::vector<std::pair<RecipeResultType, engine::Ref<engine::Sprite>>> recipeResultTypeToSprite;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    engine::Ref<StagedProgressBar> massProgressBar;
    engine::Ref<engine::GameObject> noIngredientsView;
    engine::Ref<engine::RectTransform> ingredientsView;
    float singleIngredientViewWidth = 220.0f;
    float additionalViewWidthPerIngredient = 70.0f;

    std::vector<RecipeEmojiIngredient*> Ingredients() const;

    void Init(FridgeLevelStage* stage, RecipeResultType resultType, const std::vector<RecipeIngredientInfo>& infos);
    void Show(std::function<void()> callback);
    void Hide(bool fromStart, std::function<void()> callback);
    // The bar's markers for the stage's tiers with the free ingredients counted.
    void InitializeProgressBar(FridgeLevelStage* stage, int freeCount);
    void UpdateViewWidth(engine::RectTransform* view);
    void DestroyCurrentIngredients();
    // The marker data of the tiers: each at count / (free + largest count).
    static std::vector<ProgressBarStage::Data> MarkerDatas(const std::vector<IngredientCountInfo>& tiers, int freeCount);

private:
    RecipeEmojiIngredient* CreateIngredient(const RecipeIngredientInfo& info, engine::Sprite* sprite);

    std::vector<engine::Ref<RecipeEmojiIngredient>> _ingredients;
    engine::CompositeDisposable _stageSubscriptions;
};

}  // namespace kitchen
