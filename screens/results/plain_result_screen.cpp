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
    // The next customer waits until this one has eaten and reacted.
    if (engine::Button* button = nextButton.Get()) button->interactable = false;
    PlayMeal(restaurant, outcome && outcome->played ? outcome->reaction : CustomerReactionType::None);
    engine::Text* label = resultLabel.Get();
    if (!label) return;
    if (!outcome || !outcome->played) {
        label->SetText("Nothing was cooked");
        return;
    }
    label->SetText(EnumToString(outcome->reaction) + "  " +
                   std::to_string(static_cast<int>(std::lround(outcome->result * 100.0f))) + "%  +" +
                   std::to_string(outcome->coins) + " coins");
}

void PlainResultScreen::PlayMeal(IRestaurant* restaurant, CustomerReactionType reaction) {
    engine::Ref<PlainResultScreen> self(this);
    auto ready = [self] {
        if (!self) return;
        if (engine::Button* button = self->nextButton.Get()) button->interactable = true;
    };
    auto* customers = engine::FindObjectOfType<CustomerController>();
    Customer* customer = customers ? customers->CurrentCustomer() : nullptr;
    if (!customer) {
        ready();
        return;
    }
    // The dish of the last stage is what the customer eats.
    TablewareContainer* dish = nullptr;
    engine::ReactiveProperty<Level*>* current = restaurant ? restaurant->CurrentLevel() : nullptr;
    if (Level* level = current ? current->Value() : nullptr) {
        const std::vector<LevelStage*> stages = level->CurrentLevelStages();
        if (!stages.empty() && stages.back()) dish = stages.back()->tablewareContainer.Get();
    }
    engine::Ref<Customer> eater(customer);
    customer->PlayEatingAnimation(dish, [eater, reaction, ready] {
        if (Customer* c = eater.Get()) {
            c->ProcessLevelResult(reaction, nullptr);
            c->ShowCommentEmoji(reaction);
        }
        ready();
    });
}

void PlainResultScreen::OnNextClick() {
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
        if (Customer* customer = customers->CurrentCustomer()) customer->HideRecipeCommentEmoji();
        customers->HideCustomer(false, nullptr);
    }
    game->CreateNextLevel();
}

}  // namespace kitchen
