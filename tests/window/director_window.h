#pragma once
// The game in a phone-shaped window, booted into the restaurant, where a
// test picks the level and the autoplayer plays it from the order screen.

#include <functional>

#include "core/boot/game_links.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "tests/support/game_boot.h"
#include "tests/window/station_window.h"

namespace kitchen::testing {

class DirectorWindowTest : public StationWindowTest {
protected:
    void SetUp() override {
        StationWindowTest::SetUp();
        if (IsSkipped()) return;
        InstallGameLinks();
        BootGame();
    }

    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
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
