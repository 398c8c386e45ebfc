/*
 * Boots the full game, picks a level whose recipe begins at the fridge, and lets the autoplayer
 * play that one level while the test samples the fridge stage as it runs. The tests share an order
 * of calls: wait for the first order, move the level number, change the stored ingredients if
 * needed, ask for a new customer, wait again, then play. Sampling fills the fixture's fields, and
 * the checks read them once the run is over. The level number, stored queue and stage driver are
 * reached through global state, so the order of the writes matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ingredient_templates.h"
#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "core/config/plovix_game_config.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/fridge_stage_driver.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

using engine::Engine;

// The whole game booted headless, its levels built from the game's own
// templates, played by the autoplayer through touches.
class FridgeAutoplayTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing::BootGame();
    }

    // Gives null until both the GUI manager and its screen manager exist, so it can be polled from
    // the moment the run begins.
    static CustomUI::Screen* Shown() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    }
    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
    // An order counts as ready when the customer screen is up and the restaurant already holds a
    // level. The result is false if the limit of 600 runs out first, which is why callers assert
    // on it.
    bool WaitForOrder() {
        return Engine::RunUntil(
            [] {
                return Shown() && Shown()->currentScreenType == CustomUI::ScreenType::CustomerScreen && Director() &&
                       Director()->Current();
            },
            600);
    }
    // The first level number from here whose recipe starts at the fridge.
    static int FindFridgeLevel() {
        auto& number = StatisticsManager::Instance()->CurrentLevelNumber();
        const int start = number.Value();
        // Stays -1 when none of the 60 numbers tried fits, and callers assert on that. With a
        // start of 5 and a match at 7, the loop tries 5, 6 and 7, then stops because found is no
        // longer negative.
        int found = -1;
        for (int n = start; n < start + 60 && found < 0; ++n) {
            // The recipe lookup takes no level argument, so the shared level number itself has to
            // be moved for each try.
            number = n;
            const IRecipeDaySet* set = nullptr;
            int day = 0;
            std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
            std::shared_ptr<IRecipeStage> first;
            if (recipe && recipe->TryGetStage(0, first) && first &&
                first->CurrentLevelStageType() == LevelStageType::Fridge)
                found = n;
        }
        // Puts the shared number back, so the search leaves the level unchanged and the caller
        // decides when to switch.
        number = start;
        return found;
    }
    // Fills the front of the fridge with a page of what the order does not
    // name, so its own ingredients stand on a later page.
    static void PushOrderToALaterPage() {
        // The recipe is looked up from the current level number, so that number must be set before
        // this helper is called. The assert below returns from the helper alone, not from the
        // test.
        const IRecipeDaySet* set = nullptr;
        int day = 0;
        std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
        ASSERT_TRUE(recipe);
        SerializedIngredientsQueue stored;
        SerializedIngredientsQueue::TryDeserialize(stored);
        std::vector<SerializedIngredient> front;
        for (IngredientType type : content::AuthoredIngredientTypes()) {
            if (front.size() == 12) break;
            const auto& infos = recipe->IngredientInfos();
            if (std::any_of(infos.begin(), infos.end(), [type](const RecipeIngredientInfo& i) { return i.type == type; }))
                continue;
            front.push_back({type, 0});
        }
        // Inserting ahead of the stored entries keeps them in order: with 12 fillers, the entry at
        // index 0 moves to index 12. Fewer fillers go in if the authored types run out first.
        stored.queue.insert(stored.queue.begin(), front.begin(), front.end());
        SerializedIngredientsQueue::Serialize(stored);
    }

    // Plays one level with the autoplayer, watching its fridge stage.
    void PlayOneLevel() {
        auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        player->levels = 1;
        ASSERT_TRUE(Engine::RunUntil(
            [&] {
                // The `!fridge` test makes this branch succeed once. Without it the listener would
                // be added again on later polls and one full count would be tallied several times.
                if (Restaurant* director = Director())
                    if (Level* level = director->Current(); level && !fridge)
                        if (LevelStage* stage = level->CurrentLevelStage().Value())
                            if (auto* f = dynamic_cast<FridgeLevelStage*>(stage); f && f->IsStarted()) {
                                fridge = f;
                                fridge->SpawnController()->OnTargetMassReached().AddListener([this] { ++fullCounts; });
                            }
                if (FridgeLevelStage* f = fridge.Get()) {
                    // Maxima are kept because the pager may turn back and the sent count may drop
                    // before the level ends.
                    pages = std::max(pages, int(f->GetFridgeNew()->CreatedCells().size()));
                    if (auto* ui = engine::FindObjectOfType<UIFridgeLevelStage>())
                        if (UIFridgeAdditional* pager = ui->FridgeAdditional())
                            furthestPage = std::max(furthestPage, pager->horizontalScrollSnap->CurrentPage());
                    if (auto* spawner = f->ScalesSpawnController()) {
                        mostSent = std::max(mostSent, spawner->CurrentIngredientsCount().Value());
                        lastMass = spawner->MassFactor().Value();
                    }
                }
                // Ends the run when the whole level is done, not just the fridge, so the stages
                // after it are played too.
                return player->IsDone();
            },
            40000));
        // Guards the index below: the single level asked for must have produced exactly one report
        // line.
        ASSERT_EQ(player->Lines().size(), 1u);
        line = player->Lines()[0];
        EXPECT_EQ(player->Failures(), 0) << line;
    }

    // Null until a started fridge stage has been seen, so a null here after a run tells the tests
    // that the stage was not caught.
    engine::Ref<FridgeLevelStage> fridge;
    int fullCounts = 0;
    int pages = 0;
    int furthestPage = 0;
    int mostSent = 0;
    // Holds the latest sample rather than a maximum, so it shows the mass factor at the last poll
    // that found the spawner.
    float lastMass = 0.0f;
    std::string line;
};

TEST_F(FridgeAutoplayTest, TheDriverFillsTheScalesThroughTouchesAndTheStageIsScored) {
    SpecialFridgeSettings::Instance()->isFridgeAvailable = false;
    ASSERT_TRUE(WaitForOrder());
    const int levelNumber = FindFridgeLevel();
    ASSERT_GE(levelNumber, 0) << "some early recipe starts at the fridge";
    // Comes before the queue is rewritten, since the fillers are chosen against the recipe of this
    // level.
    StatisticsManager::Instance()->CurrentLevelNumber() = levelNumber;
    PushOrderToALaterPage();
    // The order shown was made before the level number moved: take the next order.
    Director()->ShowNewCustomer();
    ASSERT_TRUE(WaitForOrder());
    std::shared_ptr<IRecipe> recipe = Director()->CurrentRecipe();
    int largest = 0, smallest = 0;
    ASSERT_TRUE(FridgeLevelStage::TryGetCountRange(recipe->IngredientCountInfos(), largest, smallest));

    PlayOneLevel();
    ASSERT_TRUE(fridge) << "the fridge stage was played";
    EXPECT_NE(line.find("Fridge"), std::string::npos) << line;
    // Needed beside the check above, because a skipped stage's text also contains "Fridge" and
    // would pass that one.
    EXPECT_EQ(line.find("Fridge (skipped)"), std::string::npos) << line;
    EXPECT_EQ(mostSent, largest) << "the full amount was sent";
    ASSERT_GE(pages, 2) << "this fridge has pages to turn";
    // Pages count from zero here, so 1 means the second page was reached.
    EXPECT_GE(furthestPage, 1) << "the driver dragged the pager on";
    EXPECT_FLOAT_EQ(lastMass, 1.0f);
    EXPECT_EQ(fullCounts, 1);
    EXPECT_EQ(fridge->CurrentState().Value(), LevelBehaviourState::Finished);
    // Only the ordered ingredients were sent: nothing is missed but what did not fit.
    EXPECT_TRUE(fridge->FridgeRating()->IncorrectIngredients().empty());
    EXPECT_TRUE(fridge->FridgeRating()->IncompatiblePairs().empty());
    EXPECT_GE(Director()->Current()->CoinsReward(),
              FridgeLevelStage::TierCoins(recipe->IngredientCountInfos(), 1.0f, 0));
}

TEST_F(FridgeAutoplayTest, StoppingAtTheSmallestTierTheDriverLeavesByTheNextButton) {
    SpecialFridgeSettings::Instance()->isFridgeAvailable = false;
    ASSERT_TRUE(WaitForOrder());
    const int levelNumber = FindFridgeLevel();
    ASSERT_GE(levelNumber, 0);
    StatisticsManager::Instance()->CurrentLevelNumber() = levelNumber;
    Director()->ShowNewCustomer();
    ASSERT_TRUE(WaitForOrder());
    std::shared_ptr<IRecipe> recipe = Director()->CurrentRecipe();
    int largest = 0, smallest = 0;
    ASSERT_TRUE(FridgeLevelStage::TryGetCountRange(recipe->IngredientCountInfos(), largest, smallest));
    // With equal counts, sending the smallest amount would also be the full amount, and the two
    // ways of ending could not be told apart.
    if (smallest == largest) GTEST_SKIP() << "a single tier leaves no early exit";
    const float share = FridgeLevelStage::TierShare(smallest, largest, 0);
    // Replaces the driver used for fridge stages with one that aims for the smallest tier's share
    // of the largest count.
    StageDrivers::Register(LevelStageType::Fridge, [share] { return std::make_unique<FridgeStageDriver>(share); });

    PlayOneLevel();
    // Runs ahead of the next assert, which would return from the test and leave the partial-share
    // driver registered. A failed assert inside the play helper still gets here, as it leaves that
    // helper alone.
    RegisterFridgeStageDriver();
    ASSERT_TRUE(fridge);
    EXPECT_EQ(mostSent, smallest);
    EXPECT_EQ(fullCounts, 0) << "the stage ended by its next button, not by the full count";
    EXPECT_EQ(fridge->CurrentState().Value(), LevelBehaviourState::Finished);
}

TEST_F(FridgeAutoplayTest, AFridgeThatCantFillTheScalesIsSkippedAtOnceByTheGameScreensNextButton) {
    SpecialFridgeSettings::Instance()->isFridgeAvailable = false;
    ASSERT_TRUE(WaitForOrder());
    const int levelNumber = FindFridgeLevel();
    ASSERT_GE(levelNumber, 0);
    StatisticsManager::Instance()->CurrentLevelNumber() = levelNumber;
    // A page of empty compartments: nothing to take.
    SerializedIngredientsQueue empty;
    empty.queue.push_back({IngredientType::None, 0});
    // Written before the new customer is asked for, so the next order is set up with this queue in
    // place.
    SerializedIngredientsQueue::Serialize(empty);
    Director()->ShowNewCustomer();
    ASSERT_TRUE(WaitForOrder());
    const double begun = engine::Time::UnscaledTime();
    PlayOneLevel();
    ASSERT_TRUE(fridge);
    EXPECT_EQ(mostSent, 0);
    EXPECT_EQ(fridge->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    // The clock starts before the autoplayer is created, so the 120 seconds cover the whole level,
    // including the board and later stages.
    EXPECT_LT(engine::Time::UnscaledTime() - begun, 120.0) << "no wait for a share the fridge can't give";
}

}  // namespace
}  // namespace kitchen
