/*
 * Takes a game manager through waking, its start flow and moves between levels, and checks what it
 * asks of the restaurant and what it leaves in PlayerPrefs. The restaurant is a double that notes
 * the state of the store at each request, so the tests can check the order of steps as well as the
 * number of customers. The ingredients queue is seeded from the default items of the shop double,
 * and the level number is read and set through StatisticsManager.
 */
#include "core/game/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recipes/serialized_ingredients_queue.h"
#include "core/game/i_restaurant.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using engine::PlayerPrefs;

// Records every request for a customer with what the store held then.
class RestaurantDouble : public engine::Component, public IRestaurant {
public:
    // A snapshot taken during the request. Both values can change afterwards, so reading them at
    // the end of a test would not show the order.
    struct Call {
        int levelNumber;
        bool queueStored;
    };
    void ShowNewCustomer() override {
        calls.push_back({StatisticsManager::Instance()->CurrentLevelNumber().Value(),
                         PlayerPrefs::HasKey(SerializedIngredientsQueue::KEY)});
    }
    std::vector<Call> calls;
};

class GameManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalog = std::make_unique<testing::ShopCatalogDouble>();
        restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantDouble>();
    }
    void TearDown() override {
        catalog.reset();
        EngineTest::TearDown();
    }

    void AddIngredient(const char* key, IngredientType type, bool isDefault, int defaultOrder) {
        auto* item = catalog->Add<IngredientShopItem>(key, isDefault);
        item->ingredientType = type;
        item->defaultOrder = defaultOrder;
    }

    // A game manager on an inactive object, so fields can be set before it wakes.
    GameManager* CreateManager(float cutCoeff = 1.0f) {
        auto* go = engine::GameObject::Create("GameManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<GameManager>();
        manager->cutCoeff = cutCoeff;
        manager->restaurant = restaurant;
        // The manager wakes here and copies cutCoeff into the static factor, so the fields have to
        // be set above. Its start waits for the next engine step, which lets tests call the flow
        // directly without a second customer.
        go->SetActive(true);
        return manager;
    }

    static void SetLevel(int level) { StatisticsManager::Instance()->CurrentLevelNumber() = level; }
    static int Level() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

    std::unique_ptr<testing::ShopCatalogDouble> catalog;
    RestaurantDouble* restaurant = nullptr;
};

TEST_F(GameManagerTest, WakingCopiesTheCutFactorAndStartingAsksForTheFirstCustomer) {
    // The factor is static and outlives the manager, so it gets a known value first and is put
    // back at the end for later tests.
    GameManager::coeff = 1.0f;
    CreateManager(1.5f);
    EXPECT_FLOAT_EQ(GameManager::coeff, 1.5f);
    EXPECT_TRUE(restaurant->calls.empty());
    engine::Engine::Step();
    ASSERT_EQ(restaurant->calls.size(), 1u);
    // Further frames must not ask again: the first request belongs to the start, not to the
    // update.
    engine::Engine::Step(3);
    EXPECT_EQ(restaurant->calls.size(), 1u);
    GameManager::coeff = 1.0f;
}

TEST_F(GameManagerTest, FreshInstallSeedsTheQueueFromDefaultItemsAfterTheFirstCustomer) {
    // Added out of order on purpose of the sort: by defaultOrder the queue is Salad, Onion,
    // Tomato, stored as types 12, 4 and 5. Cheese is left out as it is not a default item, and the
    // knife because it is not an ingredient.
    AddIngredient("100", IngredientType::Tomato, true, 2);
    AddIngredient("101", IngredientType::Salad, true, 0);
    AddIngredient("102", IngredientType::Cheese, false, 1);
    AddIngredient("103", IngredientType::Onion, true, 1);
    catalog->Add<KnifeShopItem>("14", true);
    const int flushes = prefs->FlushCount();

    CreateManager()->StartGameFlow();

    ASSERT_EQ(restaurant->calls.size(), 1u);
    // The first customer is requested while the queue is still missing from the store; seeding
    // comes after.
    EXPECT_FALSE(restaurant->calls[0].queueStored);
    EXPECT_EQ(PlayerPrefs::GetString(SerializedIngredientsQueue::KEY),
              R"({"queue":[{"order":0,"type":12},{"order":1,"type":4},{"order":2,"type":5}]})");
    // A higher flush count shows that the queue was also written out, not just set in memory.
    EXPECT_GT(prefs->FlushCount(), flushes);
}

TEST_F(GameManagerTest, StoredQueueIsKeptAndAnUnreadableOneIsReplaced) {
    AddIngredient("100", IngredientType::Tomato, true, 0);
    const char* kept = R"({"queue":[{"order":0,"type":9},{"order":1,"type":5}]})";
    // The shop alone would seed a single entry of type 5, so the two-entry queue can survive only
    // if it was kept. Broken JSON and a readable but empty queue both count as nothing stored and
    // are replaced.
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {
        {kept, kept},
        {R"({"queue":[)", R"({"queue":[{"order":0,"type":5}]})"},
        {R"({"queue":[]})", R"({"queue":[{"order":0,"type":5}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString(SerializedIngredientsQueue::KEY, c.stored);
        CreateManager()->StartGameFlow();
        EXPECT_EQ(PlayerPrefs::GetString(SerializedIngredientsQueue::KEY), c.expected);
    }
}

TEST_F(GameManagerTest, WithoutDefaultIngredientsNothingIsWritten) {
    AddIngredient("100", IngredientType::Tomato, false, 0);
    CreateManager()->StartGameFlow();
    // The lack of a queue does not hold back the customer.
    EXPECT_EQ(restaurant->calls.size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey(SerializedIngredientsQueue::KEY));
}

TEST_F(GameManagerTest, LevelMovesForwardAndBackAndEachMoveBringsACustomer) {
    GameManager* manager = CreateManager();
    manager->CreateNextLevel();
    manager->CreateNextLevel();
    manager->CreatePrevLevel();
    // No engine step runs in this test, so the manager's own start adds no request and the three
    // calls come from the three moves. Each one holds the new level (1, 2, then 1), so the number
    // changes before the customer is asked for.
    ASSERT_EQ(restaurant->calls.size(), 3u);
    EXPECT_EQ(restaurant->calls[0].levelNumber, 1);
    EXPECT_EQ(restaurant->calls[1].levelNumber, 2);
    EXPECT_EQ(restaurant->calls[2].levelNumber, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("current_level_number"), 1);
}

TEST_F(GameManagerTest, PreviousLevelAtTheFirstLevelDoesNothing) {
    GameManager* manager = CreateManager();
    SetLevel(0);
    engine::LogCapture log;
    manager->CreatePrevLevel();
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(restaurant->calls.empty());
    // The refused move leaves one warning and neither lowers the level below 0 nor brings a
    // customer.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(GameManagerTest, MissingRestaurantIsLoggedAndTheLevelStillMoves) {
    GameManager* manager = CreateManager();
    manager->restaurant = nullptr;
    engine::LogCapture log;
    manager->CreateNextLevel();
    // The level goes from 0 to 1 although nobody can show the customer; the error is logged and
    // the move stands.
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GameManager has no restaurant to show the next customer"));
}

}  // namespace
}  // namespace kitchen
