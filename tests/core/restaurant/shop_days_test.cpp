// Days played by the autoplayer on the shop's data: each level is built from
// the equipped items (the defaults where none is equipped), the ingredient
// customer comes exactly when the reward data can make an offer, and the
// remote shop records replace the authored ones, or, damaged, leave them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/level.h"
#include "core/level/table.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/items/item_type.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/items/shop_equipped_items.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/prefs/file_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/results/default_result_screen.h"
#include "stations/ingredients/cutting/cutting_board.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/knife/knife.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::sdk::Plovix;
using CustomUI::ScreenType;

// The test data sits beside this file, found from the assets folder the
// tests are given.
fs::path DataFolder() {
    const char* assets = std::getenv("KITCHEN_ASSETS");
    return fs::path(assets ? assets : "assets").parent_path() / "tests" / "core" / "restaurant" / "data";
}

// The first recipe of the schedule that ends with an ingredient customer (the
// next is level 32): the days up to it show every level kind the first thirty
// do and the one ingredient turn among them, in half the frames.
constexpr int kIngredientLevel = 14;

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

CustomUI::Screen* Shown() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
}
ScreenType ShownType() { return Shown() ? Shown()->currentScreenType : ScreenType::None; }
Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }

bool IngredientScreen(ScreenType type) {
    return type == ScreenType::RewardIngredientsScreen || type == ScreenType::GetIngredientScreen;
}

bool MentionsRemote(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text.find("remote") != std::string::npos;
}

// The names an item's templates give the objects made from them.
std::string TemplateName(engine::GameObject* made) { return made ? made->GetName() : "none"; }

class ShopDaysTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = ScratchDataDirectory() / "shop_days";
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder / "prefs.json"));
    }
    void TearDown() override {
        Plovix::setRemoteConfigPath({});
        EngineTest::TearDown();
    }

    void Boot(const fs::path& remote) {
        ASSERT_TRUE(remote.empty() || fs::exists(remote)) << remote;
        Plovix::setRemoteConfigPath(remote.empty() ? folder / "none.json" : remote);
        testing::BootGame();
        ASSERT_TRUE(Engine::RunUntil([] { return ShownType() == ScreenType::CustomerScreen; }, 3000));
    }

    // What the player saw of one level, and the knife and kitchen equipped
    // as it began (the order screen's shop visits equip others on the way).
    struct Played {
        std::set<std::string> knives;
        std::set<std::string> tables;
        std::string knifeKey, kitchenKey;
        bool offerPossible = false;  // the reward data's answer as the level ended
        ScreenType next = ScreenType::None;
    };

    // Plays the levels, watching every frame what the level is built of,
    // what the reward data answers once a level is over, and which screen
    // comes next.
    std::vector<Played> Play(int levels) {
        std::vector<Played> played;
        engine::GameObject* go = engine::GameObject::Create("Autoplayer");
        auto* player = go->AddComponent<Autoplayer>();
        player->levels = levels;
        engine::Ref<Level> watched;
        bool awaitingNext = false;
        const auto watch = [&] {
            Restaurant* director = Director();
            Level* level = director ? director->Current() : nullptr;
            if (level && level != watched.Get() && level->CurrentState().Value() == Level::State::GamePlay) {
                watched = level;
                played.emplace_back();
                awaitingNext = false;
                const ShopEquippedItems equipped = ShopEquippedItems::LoadData();
                equipped.TryGetEquippedItem(ItemType::Knife, played.back().knifeKey);
                equipped.TryGetEquippedItem(ItemType::Kitchen, played.back().kitchenKey);
            }
            if (played.empty() || !watched) return;
            Played& now = played.back();
            if (!awaitingNext && level == watched.Get() && level->CurrentState().Value() == Level::State::GamePlay) {
                for (Table* table : level->GetGameObject()->GetComponentsInChildren<Table>(true))
                    now.tables.insert(TemplateName(table->GetGameObject()));
                for (LevelStage* stage : level->CurrentLevelStages())
                    if (auto* cutting = dynamic_cast<CuttingBoardLevelStage*>(stage))
                        if (CuttingBoard* board = cutting->CuttingBoard(); board && board->CurrentKnife())
                            now.knives.insert(TemplateName(board->CurrentKnife()->GetGameObject()));
            }
            const ScreenType shown = ShownType();
            if (dynamic_cast<DefaultResultScreen*>(Shown())) {
                awaitingNext = true;
                const IRecipeDaySet* set = nullptr;
                std::shared_ptr<IRecipe> recipe;
                int day = 0;
                RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, true);
                const std::shared_ptr<IRecipe>& playedRecipe = level ? level->CurrentRecipe() : nullptr;
                now.offerPossible = set && playedRecipe && playedRecipe->ShowRewardIngredients() &&
                                    ShopManager::Instance()->RewardIngredientsData().CheckIngredients(
                                        set->DayEventType(), set->HubType(), 3);
            } else if (awaitingNext && now.next == ScreenType::None &&
                       (shown == ScreenType::CustomerScreen || shown == ScreenType::RewardCustomer ||
                        shown == ScreenType::ShowdownStart || IngredientScreen(shown))) {
                now.next = shown;
            }
        };
        const bool done = Engine::RunUntil(
            [&] {
                watch();
                return player->IsDone() && !played.empty() && played.back().next != ScreenType::None;
            },
            90000);
        EXPECT_TRUE(done);
        EXPECT_EQ(player->Failures(), 0);
        return played;
    }

    fs::path folder;
};

