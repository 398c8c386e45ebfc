#pragma once
// A hub scene made in code: contents with a number of levels, each level an
// object switched on by it (and, for the first, the bare plot it replaces),
// priced by gems-upgradable costs the test owns; and a schedule of one
// recipe a day, so the level number is the day index.

#include <memory>
#include <string>
#include <vector>

#include "content/ui_art.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "tests/support/engine_fixture.h"
#include "world/hubs/hub_content.h"
#include "world/hubs/hub_scene.h"

namespace kitchen::testing {

class HubFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        schedule = static_cast<RecipeManager*>(
            engine::Assets::RegisterAsset("RecipeManager", std::make_unique<RecipeManager>()));
        UseSchedule({HubType::Default, HubType::Default}, {HubType::Default});
    }
    void TearDown() override {
        costs.clear();
        EngineTest::TearDown();
    }

    // One salad a day on each listed hub.
    void UseSchedule(const std::vector<HubType>& first, const std::vector<HubType>& cycle) {
        auto day = [](HubType type) {
            RecipeRandomDaySet set;
            set.hubType = type;
            set.recipes.resize(1);
            set.recipes[0].resultType = RecipeResultType::Salad;
            return set;
        };
        schedule->randomData.recipeDaysSets.clear();
        schedule->randomData.cycleRecipeDaysSets.clear();
        for (HubType type : first) schedule->randomData.recipeDaysSets.push_back(day(type));
        for (HubType type : cycle) schedule->randomData.cycleRecipeDaysSets.push_back(day(type));
        schedule->randomData.Initialize();
    }
    static void SetDay(int dayIndex) { StatisticsManager::Instance()->CurrentLevelNumber() = dayIndex; }
    static void SetGems(int gems) { StatisticsManager::Instance()->GemsCount() = gems; }

    // Gems priced start..final over three levels, one per level.
    GemsUpgradableCostValue* GemsPrice(int start, int final) {
        auto cost = std::make_unique<GemsUpgradableCostValue>();
        cost->maxLevel = 2;
        cost->startCost = start;
        cost->finalCost = final;
        cost->roundValue = 1;
        cost->growCostCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        costs.push_back(std::move(cost));
        return static_cast<GemsUpgradableCostValue*>(costs.back().get());
    }

    struct Made {
        HubContent* content = nullptr;
        engine::GameObject* site = nullptr;
        std::vector<engine::GameObject*> levels;
    };

    // A content of levels under parent: level i switches "Level<i>" on; the
    // first also switches the plot off.
    Made MakeContent(engine::GameObject& parent, const std::string& key, int levels, CostValue* price = nullptr,
                     int openLevel = 0) {
        Made made;
        engine::GameObject* go = engine::GameObject::Create("Content" + key, parent.GetTransform());
        made.content = go->AddComponent<HubContent>();
        made.content->itemKey = key;
        made.content->openLevel = openLevel;
        made.content->costValue = price;
        if (price) made.content->costValueInfos.push_back({CurrencyType::Gems, price});
        made.site = engine::GameObject::Create("Site", go->GetTransform());
        for (int i = 0; i < levels; ++i) {
            engine::GameObject* level = engine::GameObject::Create("Level" + std::to_string(i), go->GetTransform());
            made.levels.push_back(level);
            HubContent::UpgradeLevel entry;
            entry.objectsToActivate.emplace_back(level);
            if (i == 0) entry.objectsToDeactivate.emplace_back(made.site);
            made.content->upgradeLevels.push_back(std::move(entry));
        }
        return made;
    }

    // An inactive root to fill; Wake adds the scene with its lists and wakes it.
    engine::GameObject* NewRoot() {
        engine::GameObject* root = engine::GameObject::Create("Hub");
        root->SetActive(false);
        return root;
    }
    HubScene* Wake(engine::GameObject* root, const std::string& key, const std::vector<HubContent*>& classic,
                   const std::vector<HubContent*>& fresh, HubType type = HubType::Default) {
        auto* scene = root->AddComponent<HubScene>();
        scene->hubType = type;
        scene->sceneKey = key;
        for (HubContent* c : classic) scene->hubContents.emplace_back(c);
        for (HubContent* c : fresh) scene->hubContents2.emplace_back(c);
        root->SetActive(true);
        return scene;
    }

    static std::vector<bool> Active(const std::vector<engine::GameObject*>& objects) {
        std::vector<bool> on;
        for (engine::GameObject* o : objects) on.push_back(o->ActiveSelf());
        return on;
    }

    // One typed face of an upgrade button: a button under parent that
    // scales in when shown.
    static UIAnimatedButtonWrapper* MakeTypedFace(engine::GameObject& parent, const std::string& name) {
        engine::Button* face = content::AddButton(parent, name, "", engine::Vector2(0.5f),
                                                  engine::Vector2(0.0f), engine::Vector2(200.0f, 100.0f));
        auto* wrapper = face->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = face;
        wrapper->showTween = content::AddScaleAnimation(
            *face->GetGameObject(), "Show", face->GetGameObject()->GetComponent<engine::RectTransform>(),
            0.0f, 1.0f, 0.1f);
        return wrapper;
    }

    RecipeManager* schedule = nullptr;
    std::vector<std::unique_ptr<CostValue>> costs;
};

}  // namespace kitchen::testing
