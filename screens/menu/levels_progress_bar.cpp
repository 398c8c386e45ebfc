/*
 * Builds a row of dots for the recipes of the coming days, leaving out the last day, which is
 * represented by the boss icon instead. Initialize gets the recipes, cuts that day off, creates
 * and marks the dots and updates the hub and boss icons. Show then plays the bar in and moves the
 * mark from the current dot to the next. recipes, items and currentRecipeIndex belong together:
 * the index counts dots in the row, and -1 means that none is current.
 */
#include "screens/menu/levels_progress_bar.h"

#include "core/assets/resource_manager.h"
#include "core/recipes/recipe_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

using State = LevelsProgressBarItem::State;

// Animations are reset first, so the item starts from its initial look whatever state the template
// was in.
void LevelsProgressBarContentItem::Initialize(engine::Sprite* sprite) {
    ResetAnimations();
    if (engine::Image* image = iconImage.Get()) image->SetSprite(sprite);
}

void LevelsProgressBarTarget::Initialize(const std::string& labelText) {
    if (engine::Text* text = label.Get()) text->SetText(labelText);
    // Rewound here so that PlayAchieveAnimation has its whole course still to run.
    if (MTweens::MTweenAnimation* animation = achieveAnimation.Get()) animation->SetBeginState();
}

void LevelsProgressBarTarget::PlayAchieveAnimation() {
    if (MTweens::MTweenAnimation* animation = achieveAnimation.Get()) animation->PlayForwardFromStart();
}

// Returns null outside the row, so -1 and the position after the last dot need no check by
// callers.
LevelsProgressBarItem* LevelsProgressBar::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

namespace {

// Clones the source's object under the parent, switches it on in case the template is inactive,
// and resets its transform. Null when there is no source.
engine::GameObject* Place(const engine::Component* source, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* object = engine::Instantiate(source->GetGameObject(), parent);
    object->SetActive(true);
    TransfromExtension::ResetTransform(object->GetTransform());
    return object;
}

}  // namespace

LevelsProgressBarItem* LevelsProgressBar::CreateItem() {
    engine::GameObject* object = Place(itemTemplate.Get(), itemsLayoutGroup ? itemsLayoutGroup->GetTransform() : nullptr);
    auto* item = object ? object->GetComponent<LevelsProgressBarItem>() : nullptr;
    if (item) item->ResetAnimations();
    return item;
}

LevelsProgressBarContentItem* LevelsProgressBar::CreateContentItem(engine::Sprite* sprite) {
    engine::GameObject* object =
        Place(contentItemTemplate.Get(), itemsLayoutGroup ? itemsLayoutGroup->GetTransform() : nullptr);
    auto* item = object ? object->GetComponent<LevelsProgressBarContentItem>() : nullptr;
    if (item) item->Initialize(sprite);
    return item;
}

// Appends one dot per recipe and carries the unlock icon over to the following turn. For recipes
// A, B and C where B unlocks an item, A and B get plain dots and C gets the content dot. An unlock
// on the last recipe shown has no following dot and is not displayed.
void LevelsProgressBar::CreateItems(const std::vector<std::shared_ptr<IRecipe>>& shown) {
    // A content item shows on the dot after the recipe that unlocks it.
    engine::Sprite* unlocked = nullptr;
    for (const auto& recipe : shown) {
        LevelsProgressBarItem* item = nullptr;
        if (unlocked) item = CreateContentItem(unlocked);
        // Also the fallback when the content item could not be created, so the recipe still gets a
        // dot.
        if (!item) item = CreateItem();
        if (item) items.emplace_back(item);
        // Cleared on each turn, so an icon appears on one dot only.
        unlocked = nullptr;
        if (recipe && findContentIcon && recipe->UnlockedItem() != ContentItem::ContentItemType::None)
            unlocked = findContentIcon(recipe->UnlockedItem());
    }
}

