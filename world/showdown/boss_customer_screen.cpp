/*
 * Presents the boss with its recipe choices and starts the cooking with the one picked. Awake
 * makes the buttons from the current recipe, ShowStart brings them in, and the first press reaches
 * SelectRecipe, which plays everything out and schedules the cooking. _timers holds only the
 * entrance of the button row, so a press can cancel that without touching the exit steps, which
 * are scheduled outside it.
 */
#include "world/showdown/boss_customer_screen.h"

#include <utility>

#include "core/game/i_restaurant.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/boss_screens_common.h"

namespace kitchen {

void BossCustomerScreen::Awake() {
    if (BossCustomer* boss = showdown::CurrentBoss()) {
        showdown::WriteBoss(*boss, bossNameLabel.Get(), bossIconImage.Get());
        if (CustomerController* customers = showdown::Customers()) customers->ShowCurrentCustomer();
    }
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, _recipe, true);
    // A selective recipe gives one button for each of its recipes. The cast of an empty recipe is
    // null as well, so that case falls through to the error below.
    if (auto* selective = dynamic_cast<SelectiveRecipe*>(_recipe.get())) {
        for (const std::shared_ptr<IRecipe>& recipe : selective->Recipes()) CreateRecipeButton(recipe);
    } else if (_recipe) {
        // The screen always has a way on: the recipe itself is the one choice.
        engine::Log::Warning("BossCustomerScreen: the boss level's recipe " + _recipe->RecipeName() +
                             " offers no choice; it is the only button");
        CreateRecipeButton(_recipe);
    } else {
        engine::Log::Error("BossCustomerScreen: the boss level has no recipe");
    }
}

void BossCustomerScreen::OnDestroy() {
    // The listeners hold a plain pointer to this screen, so they must be gone before it is.
    ClearRecipeButtons();
    _timers.Dispose();
}

void BossCustomerScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    PlovixManager::Instance()->TrackScreen("boss_customer");
    if (MTweens::MTweenAnimation* announcer = announcerShowAnimation.Get()) announcer->PlayForwardFromStart();
    engine::Ref<BossCustomerScreen> self(this);
    showdown::After(*this, recipeButtonShowDelay,
        [self] {
            if (MTweens::MTweenAnimation* row = self ? self->recipeButtonShowAnimation.Get() : nullptr) row->PlayForward();
        }, &_timers);
    // The fade stays over the hub during the choice; SelectRecipe schedules its removal.
    if (BossHubScene* hub = showdown::CurrentBossHub()) hub->ShowFade(false);
}

void BossCustomerScreen::CreateRecipeButton(std::shared_ptr<IRecipe> recipe) {
    const BossRecipeButton* source = recipeButtonTemplate.Get();
    if (!source) return;
    BossRecipeButton* button = engine::Instantiate(source, recipeButtonParent.Get());
    if (!button) return;
    engine::Transform* t = button->GetTransform();
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    // Activated explicitly, so an inactive template still gives a usable button.
    button->GetGameObject()->SetActive(true);
    button->Initialize(recipe);
    // The listener holds its own share of the recipe, which keeps it alive until the press.
    button->OnClick().AddListener([this, recipe] { SelectRecipe(recipe); }, this);
    _recipeButtons.emplace_back(button);
}

void BossCustomerScreen::ClearRecipeButtons() {
    for (const auto& ref : _recipeButtons)
        if (BossRecipeButton* button = ref.Get()) button->OnClick().RemoveAllListeners();
}

void BossCustomerScreen::SelectRecipe(const std::shared_ptr<IRecipe>& recipe) {
    // The first press decides; one on another button must not replace the recipe while the cooking
    // is already scheduled.
    if (_selected) return;
    _selected = true;
    // Comes before ClearRecipeButtons because the argument refers to the pointer held by the
    // pressed button's listener, which may be gone afterwards. A recipe that offers no choice
    // needs no selection.
    if (auto* selective = dynamic_cast<SelectiveRecipe*>(_recipe.get())) selective->SelectRecipe(recipe.get());
    ClearRecipeButtons();
    // Cancels an entrance that is still waiting: with a show delay of 1 and a press at 0.4, the
    // row would otherwise play in at 1, after its exit may have begun.
    _timers.Dispose();
    // Stopped first, so that the show and hide animations do not both drive the announcer.
    if (MTweens::MTweenAnimation* announcer = announcerShowAnimation.Get()) announcer->Stop();
    if (MTweens::MTweenAnimation* announcer = announcerHideAnimation.Get()) announcer->PlayForwardFromStart();
    engine::Ref<BossCustomerScreen> self(this);
    showdown::After(*this, recipeButtonHideDelay,
        [self] {
            if (MTweens::MTweenAnimation* row = self ? self->recipeButtonShowAnimation.Get() : nullptr) row->PlayBackward();
        }, nullptr);
    // This step and the next capture nothing and look up their target when due, so they do not
    // need the screen. Both count from the press: with 0.5 here and 0.8 for the fade, the fade
    // starts to lift 0.3 after the cooking begins.
    showdown::After(*this, cookingStartDelay,
        [] {
            if (IRestaurant* restaurant = showdown::Restaurant()) restaurant->StartCooking();
        }, nullptr);
    showdown::After(*this, bossLocationFadeHideDelay,
        [] {
            if (BossHubScene* hub = showdown::CurrentBossHub()) hub->HideFade(false);
        }, nullptr);
}

}  // namespace kitchen
