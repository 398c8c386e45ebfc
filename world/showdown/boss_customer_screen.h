#pragma once

#include <memory>
#include <vector>

#include "core/recipes/i_recipe.h"
#include "core/recipes/selective_recipe.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "world/showdown/boss_recipe_button.h"

namespace kitchen {

// The boss's order: one button per recipe of its choice; the first choice
// selects that recipe and, after cookingStartDelay, starts cooking it.
class BossCustomerScreen : public CustomUI::Screen {
public:
    // Selects the recipe and starts cooking; the buttons take no second choice.
    void SelectRecipe(const std::shared_ptr<IRecipe>& recipe);
    bool HasSelected() const { return _selected; }
    const std::vector<engine::Ref<BossRecipeButton>>& RecipeButtons() const { return _recipeButtons; }

    engine::Ref<MTweens::MTweenAnimation> announcerShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> announcerHideAnimation;
    engine::Ref<engine::Text> bossNameLabel;
    engine::Ref<engine::Image> bossIconImage;
    engine::Ref<BossRecipeButton> recipeButtonTemplate;
    engine::Ref<engine::Transform> recipeButtonParent;
    // Played backward it hides the row.
    engine::Ref<MTweens::MTweenAnimation> recipeButtonShowAnimation;
    float recipeButtonShowDelay = 0.0f;
    float recipeButtonHideDelay = 0.0f;
    float bossLocationFadeHideDelay = 0.0f;
    float cookingStartDelay = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void CreateRecipeButton(std::shared_ptr<IRecipe> recipe);
    void ClearRecipeButtons();

    std::shared_ptr<IRecipe> _recipe;
    std::vector<engine::Ref<BossRecipeButton>> _recipeButtons;
    engine::CompositeDisposable _timers;
    bool _selected = false;
};

}  // namespace kitchen
