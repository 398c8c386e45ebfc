#pragma once
// The game in a phone-shaped window, booted into the restaurant, where a
// test picks the level and the autoplayer plays it from the order screen.

#include <functional>

#include "core/boot/game_links.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen::testing {

class DirectorWindowTest : public WindowTest {
protected:
    DirectorWindowTest() {
        windowWidth = 540;
        windowHeight = 960;
    }
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        InstallGameLinks();
        BootGame();
    }

    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
    // The director's current stage when it is a Stage that has started.
    template <class Stage>
    static Stage* Running() {
        Restaurant* director = Director();
        Level* level = director ? director->Current() : nullptr;
        auto* stage = dynamic_cast<Stage*>(level ? level->CurrentLevelStage().Value() : nullptr);
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started ? stage : nullptr;
    }
    // Once the restaurant is up, pick sets the level number (false when it
    // finds none) and the autoplayer plays that one level from a new order.
    void PlayPickedLevel(const std::function<bool()>& pick) {
        ASSERT_TRUE(engine::Engine::RunUntil([] { return Director() && Director()->Current(); }, 600));
        ASSERT_TRUE(pick()) << "a level with the station";
        Director()->ShowNewCustomer();
        engine::Engine::Step(30);
        engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->levels = 1;
    }
};

}  // namespace kitchen::testing
