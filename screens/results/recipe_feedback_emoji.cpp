/*
 * Fills a customer's bubble with ingredient icons and a closing or joining sign that explain a
 * stage's rating. Both Initialize methods clear the old content, read the details from the
 * concrete rating type, add icons through the shared helpers and end in Finish. Where there is
 * nothing to picture, the bubble is switched off instead.
 */
#include "screens/results/recipe_feedback_emoji.h"

#include "core/assets/resource_manager.h"
#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/fridge_level_stage_rating.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

namespace {

using Type = LevelStageNegativeRatingType;

// Gives null for a null rating as well as for one of another type, so the callers need only one
// check.
template <class T>
T* As(LevelStageRating* rating) {
    return dynamic_cast<T*>(rating);
}

// An icon for the ingredient, when it has a picture.
void AddIngredient(BaseEmoji& bubble, IngredientType type, bool isCorrect) {
    engine::Sprite* sprite = nullptr;
    // An ingredient without a picture is left out silently, while the sign that goes with it is
    // still added.
    if (!ResourceManager::Instance()->TryGetIngredientSprite(type, sprite)) return;
    bubble.CreateIngredient(type, sprite, isCorrect, false);
}

// A sign goes in as an ingredient of type None, so it takes its place in the same row, in the
// order of the calls.
void AddSign(BaseEmoji& bubble, engine::Sprite* sprite) {
    bubble.CreateIngredient(IngredientType::None, sprite, true, false);
}

// The width rule, and the show animation back at its begin.
void Finish(BaseEmoji& bubble) {
    // Runs after the icons are added, since the width is worked out from the ingredients view.
    bubble.UpdateViewWidth(bubble.ingredientsView.Get());
    if (auto* show = bubble.showAnimation.Get()) show->SetBeginState();
}

}  // namespace

void RecipeFeedbackEmoji::Initialize(LevelStageNegativeRatingType type, LevelStageRating* rating) {
    ResetTweens();
    DestroyCurrentIngredients();
    // Draws one clashing pair at random, however many there are, and lays it out as first, plus,
    // second: three icons when both have pictures. An empty list adds nothing, and the check keeps
    // the random draw off an empty list.
    const auto addPair = [this](const std::vector<RecipeBook::IngredientPair>& pairs) {
        if (pairs.empty()) return;
        const RecipeBook::IngredientPair pair = ArrayExtention::RandomObject(pairs);
        AddIngredient(*this, pair.First, true);
        AddSign(*this, plusSprite.Get());
        AddIngredient(*this, pair.Second, true);
    };
    switch (type) {
        case Type::IncompatiblePairs:
            if (auto* fridge = As<FridgeLevelStageRating>(rating)) addPair(fridge->IncompatiblePairs());
            break;
        case Type::IncompatibleFoodDecoration:
            if (auto* decoration = As<FoodDecorationLevelStageRating>(rating)) addPair(decoration->IncompatiblePairs());
            break;
        case Type::UnsuitableFryingIngredient:
        case Type::UnsuitableBlenderIngredient:
        case Type::UnsuitableSaladIngredient:
            // These three faults need only the base rating, so no cast is made. Two unsuitable
            // ingredients give two icons and then one dislike sign.
            if (rating) {
                for (IngredientType ingredient : rating->UnsuitableIngredients()) AddIngredient(*this, ingredient, true);
                AddSign(*this, dislikeSprite.Get());
            }
            break;
        case Type::MissedIngredients:
            if (auto* fridge = As<FridgeLevelStageRating>(rating)) {
                // Missed ingredients are drawn as correct ones, because they belonged in the dish;
                // the incorrect ones below pass false. Both rows end in the question sign.
                for (IngredientType ingredient : fridge->MissedIngredients()) AddIngredient(*this, ingredient, true);
                AddSign(*this, questionSprite.Get());
            }
            break;
        case Type::IncorrectIngredients:
            if (auto* fridge = As<FridgeLevelStageRating>(rating)) {
                for (IngredientType ingredient : fridge->IncorrectIngredients()) AddIngredient(*this, ingredient, false);
                AddSign(*this, questionSprite.Get());
            }
            break;
        default:
            // A fault of timing or cutting has nothing to picture.
            SetActive(false);
            break;
    }
    Finish(*this);
}

// Reports through shown whether there is praise to display, so that the caller need not inspect
// the rating itself.
void PremiumRecipeFeedbackEmoji::Initialize(LevelStageRating* rating, bool& shown) {
    shown = true;
    ResetTweens();
    DestroyCurrentIngredients();
    auto* decoration = As<FoodDecorationLevelStageRating>(rating);
    // A null or different rating fails the first test, and IsPremiumUsed is asked before a
    // decoration is drawn from the used ones.
    if (decoration && decoration->IsPremiumUsed()) {
        AddIngredient(*this, ArrayExtention::RandomObject(decoration->UsedPremiumDecorations()), true);
        AddSign(*this, likeSprite.Get());
    } else {
        SetActive(false);
        shown = false;
    }
    Finish(*this);
}

}  // namespace kitchen
