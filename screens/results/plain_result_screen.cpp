/*
 * Presents a finished level and keeps the next button locked until two independent steps, the
 * customer's meal and the coins' flight, have both reported to Ready. ShowStart resets the state
 * and starts both steps; a step with nothing to play reports at once, so the button still unlocks.
 * A click then hides the served customer and asks the GameManager for the next level, with _left
 * as the guard against a second click in the same showing.
 */
#include "screens/results/plain_result_screen.h"

#include <cmath>
#include <string>

#include "core/game/game_manager.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "engine/core/find_objects.h"
#include "world/customers/customer_controller.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

namespace {

IRestaurant* Restaurant() {
    GameManager* game = GameManager::InstanceIfExist();
    return game ? game->CurrentRestaurant() : nullptr;
}

}  // namespace

void PlainResultScreen::Awake() {
    if (engine::Button* button = nextButton.Get()) button->onClick.AddListener([this] { OnNextClick(); }, this);
}

void PlainResultScreen::OnDestroy() {
    if (engine::Button* button = nextButton.Get()) button->onClick.RemoveAllListeners();
}

void PlainResultScreen::ShowStart() {
    // The balance stays in sight while the player decides.
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(false, true);
    _left = false;
    IRestaurant* restaurant = Restaurant();
    const LevelOutcome* outcome = restaurant ? restaurant->LastOutcome() : nullptr;
    const bool played = outcome && outcome->played;
    // The next customer waits until this one has eaten and reacted and the
    // pay has landed in the top bar.
    _pending = 2;
    // Locked before the two steps start, because either can call Ready before it returns; locking
    // afterwards could undo the unlock.
    if (engine::Button* button = nextButton.Get()) button->interactable = false;
    if (engine::Text* label = resultLabel.Get()) {
        // A result of 0.876 with 15 coins gives lround(87.6) = 88, so the line ends in "88%  +15
        // coins".
        label->SetText(!played ? std::string("Nothing was cooked")
                               : EnumToString(outcome->reaction) + "  " +
                                     std::to_string(static_cast<int>(std::lround(outcome->result * 100.0f))) +
                                     "%  +" + std::to_string(outcome->coins) + " coins");
    }
    PlayMeal(restaurant, played ? outcome->reaction : CustomerReactionType::None);
    CollectCoins(played ? outcome->coins : 0);
}

void PlainResultScreen::CollectCoins(int coins) {
    // The coins were credited before the screen opened; they fly from the
    // line into the counter, which counts them in as they land.
    engine::Ref<PlainResultScreen> self(this);
    // The flight can end after the screen is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    auto landed = [self] {
        if (self) self->Ready();
    };
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    UICollectEffect* effect = screens ? screens->CoinsCollectEffect() : nullptr;
    const engine::Text* label = resultLabel.Get();
    // With no effect or no coins the step still has to report, or _pending would stop at 1 and the
    // button would stay locked.
    if (!effect || coins <= 0) {
        landed();
        return;
    }
    effect->Collect(coins, coins, label ? label->GetTransform()->GetPosition() : effect->EffectPosition(), landed);
}

void PlainResultScreen::Ready() {
    // The first report takes 2 to 1 and returns, the second reaches 0 and unlocks. Each step must
    // therefore report exactly once per showing.
    if (--_pending > 0) return;
    if (engine::Button* button = nextButton.Get()) button->interactable = true;
}

void PlainResultScreen::PlayMeal(IRestaurant* restaurant, CustomerReactionType reaction) {
    engine::Ref<PlainResultScreen> self(this);
    auto ready = [self] {
        if (self) self->Ready();
    };
    auto* customers = engine::FindObjectOfType<CustomerController>();
    Customer* customer = customers ? customers->CurrentCustomer() : nullptr;
    // Nobody to feed counts as a finished meal.
    if (!customer) {
        ready();
        return;
    }
    // The dish of the last stage is what the customer eats.
    TablewareContainer* dish = nullptr;
    engine::ReactiveProperty<Level*>* current = restaurant ? restaurant->CurrentLevel() : nullptr;
    if (Level* level = current ? current->Value() : nullptr) {
        // Without a level, stages or a last stage, dish stays null and the animation is still
        // started with it.
        const std::vector<LevelStage*> stages = level->CurrentLevelStages();
        if (!stages.empty() && stages.back()) dish = stages.back()->tablewareContainer.Get();
    }
    engine::Ref<Customer> eater(customer);
    // The customer may be gone when the animation ends; the reaction is then skipped, but ready
    // still runs so that the screen can be left.
    customer->PlayEatingAnimation(dish, [eater, reaction, ready] {
        if (Customer* c = eater.Get()) {
            c->ProcessLevelResult(reaction, nullptr);
            c->ShowCommentEmoji(reaction);
        }
        ready();
    });
}

void PlainResultScreen::OnNextClick() {
    // _left is set only once a game is found, so a click that fails for want of one can be
    // repeated.
    if (_left) return;
    GameManager* game = GameManager::InstanceIfExist();
    if (!game) {
        engine::Log::Warning("Result screen: no game to bring the next customer");
        return;
    }
    _left = true;
    if (engine::Button* button = nextButton.Get()) button->interactable = false;
    // The served customer leaves the line before the next one is called.
    if (auto* customers = engine::FindObjectOfType<CustomerController>()) {
        // The emoji is hidden first, while CurrentCustomer still gives the served customer.
        if (Customer* customer = customers->CurrentCustomer()) customer->HideRecipeCommentEmoji();
        customers->HideCustomer(false, nullptr);
    }
    game->CreateNextLevel();
}

}  // namespace kitchen