void LevelsProgressBar::SetLayoutWidth(float width) {
    auto* rect = itemsLayoutGroup ? itemsLayoutGroup->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void LevelsProgressBar::Initialize() {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->SetBeginState();
    const RecipeManager* manager = RecipeManager::Instance();
    recipes = manager->GetRecipes(DaysCount, currentRecipeIndex);
    const IRecipeDaySet* lastDay = nullptr;
    if (!recipes.empty()) {
        const int count = static_cast<int>(recipes.size());
        int day = 0;
        std::shared_ptr<IRecipe> recipe;
        // Finds the day of the last listed recipe by shifting the overall index by the distance to
        // the list's end. With overall index 20, position 2 and 9 recipes, the last one is 20 + (9
        // - 1 - 2) = 26.
        manager->CalculateRecipeData(RecipeManager::CurrentRecipeIndex() + (count - 1 - currentRecipeIndex), day, lastDay,
                                     recipe, false);
        // The cap keeps the new size from going negative: a last day of 5 recipes in a list of 3
        // removes 3 and leaves the row empty.
        const int removed = lastDay ? std::min(lastDay->RecipesCount(), count) : 0;
        recipes.resize(static_cast<size_t>(count - removed));
    }
    // The current order in the removed day has no dot to mark.
    if (currentRecipeIndex >= static_cast<int>(recipes.size())) currentRecipeIndex = -1;
    for (const auto& item : items)
        if (item) engine::DestroyImmediate(item->GetGameObject());
    // CreateItems appends, so the old references must go before the new dots are added.
    items.clear();
    CreateItems(recipes);
    // At -1 the loop does not run and ItemAt returns null, so no dot is marked.
    for (int i = 0; i < currentRecipeIndex; ++i)
        if (LevelsProgressBarItem* item = ItemAt(i)) item->PlayStateAnimation(State::Passed, true, nullptr);
    if (LevelsProgressBarItem* item = ItemAt(currentRecipeIndex)) item->PlayStateAnimation(State::ReadyToPass, true, nullptr);
    // Each dot takes one distanceBetweenItems of width: 8 dots at 75 make 600. The width follows
    // the recipes left after the cut.
    SetLayoutWidth(distanceBetweenItems * static_cast<float>(recipes.size()));
    if (itemsLayoutGroup) itemsLayoutGroup->spacing = distanceBetweenItems;
    UpdateCurrentHubIcon();
    // lastDay is the day cut from the row, or null when there were no recipes, which hides the
    // boss icon.
    UpdateNextBossIcon(lastDay);
}

// Shows the icon of the current day's hub; the root is hidden when there is no day set or no
// sprite for its hub.
void LevelsProgressBar::UpdateCurrentHubIcon() {
    if (!currentHubIconInfo) return;
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, false);
    engine::Sprite* sprite = nullptr;
    const bool found = set && ResourceManager::Instance()->TryGetHubSprite(set->HubType(), sprite) && sprite;
    if (engine::GameObject* root = currentHubIconInfo->root.Get()) root->SetActive(found);
    if (found)
        if (engine::Image* image = currentHubIconInfo->image.Get()) image->SetSprite(sprite);
}

// Shows the customer of the given day only if its hub type is Boss. Otherwise the root is switched
// off and the image is left alone.
void LevelsProgressBar::UpdateNextBossIcon(const IRecipeDaySet* daySet) {
    if (!nextBossIconInfo) return;
    const bool boss = daySet && daySet->HubType() == HubType::Boss;
    if (engine::GameObject* root = nextBossIconInfo->root.Get()) root->SetActive(boss);
    if (!boss) return;
    engine::Sprite* sprite = nullptr;
    if (ResourceManager::Instance()->TryGetCustomerSprite(daySet->CustomerType(), sprite))
        if (engine::Image* image = nextBossIconInfo->image.Get()) image->SetSprite(sprite);
}

// Must follow Initialize, which rewinds the animation and sets the current dot. Without a current
// dot nothing plays.
void LevelsProgressBar::Show() {
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (!show || currentRecipeIndex < 0) return;
    engine::Ref<LevelsProgressBar> self(this);
    engine::Ref<MTweens::MTweenAnimation> played(show);
    show->OnSetEndState().AddListener(
        [self, played] {
            // Removed on the first run, so a later end state does not repeat the step.
            if (MTweens::MTweenAnimation* a = played.Get()) a->OnSetEndState().RemoveAllListeners();
            LevelsProgressBar* bar = self.Get();
            LevelsProgressBarItem* current = bar ? bar->ItemAt(bar->currentRecipeIndex) : nullptr;
            if (!current) return;
            // The next dot turns ready only once the current one has finished passing. If the
            // current dot is the last in the row, ItemAt returns null and the step ends there.
            current->PlayStateAnimation(State::Passed, false, [self] {
                LevelsProgressBar* b = self.Get();
                if (LevelsProgressBarItem* next = b ? b->ItemAt(b->currentRecipeIndex + 1) : nullptr)
                    next->PlayStateAnimation(State::ReadyToPass, false, nullptr);
            });
        },
        this);
    show->PlayForwardFromStart();
}

void LevelsProgressBar::Hide() {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->PlayBackward();
}

}  // namespace kitchen
