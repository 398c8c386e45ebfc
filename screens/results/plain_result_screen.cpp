#include "screens/results/plain_result_screen.h"

#include <cmath>
#include <string>

#include "core/game/game_manager.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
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
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    if (UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr)
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Show(false, true);
    _left = false;
    if (engine::Button* button = nextButton.Get()) button->interactable = true;
    engine::Text* label = resultLabel.Get();
    if (!label) return;
    const IRestaurant* restaurant = Restaurant();
    const LevelOutcome* outcome = restaurant ? restaurant->LastOutcome() : nullptr;
    if (!outcome || !outcome->played) {
        label->SetText("Nothing was cooked");
        return;
    }
    label->SetText(EnumToString(outcome->reaction) + "  " +
                   std::to_string(static_cast<int>(std::lround(outcome->result * 100.0f))) + "%  +" +
                   std::to_string(outcome->coins) + " coins");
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
    game->CreateNextLevel();
}

}  // namespace kitchen