// The equipped knife and kitchen, or none (the defaults), against the remote
// record that leaves no locked ingredient to offer, or the authored data.
struct DayCase {
    const char* name;
    std::vector<std::pair<ItemType, std::string>> equipped;
    std::string remote;  // a file in the test data, or none
    std::string knifeKey, kitchenKey;
    std::set<int> ingredientCustomerAfter;  // level numbers
};

TEST_F(ShopDaysTest, LevelsUseTheEquippedItemsAndTheIngredientCustomerFollowsTheRewardData) {
    const std::vector<DayCase> cases = {
        {"equipped, authored data", {{ItemType::Knife, "16"}, {ItemType::Kitchen, "41"}}, "", "16", "41",
         {kIngredientLevel}},
        {"defaults, remote examples", {}, "remote_shop_examples.json", "14", "40", {}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ShopEquippedItems equipped;
        for (const auto& [type, key] : c.equipped) equipped.EquipItem(type, key);
        ShopEquippedItems::SaveData(&equipped);
        Boot(c.remote.empty() ? fs::path() : DataFolder() / c.remote);

        ShopManager* shop = ShopManager::Instance();
        // Special-knife levels bring their own knife; no other shop knife may show.
        std::set<std::string> shopKnives;
        const std::vector<ShopItemBase*>* knives = nullptr;
        ASSERT_TRUE(shop->TryGetAll(ItemType::Knife, knives));
        for (ShopItemBase* item : *knives) shopKnives.insert(TemplateName(static_cast<KnifeShopItem*>(item)->LoadTemplate()));

        const std::vector<Played> played = Play(kIngredientLevel);
        ASSERT_EQ(played.size(), static_cast<size_t>(kIngredientLevel));
        EXPECT_EQ(played.front().knifeKey, c.equipped.empty() ? "" : c.knifeKey) << "the first level's, as booted";
        bool cut = false;
        for (size_t i = 0; i < played.size(); ++i) {
            const Played& p = played[i];
            const int number = static_cast<int>(i) + 1;
            SCOPED_TRACE("level " + std::to_string(number));
            // The items equipped as the level began, the defaults where none is.
            ShopItemBase *knife = nullptr, *kitchenItem = nullptr;
            ASSERT_TRUE(shop->TryGetCurrentOrDefaultShopItem(p.knifeKey, ItemType::Knife, knife));
            ASSERT_TRUE(shop->TryGetCurrentOrDefaultShopItem(p.kitchenKey, ItemType::Kitchen, kitchenItem));
            if (p.knifeKey.empty()) {
                EXPECT_EQ(knife->ContentKey(), c.knifeKey) << "the default knife";
            }
            if (p.kitchenKey.empty()) {
                EXPECT_EQ(kitchenItem->ContentKey(), c.kitchenKey) << "the default kitchen";
            }
            const std::string knifeName = TemplateName(static_cast<KnifeShopItem*>(knife)->LoadTemplate());
            auto* kitchen = static_cast<KitchenShopItem*>(kitchenItem);
            const std::set<std::string> tableNames = {TemplateName(kitchen->CommonTableTemplate()),
                                                      TemplateName(kitchen->CustomerTableTemplate())};
            EXPECT_EQ(p.tables, tableNames);
            std::set<std::string> fromShop;
            for (const std::string& name : p.knives)
                if (shopKnives.count(name)) fromShop.insert(name);
            if (!fromShop.empty()) {
                EXPECT_EQ(fromShop, std::set<std::string>{knifeName});
            }
            cut = cut || !fromShop.empty();
            EXPECT_EQ(IngredientScreen(p.next), p.offerPossible) << "next screen " << EnumToString(p.next);
            EXPECT_EQ(IngredientScreen(p.next), c.ingredientCustomerAfter.count(number) == 1);
        }
        EXPECT_TRUE(cut) << "some level cuts with the knife";
    }
}

// A mark of what each remote shop text sets, read off the running shop.
struct RemoteTarget {
    const char* field;
    int (*mark)(ShopManager&);
    int authored, remote;
};

int CoinsOfCost120(ShopManager& shop) {
    for (CostValue* cost : shop.CostValues())
        if (cost->CostKey() == "120")
            if (auto* coins = dynamic_cast<CoinsCostValue*>(cost)) return coins->CoinsValue();
    return -1;
}

int TomatoOrder(ShopManager& shop) {
    for (IngredientShopItem* item : shop.IngredientsShopItems())
        if (item->ContentKey() == "100") return item->defaultOrder;
    return -1;
}

const RemoteTarget kTargets[] = {
    {"shopInfoSerializedString", [](ShopManager& s) { return static_cast<int>(s.ShopInfo().data.size()); }, 3, 1},
    {"costValuesSerializedString", CoinsOfCost120, 250, 300},
    {"serializedWardrobeShopInfoString",
     [](ShopManager& s) { return static_cast<int>(s.WardrobeShopInfo().data.size()); }, 3, 1},
    {"rewardIngredientsDataSerializedString",
     [](ShopManager& s) {
         return static_cast<int>(s.RewardIngredientsData().baseRewardIngredientsInfo.commonIngredients.size());
     },
     14, 2},
    {"ingredientsSerializedString", TomatoOrder, 0, 1},
};

// With the examples, every text applies; with one of them damaged, that one
// gives the boot's only warning and keeps its authored data, the others still
// apply, and a level plays on it.
TEST_F(ShopDaysTest, RemoteShopTextsApplyAndADamagedOneWarnsOnceAndKeepsTheAuthoredData) {
    const nlohmann::json examples = ReadJson(DataFolder() / "remote_shop_examples.json");
    std::vector<std::string> damaged = {""};
    for (const RemoteTarget& target : kTargets) damaged.push_back(target.field);
    for (const std::string& field : damaged) {
        SCOPED_TRACE(field.empty() ? "none damaged" : field);
        TearDown();
        SetUp();
        nlohmann::json remote = examples;
        if (!field.empty()) remote[field] = "{\"data\": [{";
        const fs::path path = folder / "remote.json";
        std::ofstream(path) << remote.dump();
        int warnings = 0;
        {
            engine::LogCapture log;
            Boot(path);
            for (const engine::LogLine& line : log.Lines())
                if (line.level != engine::LogLevel::Info) {
                    ++warnings;
                    EXPECT_TRUE(MentionsRemote(line.text)) << line.text;
                }
        }
        EXPECT_EQ(warnings, field.empty() ? 0 : 1);
        for (const RemoteTarget& target : kTargets) {
            SCOPED_TRACE(target.field);
            EXPECT_EQ(target.mark(*ShopManager::Instance()), field == target.field ? target.authored : target.remote);
        }
        EXPECT_EQ(Play(1).size(), 1u);
    }
}

// A remote ingredient table that keeps only two ingredients open: the
// fridges hold little, some of it at the edge of the view, and every level
// of the first days still plays its fridge to the end.
TEST_F(ShopDaysTest, WithMostIngredientsLockedEveryFridgeStillPlays) {
    const fs::path path = folder / "remote.json";
    nlohmann::json data;
    data["data"]["100"] = R"({"isDefault": true})";
    data["data"]["101"] = R"({"isDefault": true, "defaultOrder": 1})";
    std::ofstream(path) << nlohmann::json{{"ingredientsSerializedString", data.dump()}}.dump();
    Boot(path);
    int open = 0;
    for (IngredientShopItem* item : ShopManager::Instance()->IngredientsShopItems())
        if (item && item->IsOpen()) ++open;
    EXPECT_EQ(open, 2);
    engine::GameObject* go = engine::GameObject::Create("Autoplayer");
    auto* player = go->AddComponent<Autoplayer>();
    player->levels = 6;
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 60000));
    EXPECT_EQ(player->Failures(), 0);
    int fridges = 0;
    for (const std::string& line : player->Lines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("Fridge (timed out)"), std::string::npos);
        if (line.find("stages Fridge,") != std::string::npos) ++fridges;
    }
    EXPECT_GE(fridges, 4) << "the days hold fridge levels of more than one dish";
}

}  // namespace
}  // namespace kitchen

