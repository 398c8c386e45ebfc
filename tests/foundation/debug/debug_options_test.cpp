/*
 * Presses the debug cheats and follows each one to what it changes: stored level, balances, opened
 * shop items or the recipe text. Most tests go through DebugConsole by option name, which covers
 * both the registration and the DebugOptions method behind it; the others call the shared options
 * object directly. Results are read back through StatisticsManager, PlayerPrefs or the item
 * itself. The level buttons also need a GameManager with a restaurant, which a test gets only by
 * calling CreateGame.
 */
#include "foundation/debug/debug_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "economy/items/content_item_base.h"
#include "economy/items/knife_shop_item.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "foundation/debug/debug_console.h"
#include "tests/support/economy_doubles.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using engine::PlayerPrefs;

// Counts the customer requests, which shows whether a level change reached the restaurant. It is a
// component as well, so a game object can hold it.
class RestaurantDouble : public engine::Component, public IRestaurant {
public:
    void ShowNewCustomer() override { ++customers; }
    int customers = 0;
};

class DebugOptionsTest : public testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Points at the shared instance, the same one the console buttons act on.
        options = &DebugOptions::Current();
    }

    // Kept out of SetUp so that a test can also run the options with no game present.
    GameManager* CreateGame() {
        restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantDouble>();
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->restaurant = restaurant;
        return manager;
    }
    static int Level() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

    DebugOptions* options = nullptr;
    RestaurantDouble* restaurant = nullptr;
};

TEST_F(DebugOptionsTest, ConsoleOffersTheCheatsAsButtonsAndTheRecipeAsAField) {
    std::vector<std::string> names;
    std::vector<DebugOption::Kind> kinds;
    for (const auto& option : DebugConsole::Options()) {
        names.push_back(option.name);
        kinds.push_back(option.kind);
    }
    // The comparison covers order and exact spelling, since PressButton and TryReadField look
    // options up by these names.
    const std::vector<std::string> expected = {"NextLevel", "PreviousLevel", "AddMoney", "AddGems", "OpenAll",
                                               "RecipeType", "NextColorScheme", "PreviousLColorScheme"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), DebugOption::Kind::Field), 1);
    EXPECT_TRUE(DebugConsole::PressButton("NextColorScheme"));
    // A field is listed among the options but cannot be pressed, so the call reports false.
    EXPECT_FALSE(DebugConsole::PressButton("RecipeType"));
}

TEST_F(DebugOptionsTest, LevelButtonsJumpTheStoredLevelAndBringTheNextCustomer) {
    CreateGame();
    EXPECT_TRUE(DebugConsole::PressButton("NextLevel"));
    EXPECT_TRUE(DebugConsole::PressButton("NextLevel"));
    EXPECT_EQ(Level(), 2);
    EXPECT_TRUE(DebugConsole::PressButton("PreviousLevel"));
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("current_level_number"), 1);
    // One customer for each change that took place: 0 to 1, 1 to 2 and 2 to 1.
    EXPECT_EQ(restaurant->customers, 3);

    DebugConsole::PressButton("PreviousLevel");
    // The first of these two presses goes from 1 to 0 and brings customer 4. This one finds level
    // 0, so it changes nothing and brings nobody.
    DebugConsole::PressButton("PreviousLevel");
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(restaurant->customers, 4) << "nothing comes before the first level";
}

TEST_F(DebugOptionsTest, LevelButtonsWithoutAGameCreateNone) {
    engine::LogCapture log;
    options->NextLevel();
    EXPECT_EQ(Level(), 0);
    // Uses the lookup that does not create, so the check cannot produce the very object it expects
    // to be absent.
    EXPECT_EQ(GameManager::InstanceIfExist(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Debug options: no game manager to change the level"));
}

TEST_F(DebugOptionsTest, MoneyAndGemsButtonsRaiseTheStoredBalances) {
    StatisticsManager::Instance()->CoinsCount() = 250;
    StatisticsManager::Instance()->GemsCount() = 4;
    DebugConsole::PressButton("AddMoney");
    DebugConsole::PressButton("AddGems");
    // Each button adds 1000 to what is there: 250 becomes 1250 and 4 becomes 1004.
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 1250);
    EXPECT_EQ(StatisticsManager::Instance()->GemsCount().Value(), 1004);
    // The new balance must also be in the preferences, not just in the manager.
    EXPECT_EQ(PlayerPrefs::GetInt("coins_count"), 1250);
}

TEST_F(DebugOptionsTest, MoneyButtonCreditsTheCoinsWhenTheirFlightLands) {
    UseCollectEffects();
    StatisticsManager::Instance()->CoinsCount() = 0;
    options->AddMoney();
    ASSERT_EQ(coinsEffect->flights.size(), 1u);
    // The 20 is how many coins fly, not the amount. The full 1000 is on the balance once the
    // flight has landed.
    EXPECT_EQ(coinsEffect->flights[0].count, 20);
    coinsEffect->LandAll();
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 1000);
}

