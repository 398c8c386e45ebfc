#pragma once

#include <memory>

#include "core/recipes/i_recipe.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One of the boss's recipes on the boss order screen: its name and picture.
class BossRecipeButton : public UIAnimatedButtonWrapper {
public:
    const std::shared_ptr<IRecipe>& Recipe() const { return _recipe; }
    // Shows the recipe's name and the picture of its dish kind (none when
    // the kind has no picture).
    void Initialize(std::shared_ptr<IRecipe> recipe);

    engine::Ref<engine::Text> recipeNameLabel;
    engine::Ref<engine::Image> recipeImage;

private:
    std::shared_ptr<IRecipe> _recipe;
};

}  // namespace kitchen
