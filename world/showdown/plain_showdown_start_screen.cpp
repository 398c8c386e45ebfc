/*
 * Runs a start screen that begins cooking the boss's first recipe without offering a choice.
 * ShowStart arms the button and a click goes to OnStartClick, with _started making sure that
 * cooking starts once per showing.
 */
#include "world/showdown/plain_showdown_start_screen.h"

#include <memory>
#include <string>

#include "core/game/game_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/selective_recipe.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

void PlainShowdownStartScreen::Awake() {
    if (engine::Button* button = startButton.Get()) button->onClick.AddListener([this] { OnStartClick(); }, this);
}

void PlainShowdownStartScreen::OnDestroy() {
    if (engine::Button* button = startButton.Get()) button->onClick.RemoveAllListeners();
}

void PlainShowdownStartScreen::ShowStart() {
    PlovixManager::Instance()->TrackScreen("showdown_start");
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(false, true);
    // Reset on every showing, so a screen that is opened again can start another boss day.
    _started = false;
    if (engine::Button* button = startButton.Get()) button->interactable = true;
    // The label shows the current level number plus one: a value of 4 reads "Boss! Order 5".
    if (engine::Text* label = bossLabel.Get())
        label->SetText("Boss! Order " +
                       std::to_string(StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1));
}

void PlainShowdownStartScreen::OnStartClick() {
    if (_started) return;
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    // Tested before _started is set, so a click that finds no restaurant leaves the button working
    // for another try.
    if (!restaurant) {
        engine::Log::Warning("Showdown start screen: no restaurant to start cooking");
        return;
    }
    _started = true;
    if (engine::Button* button = startButton.Get()) button->interactable = false;
    // The boss order screen lets the player choose; until it exists the
    // first recipe is cooked, whatever an earlier boss day chose.
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, true);
    // The choice has to be made before StartCooking below. A recipe that isn't selective, or has
    // no options, is left as it is.
    if (auto* selective = dynamic_cast<SelectiveRecipe*>(recipe.get()); selective && !selective->Recipes().empty())
        selective->SelectRecipe(selective->Recipes().front().get());
    restaurant->StartCooking();
}

}  // namespace kitchen
