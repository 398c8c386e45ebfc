/*
 * Builds the current day's row of dots and chains what follows its entrance. Initialize reads the
 * day from RecipeManager, rebuilds the items, sets their starting states and plays showAnimation;
 * its end-state listeners then hand over to OnShownStep and OnShownBox, which both wait a frame
 * before acting. currentRecipeIndex is the dot a step starts from, so while a step is pending it
 * lies one behind the real recipe. The callbacks hold references to the bar and look it up again
 * before use.
 */
#include "screens/menu/day_customers_progress_bar.h"

#include <memory>
#include <string>

#include "core/recipes/recipe_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/ui/rect_transform.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

using State = LevelsProgressBarItem::State;

// Null covers an index outside the row, so callers may pass currentRecipeIndex unchecked, even
// when the day has no recipes.
LevelsProgressBarItem* DayCustomersProgressBar::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

void DayCustomersProgressBar::DestroyItems() {
    // A second Initialize on the same screen starts from an empty row.
    for (const auto& item : items)
        if (item) engine::DestroyImmediate(item->GetGameObject());
    // Emptied so that CreateItems, which appends, starts at index 0 and ItemAt finds the new dots.
    items.clear();
}

// Clones the template under the layout group; null when either is unset or the clone has no
// LevelsProgressBarItem.
LevelsProgressBarItem* DayCustomersProgressBar::CreateItem() {
    LevelsProgressBarItem* source = itemTemplate.Get();
    engine::HorizontalLayoutGroup* group = itemsLayoutGroup.Get();
    if (!source || !group) return nullptr;
    engine::GameObject* object = engine::Instantiate(source->GetGameObject(), group->GetTransform());
    auto* item = object ? object->GetComponent<LevelsProgressBarItem>() : nullptr;
    if (!item) return nullptr;
    object->SetActive(true);
    TransfromExtension::ResetTransform(object->GetTransform());
    item->Initialize();
    return item;
}

// A dot that could not be made is skipped, so items can end up shorter than count.
void DayCustomersProgressBar::CreateItems(int count) {
    for (int i = 0; i < count; ++i)
        if (LevelsProgressBarItem* item = CreateItem()) items.emplace_back(item);
}

void DayCustomersProgressBar::SetLayoutWidth(float width) {
    engine::HorizontalLayoutGroup* group = itemsLayoutGroup.Get();
    auto* rect = group ? group->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void DayCustomersProgressBar::Initialize() {
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (show) show->SetBeginState();
    if (MTweens::MTweenAnimation* box = boxAnimation.Get()) box->SetBeginState();

    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, true);
    if (engine::Text* label = dayNumberLabel.Get()) label->SetText(std::to_string(day + 1));
    recipesCount = set ? set->RecipesCount() : 0;
    // Without a day set or recipe the index falls back to 0.
    const int index = set && recipe ? set->IndexOf(recipe.get()) : 0;
    currentRecipeIndex = index;
    // For a step, the row first shows the state before the last result. With recipe index 2, dot 0
    // starts passed and dot 1 ready; OnShownStep then passes dot 1 and readies dot 2. Index 0 has
    // no earlier dot in this day, so the step is dropped.
    if (AnimateCustomersProgression) {
        if (index == 0)
            AnimateCustomersProgression = false;
        else
            currentRecipeIndex = index - 1;
    }

    DestroyItems();
    CreateItems(recipesCount);
    for (int i = 0; i < currentRecipeIndex; ++i)
        if (LevelsProgressBarItem* item = ItemAt(i)) item->PlayStateAnimation(State::Passed, true, nullptr);
    if (LevelsProgressBarItem* item = ItemAt(currentRecipeIndex))
        item->PlayStateAnimation(State::ReadyToPass, true, nullptr);
    SetLayoutWidth(distanceBetweenItems * static_cast<float>(recipesCount));
    if (engine::HorizontalLayoutGroup* group = itemsLayoutGroup.Get()) group->spacing = distanceBetweenItems;

    // Uses index, not currentRecipeIndex, which may be one behind: with 3 recipes and index 2 this
    // is true even while a step is pending.
    const bool lastOfDay = set && index + 1 == set->RecipesCount();
    if (show) {
        // Listeners left by an earlier Initialize would otherwise run the step or the box a second
        // time.
        show->OnSetEndState().RemoveAllListeners();
        engine::Ref<DayCustomersProgressBar> self(this);
        if (AnimateCustomersProgression)
            show->OnSetEndState().AddListener(
                [self] {
                    if (self) self->OnShownStep();
                },
                this);
        show->OnSetEndState().AddListener(
            [self, lastOfDay] {
                if (self) self->OnShownBox(lastOfDay);
            },
            this);
        show->PlayForwardFromStart();
    }
    // The listeners were chosen above, so clearing the shared flag does not cancel the step; it
    // keeps the next Initialize from repeating it.
    AnimateCustomersProgression = false;
}

void DayCustomersProgressBar::OnShownStep() {
    engine::Ref<DayCustomersProgressBar> self(this);
    // The delay moves the listener removal out of the end-state callback that is still running.
    engine::Rx::NextFrame()
        .Subscribe([self] {
            DayCustomersProgressBar* bar = self.Get();
            if (!bar) return;
            if (MTweens::MTweenAnimation* show = bar->showAnimation.Get()) show->OnSetEndState().RemoveAllListeners();
            LevelsProgressBarItem* served = bar->ItemAt(bar->currentRecipeIndex);
            if (!served) return;
            // The next dot turns ready only from the callback of the passed animation, so the two
            // play in sequence; on the last dot there is nothing to follow.
            served->PlayStateAnimation(State::Passed, false, [self] {
                DayCustomersProgressBar* b = self.Get();
                if (!b || b->currentRecipeIndex + 1 >= b->recipesCount) return;
                if (LevelsProgressBarItem* next = b->ItemAt(b->currentRecipeIndex + 1))
                    next->PlayStateAnimation(State::ReadyToPass, false, nullptr);
            });
        })
        .AddTo(this);
}

// Drops the end-state listeners on each day, but plays the box only after the last order.
void DayCustomersProgressBar::OnShownBox(bool lastOfDay) {
    engine::Ref<DayCustomersProgressBar> self(this);
    engine::Rx::NextFrame()
        .Subscribe([self, lastOfDay] {
            DayCustomersProgressBar* bar = self.Get();
            if (!bar) return;
            if (MTweens::MTweenAnimation* show = bar->showAnimation.Get()) show->OnSetEndState().RemoveAllListeners();
            if (!lastOfDay) return;
            if (MTweens::MTweenAnimation* box = bar->boxAnimation.Get()) box->PlayForwardFromStart();
        })
        .AddTo(this);
}

void DayCustomersProgressBar::Hide() {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->PlayBackward();
}

}  // namespace kitchen
