/*
 * Follows the fridge stage from a tap to the result and the coins. A tap sends an ingredient from
 * a compartment and raises the spawner's sent count, whose share of the full amount opens the way
 * out and later closes spawning. Once the last flight has ended and a delay has passed, the stage
 * finishes and its rating and coins can be read. The special compartment adds a purchase that
 * enlarges the full amount. Settings, statistics and the recipe book are singletons, so tests set
 * the values they need before they build the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recipes/recipe_book.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "tests/stations/ingredients/fridge/fridge_fixture.h"

namespace kitchen {
namespace {

using IT = IngredientType;
using engine::Vector2;
using engine::Vector3;

TEST(FridgeTiersTest, TheTierPaidIsTheLastInListOrderWhoseShareOfTheFullAmountIsReached) {
    const std::vector<IngredientCountInfo> tiers{{3, 10}, {5, 20}, {7, 30}};
    // The largest count stands first here. At a full share both tiers qualify and the later entry
    // wins, so 10 is paid and not 20.
    const std::vector<IngredientCountInfo> unordered{{5, 20}, {3, 10}};
    struct Case {
        const char* name;
        const std::vector<IngredientCountInfo>* tiers;
        float massFactor;
        int freeCount;
        int coins;
    };
    // A tier's share is its count over the largest count plus the free ones. 4 / 7 = 0.57 lies
    // between 3 / 7 = 0.43 and 5 / 7 = 0.71, so it pays the tier of 3. With two free ingredients
    // the tier of 5 needs only 5 / 9 = 0.56.
    const Case cases[] = {
        {"5 of 7 pays the tier of 5", &tiers, 5.0f / 7.0f, 0, 20},
        {"4 of 7 pays the tier of 3", &tiers, 4.0f / 7.0f, 0, 10},
        {"below the smallest share pays nothing", &tiers, 2.0f / 7.0f, 0, 0},
        {"all pays the last", &tiers, 1.0f, 0, 30},
        {"free ingredients widen every share: 5 of 9", &tiers, 5.0f / 9.0f, 2, 20},
        {"tiers out of order: the last that qualifies in list order", &unordered, 1.0f, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FridgeLevelStage::TierCoins(*c.tiers, c.massFactor, c.freeCount), c.coins);
    }
    // An empty list has no largest count, so it pays nothing even at a full share.
    EXPECT_EQ(FridgeLevelStage::TierCoins({}, 1.0f, 0), 0);
    EXPECT_EQ(FridgeLevelStage::TierCoins({{0, 5}}, 1.0f, 0), 0) << "a largest count of 0 pays nothing";
    int maxCount = 0, minCount = 0;
    EXPECT_FALSE(FridgeLevelStage::TryGetCountRange({{0, 5}}, maxCount, minCount));
    EXPECT_FLOAT_EQ(FridgeLevelStage::TierShare(3, 7, 0), 3.0f / 7.0f);
    // With nothing in the denominator the share is 0 instead of the result of a division by zero.
    EXPECT_FLOAT_EQ(FridgeLevelStage::TierShare(3, 0, 0), 0.0f);
}

TEST(FridgePairsTest, TheWarningNamesEveryPairOnALineOfItsOwn) {
    using Pair = RecipeBook::IngredientPair;
    struct Case {
        std::vector<Pair> pairs;
        std::string text;
    };
    // Lines are separated by a break with none after the last pair, and the names keep their order
    // within a pair. The empty list has its own sentence without a count.
    const Case cases[] = {
        {{}, "No Incompatible Ingredient Pairs"},
        {{Pair(IT::Fish, IT::Banana)}, "Incompatible Ingredient Pairs Count = 1\nFish - Banana"},
        {{Pair(IT::Fish, IT::Banana), Pair(IT::Steak, IT::Strawberry)},
         "Incompatible Ingredient Pairs Count = 2\nFish - Banana\nSteak - Strawberry"},
    };
    for (const Case& c : cases) EXPECT_EQ(FridgeLevelStage::IncompatiblePairsText(c.pairs), c.text);
}

class FridgeStageFlowTest : public testing::FridgeStageTest {};

TEST_F(FridgeStageFlowTest, ATapIsAPressAndReleaseWithLittleHorizontalMovement) {
    // The full count of 5 stays above the three taps that should send something, so a case that
    // sends nothing does so because of its movement and not because spawning has closed.
    BuildLevel(Pages({{IT::Tomato, IT::Onion}}), {{IT::Tomato, true}}, {{5, 10}});
    StartLevel();
    const float minDelta = Spawner()->minDelta;
    struct Case {
        const char* name;
        Vector2 move;
        int sent;
    };
    const Case cases[] = {
        {"a still tap", {0.0f, 0.0f}, 1},
        {"just under the limit sideways", {minDelta * 0.5f, 0.0f}, 1},
        {"at the limit sideways is a drag", {minDelta, 0.0f}, 0},
        {"any way up or down is still a tap", {0.0f, 25.0f}, 1},
    };
    FridgeContainer* tomatoes = Compartments(IT::Tomato).at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sent count keeps growing from case to case, so each case is judged by the difference
        // it makes.
        const int before = Spawner()->CurrentIngredientsCount().Value();
        // Starting from whole coordinates keeps rounding small when the move is added and measured
        // again, which matters for the case that lies exactly at the limit.
        const Vector2 at = glm::round(ScreenOf(TrayOf(tomatoes)));
        Gesture(at, at + c.move);
        EXPECT_EQ(Spawner()->CurrentIngredientsCount().Value() - before, c.sent);
    }
    // A press on one compartment released over another sends nothing.
    const int before = Spawner()->CurrentIngredientsCount().Value();
    FridgeContainer* onions = Compartments(IT::Onion).at(0);
    engine::Input::TouchDown(0, ScreenOf(TrayOf(tomatoes)));
    Steps(1);
    // The touch state and the player's pointer event are fed separately, so both get the same
    // point, with a step between them.
    player->PointerDown(Vector3(ScreenOf(TrayOf(tomatoes)), 0.0f));
    engine::Input::TouchMove(0, ScreenOf(TrayOf(onions)));
    engine::Input::TouchUp(0);
    Steps(1);
    player->PointerUp(Vector3(ScreenOf(TrayOf(onions)), 0.0f));
    EXPECT_EQ(Spawner()->CurrentIngredientsCount().Value(), before);
}

TEST_F(FridgeStageFlowTest, SentIngredientsFlyOntoTheScalesUntilTheFullCountAndTheStageIsScored) {
    RecipeBook* book = RecipeBook::Instance();
    // The largest tier, 4, is the full amount, so each ingredient sent is worth a quarter. The
    // fish stands on the second page and is not sent in this test.
    BuildLevel(Pages({{IT::Tomato, IT::Onion, IT::Cucumber, IT::Banana}, {IT::Fish}}),
               {{IT::Tomato, true}, {IT::Onion, true}, {IT::Cucumber, true}, {IT::Banana, false}},
               {{2, 10}, {3, 20}, {4, 30}});
    EXPECT_FLOAT_EQ(Spawner()->MassFactor().Value(), 0.0f);
    StartLevel();
    EXPECT_FALSE(stage->IsMinProgressReached().Value());
    IngredientsSpawnController* spawner = Spawner();

    FridgeContainer* tomatoes = Compartments(IT::Tomato).at(0);
    Tap(TrayOf(tomatoes));
    ASSERT_EQ(spawner->CurrentIngredientsCount().Value(), 1);
    ASSERT_EQ(spawner->SpawningIngredientsCount(), 1);
    // The flight follows its curve: it rises above both ends on the way.
    Cuttable* flying = nullptr;
    // The loop keeps the last live cuttable, so it relies on the one just sent being the only one.
    for (Cuttable* c : CuttablesController::Cuttables()) flying = c;
    ASSERT_NE(flying, nullptr);
    const float startY = flying->GetTransform()->GetPosition().y;
    float highest = startY;
    // The height is sampled at every step because the peak lies somewhere inside the flight, and
    // its end would not show it.
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        highest = std::max(highest, flying->GetTransform()->GetPosition().y);
    }
    EXPECT_GT(highest, startY + 1.5f);
    Steps(40);
    EXPECT_EQ(spawner->SpawningIngredientsCount(), 0);
    ASSERT_EQ(spawner->SpawnedIngredients().size(), 1u);
    // One of four has landed and nothing is in flight, so the share is 1 / 4.
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 0.25f);

    // A tap on a landed ingredient sends it back into its compartment.
    Tap(flying->GetTransform()->GetPosition());
    Steps(40);
    // Sending it back also takes it off the sent count, so its place in the full amount is open
    // again.
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 0);
    EXPECT_TRUE(tomatoes->GetCuttableData(flying)->isAvailable);
    EXPECT_EQ(flying->GetTransform()->GetParent(), tomatoes->GetTransform());

    // Tomato, onion, the wrong banana; the minimum share (2 of 4) opens the way out.
    Tap(TrayOf(tomatoes));
    Tap(TrayOf(Compartments(IT::Onion).at(0)));
    // Two of four reaches the share of the smallest tier. The progress follows what has been sent,
    // so no flight needs to end first.
    EXPECT_TRUE(stage->IsMinProgressReached().Value());
    Tap(TrayOf(Compartments(IT::Banana).at(0)));
    EXPECT_TRUE(spawner->CanSpawnIngredients().Value());
    // The fourth sent stops spawning at once; the full count waits for the last flight.
    bool reached = false;
    // The listener is added before the fourth tap, so it cannot miss the notification.
    spawner->OnTargetMassReached().AddListener([&reached] { reached = true; });
    Tap(TrayOf(tomatoes));
    EXPECT_FALSE(spawner->CanSpawnIngredients().Value());
    EXPECT_FALSE(reached);
    // This refused tap is also why the cucumber appears among the missed ingredients below.
    Tap(TrayOf(Compartments(IT::Cucumber).at(0)));
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 4) << "no tap is taken once the full amount is sent";
    // The two waits separate two events: the first covers the last flight, which reports the full
    // amount, and the second covers the delay before the stage finishes.
    Steps(40);
    EXPECT_TRUE(reached);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started) << "the stage waits for its delay";
    Steps(40);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);

    // Missed cucumber (0.1), the wrong banana (0.2); banana and fish clash only when both are used.
    const float expected = 1.0f - 0.1f - 0.2f -
                           (book->FindIncompatiblePairs({IT::Tomato, IT::Onion, IT::Banana}).empty()
                                ? 0.0f
                                : book->IncompatiblePairExistencePenalty());
    // Without a clash among tomato, onion and banana the result is 0.7. The penalty is looked up
    // in the book, so the check follows the authored pairs.
    EXPECT_NEAR(level->LevelResult(), expected, 1e-5f);
    FridgeLevelStageRating* rating = stage->FridgeRating();
    EXPECT_EQ(rating->MissedIngredients(), std::vector<IT>{IT::Cucumber});
    EXPECT_EQ(rating->IncorrectIngredients(), std::vector<IT>{IT::Banana});
    // Coins depend on the amount alone: four of four pays the last tier even though one ingredient
    // was wrong and one was missed.
    EXPECT_EQ(level->CoinsReward(), 30);
    EXPECT_EQ(Spawner()->GetComponent<KitchenScalesContainer>(), nullptr);
}

TEST_F(FridgeStageFlowTest, IncompatiblePairsLowerTheResultOnceWhateverTheirNumber) {
    RecipeBook* book = RecipeBook::Instance();
    // Find three used types with more than one clash among them.
    const std::vector<IT> types{IT::Fish, IT::Banana, IT::Strawberry, IT::Steak};
    const auto pairs = book->FindIncompatiblePairs(types);
    // At least two pairs are needed, since with a single pair a penalty per pair and a single
    // penalty would give the same result.
    ASSERT_GE(pairs.size(), 2u) << "the authored book makes these clash";
    // The recipe lists no ingredients, so nothing counts as missed or incorrect and the clash
    // penalty is the only deduction.
    BuildLevel(Pages({types}), {}, {{4, 10}});
    StartLevel();
    // Four taps reach the full count of 4, which lets the stage finish without any other input.
    for (IT type : types) Tap(TrayOf(Compartments(type).at(0)));
    Steps(90);
    ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_NEAR(level->LevelResult(), 1.0f - book->IncompatiblePairExistencePenalty(), 1e-5f);
    // The rating still keeps every pair, although the result is lowered only once.
    EXPECT_EQ(stage->FridgeRating()->IncompatiblePairs(), pairs);
}

class SpecialFridgeTest : public testing::FridgeStageTest {
protected:
    // Call this before BuildLevel, as the tests here do. Equal start and final costs keep the
    // price fixed, so tests can compare balances exactly.
    void Offer(SpecialFridgePurchaseType how, int price) {
        SpecialFridgeSettings* settings = SpecialFridgeSettings::Instance();
        settings->isFridgeAvailable = true;
        settings->requiredLevelNumber = 1;
        settings->fridgeTypes = {SpecialFridgeType::Crab};
        settings->purchaseType = how;
        settings->costValue.startCost = price;
        settings->costValue.finalCost = price;
        settings->costValue.roundValue = 1;
    }
    // The container is reached through the stage, so this can be used only after BuildLevel.
    SpecialFridgeContainer* Special() const { return stage->specialFridgeController->CurrentContainer(); }
};

TEST_F(SpecialFridgeTest, OfferedFromItsLevelOn) {
    SpecialFridgeSettings* settings = SpecialFridgeSettings::Instance();
    settings->isFridgeAvailable = true;
    settings->requiredLevelNumber = 3;
    settings->fridgeTypes = {SpecialFridgeType::Crab};
    struct Case {
        int levelNumber;
        bool offered;
    };
    // The stored level number counts from zero: 2 stands for the third level, so it is the first
    // value that satisfies a required level of 3.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(c.levelNumber);
        SpecialFridgeType type;
        EXPECT_EQ(settings->TryGetFridgeType(type), c.offered) << c.levelNumber;
    }
    // The level number is still 5, high enough for the offer, so only the empty list of types can
    // cause the refusal.
    settings->fridgeTypes.clear();
    SpecialFridgeType type;
    EXPECT_FALSE(settings->TryGetFridgeType(type));
}

TEST_F(SpecialFridgeTest, BoughtWithCoinsItsIngredientsFlyAndCountTowardTheFullAmount) {
    Offer(SpecialFridgePurchaseType::Container, 40);
    // One coin less than the price, to test the lower side of the limit before the exact balance
    // is tried.
    StatisticsManager::Instance()->CoinsCount().SetValue(39);
    BuildLevel(Pages({{IT::Tomato}}), {{IT::Tomato, true}}, {{5, 10}});
    ASSERT_TRUE(stage->HasSpecialContainer());
    ASSERT_NE(Special(), nullptr);
    StartLevel();

    Tap(TrayOf(Special()));
    EXPECT_EQ(Special()->CurrentState().Value(), SpecialFridgeContainer::State::PurchaseContainer)
        << "too few coins: nothing changes";
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 39);

    StatisticsManager::Instance()->CoinsCount().SetValue(40);
    Tap(TrayOf(Special()));
    EXPECT_EQ(Special()->CurrentState().Value(), SpecialFridgeContainer::State::Purchased);
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 0) << "a balance equal to the price buys it";
    EXPECT_EQ(Spawner()->FreeIngredientsCount().Value(), 2);
    EXPECT_EQ(Spawner()->CurrentIngredientsCount().Value(), 1) << "its first ingredient flies at once";
    // The two free ingredients raise the full amount from 5 to 7, and the one already sent makes 1
    // / 7.
    EXPECT_FLOAT_EQ(Spawner()->MassFactor().Value(), 1.0f / 7.0f);

    // The rest is an ordinary compartment; spawning stops at 7 sent.
    Tap(TrayOf(Special()));
    // The tomato compartment holds three, so the last two taps send nothing. With the two special
    // ones that makes 5 of 7, and spawning stays open.
    for (int i = 0; i < 5; ++i) Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    EXPECT_EQ(Spawner()->CurrentIngredientsCount().Value(), 5) << "two special ones and the three tomatoes";
    EXPECT_TRUE(Spawner()->CanSpawnIngredients().Value());
}

TEST_F(SpecialFridgeTest, NoCoinsAreSpentOnceTheStageCanTakeNoMore) {
    Offer(SpecialFridgePurchaseType::Button, 10);
    StatisticsManager::Instance()->CoinsCount().SetValue(100);
    // The full count is 2, so the two taps below close spawning before the purchase is tried.
    BuildLevel(Pages({{IT::Tomato, IT::Onion}}), {{IT::Tomato, true}}, {{2, 10}});
    StartLevel();
    Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    Tap(TrayOf(Compartments(IT::Onion).at(0)));
    ASSERT_FALSE(Spawner()->CanSpawnIngredients().Value());
    // The purchase is called directly, without a tap, and 100 coins would cover the price of 10.
    // The closed spawning is therefore what must stop it, with both the state and the balance left
    // as they were.
    Special()->TryPurchase();
    EXPECT_EQ(Special()->CurrentState().Value(), SpecialFridgeContainer::State::PurchaseButton);
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 100);
}

}  // namespace
}  // namespace kitchen
