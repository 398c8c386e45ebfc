/*
 * Forwards each recipe operation to whichever dish of the choice is currently selected. The
 * overrides first ask CurrentRecipe, which reads the static selectedIndex and clamps it to this
 * object's list; SelectRecipe is what changes that index. When the list is empty they answer with
 * a neutral value such as false, zero, None or an empty list, so callers need no check of their
 * own.
 */
#include "core/recipes/selective_recipe.h"

#include <algorithm>

namespace kitchen {

namespace {

// The two list getters return references, so their empty answer needs an object that outlives the
// call; a temporary would leave the caller with a dangling reference.
const std::vector<RecipeIngredientInfo> kNoIngredients;
const std::vector<IngredientCountInfo> kNoLadder;

}  // namespace

IRecipe* SelectiveRecipe::CurrentRecipe() const {
    if (recipes_.empty()) return nullptr;
    // The selection is shared by choices of any length: it is clamped to this one.
    const int last = static_cast<int>(recipes_.size()) - 1;
    // With selectedIndex 4 and three recipes, last is 2 and the third recipe is returned. The
    // index itself is not changed, so a choice of five still gets its fifth. The empty check above
    // must stay first: with last at -1 the bounds would be reversed, which std::clamp does not
    // allow.
    return recipes_[static_cast<size_t>(std::clamp(selectedIndex, 0, last))].get();
}

void SelectiveRecipe::SelectRecipe(const IRecipe* recipe) {
    // Matching is by address, so a recipe with equal content from another generation is not found.
    // As the index is static, the reset also changes what other selective recipes return.
    selectedIndex = 0;
    for (size_t i = 0; i < recipes_.size(); ++i)
        if (recipes_[i].get() == recipe) {
            selectedIndex = static_cast<int>(i);
            return;
        }
}

bool SelectiveRecipe::ShowRewardCustomer() const {
    const IRecipe* r = CurrentRecipe();
    return r && r->ShowRewardCustomer();
}

bool SelectiveRecipe::ShowRewardIngredients() const {
    const IRecipe* r = CurrentRecipe();
    return r && r->ShowRewardIngredients();
}

std::string SelectiveRecipe::RecipeName() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->RecipeName() : std::string();
}

std::vector<std::shared_ptr<IRecipeStage>> SelectiveRecipe::Stages() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->Stages() : std::vector<std::shared_ptr<IRecipeStage>>{};
}

RecipeResultType SelectiveRecipe::ResultType() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->ResultType() : RecipeResultType::None;
}

const std::vector<RecipeIngredientInfo>& SelectiveRecipe::IngredientInfos() const {
    const IRecipe* r = CurrentRecipe();
    // The reference belongs to the recipe selected now; after a later SelectRecipe it still shows
    // the former recipe's list, so ask again after a change.
    return r ? r->IngredientInfos() : kNoIngredients;
}

const std::vector<IngredientCountInfo>& SelectiveRecipe::IngredientCountInfos() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->IngredientCountInfos() : kNoLadder;
}

ContentItem::ContentItemType SelectiveRecipe::UnlockedItem() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->UnlockedItem() : ContentItem::ContentItemType::None;
}

bool SelectiveRecipe::ShowSurpriseBox() const {
    const IRecipe* r = CurrentRecipe();
    return r && r->ShowSurpriseBox();
}

::kitchen::LevelType SelectiveRecipe::LevelType() const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->LevelType() : ::kitchen::LevelType::None;
}

bool SelectiveRecipe::TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const {
    // Cleared first, because with no recipe the && below stops before the call and the caller's
    // old stage would remain.
    stage = nullptr;
    const IRecipe* r = CurrentRecipe();
    return r && r->TryGetStage(index, stage);
}

float SelectiveRecipe::GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->GetTotalPenalty(usedIngredientTypes) : 0.0f;
}

void SelectiveRecipe::GetResult(float levelResult, CustomerReactionType& customerReactionType,
                                int& coinsReward) const {
    // Both outputs get their neutral values before forwarding, so they are defined even when there
    // is no recipe to fill them.
    customerReactionType = CustomerReactionType::None;
    coinsReward = 0;
    if (const IRecipe* r = CurrentRecipe()) r->GetResult(levelResult, customerReactionType, coinsReward);
}

int SelectiveRecipe::GetReward(CustomerReactionType customerReactionType) const {
    const IRecipe* r = CurrentRecipe();
    return r ? r->GetReward(customerReactionType) : 0;
}

void SelectiveRecipe::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                             int& correctIngredientsMissCount, int& incorrectIngredientsCount) const {
    correctIngredientsMissCount = 0;
    incorrectIngredientsCount = 0;
    if (const IRecipe* r = CurrentRecipe())
        r->CheckRecipeIngredients(usedIngredientTypes, correctIngredientsMissCount, incorrectIngredientsCount);
}

void SelectiveRecipe::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                             std::vector<IngredientType>& missedIngredients,
                                             std::vector<IngredientType>& incorrectIngredients) const {
    // Callers may pass in vectors they have used before; clearing them here keeps old entries from
    // showing up as results of an empty choice.
    missedIngredients.clear();
    incorrectIngredients.clear();
    if (const IRecipe* r = CurrentRecipe())
        r->CheckRecipeIngredients(usedIngredientTypes, missedIngredients, incorrectIngredients);
}

}  // namespace kitchen