TEST_F(DebugOptionsTest, OpenAllOpensEveryAuthoredItemTypeByTypeInDeclarationOrder) {
    testing::ShopCatalogDouble catalog;
    ASSERT_TRUE(catalog.LoadAuthored());
    std::vector<ItemType> openedTypes;
    // Records the type of each item as it opens, which captures the order that the final state of
    // the catalog cannot show.
    const auto listener = ContentItemBase::OnOpened.Add([&](ContentItemBase* item) {
        openedTypes.push_back(dynamic_cast<ShopItemBase*>(item)->CurrentItemType());
    });

    DebugConsole::PressButton("OpenAll");
    // The event is static and the listener refers to a local vector, so it is removed before an
    // assertion can leave the test early.
    ContentItemBase::OnOpened.Remove(listener);

    for (const auto& item : catalog.items) {
        SCOPED_TRACE(item->ContentKey());
        // Consumable items are exempt from the open check.
        if (item->IsConsumable()) continue;
        EXPECT_TRUE(item->IsOpen());
        // A default item counts as open without a stored key, so the key is required only for the
        // rest.
        if (!item->IsDefault()) {
            EXPECT_TRUE(PlayerPrefs::HasKey(item->OpenPrefsKey()));
        }
    }
    // An empty list counts as sorted, so without this the order check could pass with nothing
    // opened.
    ASSERT_FALSE(openedTypes.empty());
    // Ranks a type by its position among the enum members, not by its numeric value. An unlisted
    // type gets the member count and so sorts last.
    auto declarationIndex = [](ItemType type) {
        const auto& members = EnumMembers<ItemType>();
        for (size_t i = 0; i < std::size(members); ++i)
            if (members[i].value == type) return i;
        return std::size(members);
    };
    // Equal neighbours are allowed, so several items of one type may follow each other, but a type
    // may not come back after a later one.
    EXPECT_TRUE(std::is_sorted(openedTypes.begin(), openedTypes.end(), [&](ItemType a, ItemType b) {
        return declarationIndex(a) < declarationIndex(b);
    }));
}

TEST_F(DebugOptionsTest, OpenAllSkipsTypesWithoutItems) {
    testing::ShopCatalogDouble catalog;
    KnifeShopItem* knife = catalog.Add<KnifeShopItem>("15");
    // Starts after the catalog is filled, so the counts below cover OpenAll alone. Item types with
    // nothing in the catalog must pass without a warning or an error.
    engine::LogCapture log;
    options->OpenAll();
    EXPECT_TRUE(knife->IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DebugOptionsTest, RecipeTypeReadsEmptyUntilTheRestaurantWritesIt) {
    std::string value;
    ASSERT_TRUE(DebugConsole::TryReadField("RecipeType", value));
    // The unset value is the literal word, not a string of length zero.
    EXPECT_EQ(value, "empty");

    std::vector<std::string> changed;
    options->PropertyChanged.Add([&](DebugOptions* sender, std::string_view name) {
        EXPECT_EQ(sender, options);
        // Stores a copy, because the name arrives as a view that need not outlive the call.
        changed.emplace_back(name);
    });
    options->SetRecipeType("Burger");
    ASSERT_TRUE(DebugConsole::TryReadField("RecipeType", value));
    EXPECT_EQ(value, "Burger");
    // One write raises exactly one notification, carrying the same name the console uses for the
    // field.
    EXPECT_EQ(changed, std::vector<std::string>{"RecipeType"});
}

}  // namespace
}  // namespace kitchen
