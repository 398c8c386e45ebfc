#pragma once
// A station seen in the phone-shaped window: the game booted at a level of
// a new player's days and played by the autoplayer until the station's
// stage has started.

#include <array>
#include <functional>

#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen::testing {

class StationWindowTest : public PhoneWindowTest {
protected:
    // The screen pixels of a UI element's rectangle.
    static engine::Rect PixelsOf(const engine::RectTransform& rect) {
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        return engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // The running level's current stage when it is a Stage that has started.
    template <class Stage>
    static Stage* RunningStage() {
        GameManager* game = GameManager::InstanceIfExist();
        IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        auto* current = restaurant ? restaurant->CurrentLevel() : nullptr;
        Level* level = current ? current->Value() : nullptr;
        auto* stage = dynamic_cast<Stage*>(level ? level->CurrentLevelStage().Value() : nullptr);
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started ? stage : nullptr;
    }
    // Boots at the level (counted from 0) and plays, headless, until the
    // stage has started and the condition holds; none when that does not
    // come within three minutes.
    template <class Stage>
    static Stage* PlayUntil(int levelNumber, const std::function<bool(Stage&)>& ready = nullptr) {
        InstallGameLinks();
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(levelNumber);
        BootGame();
        auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        engine::DontDestroyOnLoad(player->GetGameObject());
        for (int frame = 0; frame < 60 * 180; ++frame) {
            engine::Engine::Step();
            if (Stage* stage = RunningStage<Stage>(); stage && (!ready || ready(*stage))) return stage;
        }
        return nullptr;
    }
};

}  // namespace kitchen::testing
