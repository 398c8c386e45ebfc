#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/math.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// A coin flight that notes what it was asked to fly and lands at once.
class RecordingCollectEffect : public UICollectEffect {
public:
    struct Flight {
        int count = 0;
        int value = 0;
        engine::Vector3 from{0.0f};
    };
    void Collect(int count, int resultValue, const engine::Vector3& position,
                 std::function<void()> onFinish) override {
        flights.push_back({count, resultValue, position});
        if (onFinish) onFinish();
    }
    std::vector<Flight> flights;
};

// A UI root with a screen manager whose coin effect records its flights.
class ResultUITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("GUI");
        auto* screens = engine::GameObject::Create("Screens", root->GetTransform())
                            ->AddComponent<CustomUI::ScreenManager>();
        coins = engine::GameObject::Create("CoinsEffect", root->GetTransform())
                    ->AddComponent<RecordingCollectEffect>();
        screens->coinsCollectEffect = coins;
        gui = root->AddComponent<GUIManager>();
        gui->screenManager = screens;
    }

    // Rewarded ads at this placement answer so.
    static void AdAnswers(const char* place, bool watched) {
        engine::sdk::Plovix::setPlacement(place, {true, watched});
    }

    GUIManager* gui = nullptr;
    RecordingCollectEffect* coins = nullptr;
};

}  // namespace kitchen::testing
