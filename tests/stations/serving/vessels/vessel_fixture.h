/*
 * Sets up a playable level for stage tests, with authored tables, a camera, a player and, on
 * request, equipped tableware. SetUp() swaps in links that answer the level's questions about
 * customization and tables, and TearDown() puts the former links back. A test equips its tableware
 * first, then calls Play(), or MakeLevel() when it must change something before the start, and
 * moves time on with RunSeconds().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "content/tableware_templates.h"
#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "core/tableware/plate.h"
#include "economy/items/tableware_shop_items.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen::testing {

// A level of the authored stage templates on the diner's tables, with a
// camera and a player controller, the player's equipped items, and test
// stages of any kind that hold a plate as their container.
class StationLevelTest : public EngineTest {
protected:
    class DinerLinks : public TestLevelLinks {
    public:
        std::vector<engine::Object*> CollectCustomization() override { return items; }
        // Both tables have to load for the answer to be true. The customization list is ignored,
        // so the tables are the same whatever a test equips.
        bool TryGetKitchenTables(const std::vector<engine::Object*>&, KitchenTables& tables) override {
            tables.common = engine::Assets::Load<Table>("tables/diner_common_table");
            tables.customer = engine::Assets::Load<Table>("tables/diner_customer_table");
            return tables.common && tables.customer;
        }
        std::vector<engine::Object*> items;
    };

    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        // Read before the links are replaced; afterwards there would be nothing to restore in
        // TearDown().
        previousLinks = LevelLinks::Current();
        LevelLinks::Set(&links);
        camera = engine::GameObject::Create("Camera")->AddComponent<CameraController>();
        player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    }
    void TearDown() override {
        // The program's boot links stay for the tests that follow.
        LevelLinks::Set(previousLinks);
        EngineTest::TearDown();
    }

    // The classic pack; without its tray when asked.
    void EquipTableware(bool withTray = true) {
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The object
        // itself then lives in owned until the fixture goes, so the pack can refer to it.
        auto link = [this](auto item, const std::string& path) {
            item->asset.path = path;
            auto* raw = item.get();
            owned.push_back(std::move(item));
            return raw;
        };
        // A second call destroys the pack of the first, whose raw pointer is still in links.items.
        // Clear that list before equipping again.
        pack = std::make_unique<TablewarePackShopItem>();
        pack->plateShopItem = link(std::make_unique<PlateShopItem>(), "tableware/classic_plate");
        pack->bowlShopItem = link(std::make_unique<BowlShopItem>(), "tableware/classic_bowl");
        pack->piePlateShopItem = link(std::make_unique<PiePlateShopItem>(), "tableware/classic_pie_plate");
        pack->wafflePlateShopItem = link(std::make_unique<WafflePlateShopItem>(), "tableware/classic_waffle_plate");
        if (withTray) pack->trayShopItem = link(std::make_unique<TrayShopItem>(), "tableware/classic_tray");
        links.items.push_back(pack.get());
    }

    // A stage of the kind that holds a plate and whose steps complete at once.
    static std::string ReceiverPath(LevelStageType kind) {
        const std::string path = "test/receivers/" + EnumToString(kind);
        // The kind is captured by value because the builder may run long after this function has
        // returned.
        engine::Assets::RegisterTemplate(path, [kind](engine::GameObject& root) {
            auto* stage = root.AddComponent<TestStage>();
            stage->kind = kind;
            content::DressStage(*stage);
            engine::GameObject* plate =
                engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kPlatePath), root.GetTransform());
            plate->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
            stage->tablewareContainer = plate->GetComponent<Plate>();
        });
        return path;
    }

    // The first authored level template, with test receivers of the kinds listed.
    Level* MakeLevel(const std::vector<LevelStageType>& receivers = {}) {
        Level* level = engine::Instantiate(engine::Assets::Load<engine::GameObject>("Levels/Level_0"))
                           ->GetComponent<Level>();
        for (LevelStageType kind : receivers) {
            Level::LevelStageInfo info;
            info.levelStageType = kind;
            info.assetLink.assetPath = ReceiverPath(kind);
            // Each receiver goes to the front, so a search from the start meets it before an
            // authored entry of the same kind. Receivers {A, B} end up as B, A, then the authored
            // ones.
            level->levelStageInfos.insert(level->levelStageInfos.begin(), info);
        }
        return level;
    }
    // Initializes and starts in one go. A test that has to alter a stage before it runs calls
    // MakeLevel() and these two steps itself.
    Level* Play(const std::vector<LevelStageType>& kinds, const std::vector<LevelStageType>& receivers = {}) {
        Level* level = MakeLevel(receivers);
        level->InitializeLevel(StageRecipe(kinds), camera, player);
        level->StartLevel();
        return level;
    }
    static LevelStage* Stage(Level* level, int index) {
        // Starts as null, so a lookup that writes nothing reads as a missing stage.
        LevelStage* stage = nullptr;
        level->TyrGetLevelStage(index, stage);
        return stage;
    }
    static void RunSeconds(float seconds) {
        // Half a frame is added so that the cut to int rounds to the nearest frame: 3.1 s is 186
        // frames even if the product falls just short of it.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }

    DinerLinks links;
    ILevelLinks* previousLinks = nullptr;
    CameraController* camera = nullptr;
    PlayerController* player = nullptr;
    std::unique_ptr<TablewarePackShopItem> pack;
    std::vector<std::unique_ptr<ShopItemBase>> owned;
};

}  // namespace kitchen::testing
