#pragma once
// A schedule of salad days of given sizes, the small widgets of the menus
// made in code (animations that take a tenth of a second), and the game's
// interface over a restaurant double.

#include <memory>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/gui_manager.h"
#include "screens/menu/levels_progress_bar_item.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen::testing {

class MenuFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        schedule = static_cast<RecipeManager*>(
            engine::Assets::RegisterAsset("RecipeManager", std::make_unique<RecipeManager>()));
        UseDays({3});
    }

    // Days of that many salads, then the last one over again.
    void UseDays(const std::vector<int>& sizes, const std::vector<HubType>& hubs = {}) {
        schedule->randomData.recipeDaysSets.clear();
        for (size_t i = 0; i < sizes.size(); ++i) {
            RecipeRandomDaySet day;
            day.recipes.resize(static_cast<size_t>(sizes[i]));
            for (auto& slot : day.recipes) slot.resultType = RecipeResultType::Salad;
            if (i < hubs.size()) day.hubType = hubs[i];
            schedule->randomData.recipeDaysSets.push_back(day);
        }
        schedule->randomData.cycleRecipeDaysSets = {schedule->randomData.recipeDaysSets.back()};
        schedule->randomData.Initialize();
    }
public:
    static void SetLevel(int level) { StatisticsManager::Instance()->CurrentLevelNumber() = level; }

    static engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(60.0f, 60.0f));
        return go;
    }
    static MTweens::MTweenAnimation* Animation(engine::GameObject& on, const std::string& name,
                                               float seconds = 0.1f) {
        return content::AddScaleAnimation(on, name, on.GetComponent<engine::RectTransform>(), 0.5f, 1.0f, seconds);
    }
    // A dot whose states are listed, each with its own animation; inactive,
    // as a template waits.
    static LevelsProgressBarItem* Dot(const std::vector<LevelsProgressBarItem::State>& states) {
        engine::GameObject* go = UiObject("Dot");
        go->SetActive(false);
        auto* dot = go->AddComponent<LevelsProgressBarItem>();
        for (LevelsProgressBarItem::State state : states)
            dot->stateDatas.push_back({state, Animation(*go, EnumToString(state))});
        return dot;
    }
    static std::vector<LevelsProgressBarItem::State> AllStates() {
        using State = LevelsProgressBarItem::State;
        return {State::NotReadyToPass, State::ReadyToPass, State::Passed};
    }
    // The custom analytics events of that name, each as its line.
    static std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> lines;
        for (const auto& event : engine::sdk::Plovix::recorder().Events())
            if (event.Type() == "event" && event.data.value("name", "") == name) lines.push_back(event.Line());
        return lines;
    }
    // The game's templates, the interface root, a shop catalogue of the
    // test's own and a game whose restaurant is a T on its object.
    template <class T>
    T* StartGame() {
        catalog = std::make_unique<ShopCatalogDouble>();
        content::RegisterAll();
        gui = engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kGuiRootPath))
                  ->GetComponent<GUIManager>();
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->SetActive(false);
        T* restaurant = game->AddComponent<T>();
        game->AddComponent<GameManager>()->restaurant = restaurant;
        game->SetActive(true);
        engine::Engine::Step();
        return restaurant;
    }
    // A finger's tap on the middle of a UI element.
    static void Tap(const engine::Component* on) {
        const engine::Vector2 at = AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(on->GetGameObject()));
        Finger finger;
        finger.Press(at);
        finger.Release();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }

protected:
    void TearDown() override {
        catalog.reset();
        EngineTest::TearDown();
    }

    RecipeManager* schedule = nullptr;
    std::unique_ptr<ShopCatalogDouble> catalog;
    GUIManager* gui = nullptr;
};

}  // namespace kitchen::testing
