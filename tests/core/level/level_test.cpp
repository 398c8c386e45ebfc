/*
 * Plays whole levels on the fixture's templates: how the row of stages and tables is laid out, how
 * a level walks through its stages, and how results, rewards and interstitials come out of it. A
 * level goes through InitializeLevel, StartLevel and then one StartNextStage per stage, the last
 * of which finishes the level. Tests watch it through its state, the static stage events, the
 * shared journal, the recorded links and captured log lines. Layout numbers follow from the
 * template widths in the fixture, so changing a width changes the expected positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/level/level_builder.h"
#include "core/sdk/plovix_manager.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

using S = Level::State;
using T = LevelStageType;
using testing::TestStage;

class LevelFlowTest : public testing::LevelTest {
protected:
    // The positions along the row of the level's own tables, in creation order.
    static std::vector<float> RowTables(Level* level) {
        std::vector<float> xs;
        // Looks at direct children only. The table a stage makes for itself hangs under that
        // stage's table place and is left out.
        for (engine::Transform* child : level->GetTransform()->Children())
            if (child->GetGameObject()->GetComponent<Table>()) xs.push_back(child->GetLocalPosition().x);
        return xs;
    }
};

TEST_F(LevelFlowTest, StagesAndTablesStandInARowEndingAtTheCustomerTable) {
    // The state after seeding with 4, the links' level number, is kept for comparison. The
    // generator is then moved away with 99, so the states can match again only if making the level
    // seeds it.
    engine::Random::InitState(4);
    const auto seeded = engine::Random::GetState();
    engine::Random::InitState(99);
    Level* level = MakeLevel();
    EXPECT_EQ(engine::Random::GetState(), seeded) << "the level seeds the generator with the level number";
    EXPECT_EQ(links.registryClears, 1);

    // An unfilled stage, a kind without a template, a template without a
    // stage and an empty link are all skipped.
    level->InitializeLevel(Recipe({T::None, T::Fridge, T::Clean, T::FryingPanStage, T::Glass, T::Bowl, T::PlateStage}),
                           nullptr, nullptr);
    EXPECT_EQ(level->CurrentState().Value(), S::Initialized);
    const auto stages = level->CurrentLevelStages();
    // Four of the seven recipe entries are skipped, which leaves three stages. The loop below
    // indexes the list, so a wrong size has to stop the test.
    ASSERT_EQ(stages.size(), 3u);
    // Worked out from the customer table at 0 towards the left, each stage standing its own width
    // before its neighbour: the plate at 0 - 10 = -10, the pan at -10 - 15 = -25, the fridge at
    // -25 - 10 = -35.
    const float expectedX[] = {-35.0f, -25.0f, -10.0f};
    const T expectedKind[] = {T::Fridge, T::FryingPanStage, T::PlateStage};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stages[i]->StageType(), expectedKind[i]);
        EXPECT_FLOAT_EQ(stages[i]->GetTransform()->GetLocalPosition().x, expectedX[i]);
        EXPECT_EQ(stages[i]->GetTransform()->GetParent(), level->GetTransform());
        engine::Transform* tablePlace = stages[i]->tableParent.Get();
        ASSERT_NE(tablePlace, nullptr);
        ASSERT_EQ(tablePlace->Children().size(), 1u) << "each stage makes its own table";
        EXPECT_EQ(tablePlace->Children()[0]->GetLocalPosition(), engine::Vector3(0.0f));
        // Guards the pairing after skips: the pan is built stage 1 but recipe entry 3, and it must
        // hold the recipe stage of its own kind.
        EXPECT_EQ(stages[i]->RecipeStage()->CurrentLevelStageType(), expectedKind[i]);
    }
    // A common table of width 10 closes the left end at -35 - 10 = -45. The customer table stands
    // at 0, and one more table follows after its width of 12.
    EXPECT_EQ(RowTables(level), (std::vector<float>{-45.0f, 0.0f, 12.0f}));
    EXPECT_EQ(ratings->LevelStageRatings().size(), 3u);

    // Destroy takes effect during a later frame, so a step has to run before the second clear can
    // be counted.
    engine::Destroy(level->GetGameObject());
    engine::Engine::Step();
    EXPECT_EQ(links.registryClears, 2) << "the registry is emptied when the level goes";
}

TEST_F(LevelFlowTest, ALevelRunsItsStagesThroughOneProtocolToFinish) {
    Level* level = MakeLevel();
    level->InitializeLevel(Recipe({T::Fridge, T::FryingPanStage, T::PlateStage}), nullptr, nullptr);
    // Banana is used twice but is expected once in the pan's list, and Tomato is not counted as
    // unsuitable.
    const std::vector<IngredientType> used = {IngredientType::Banana, IngredientType::Strawberry,
                                              IngredientType::Tomato, IngredientType::Banana};
    ratings->AddUsedIngredients(used);
    TestStage* fridge = Stage(level, 0);
    TestStage* pan = Stage(level, 1);
    TestStage* plate = Stage(level, 2);
    // The fridge still finishes at once, so this run covers both an immediate hand-over and held
    // ones.
    pan->finishAtOnce = false;
    plate->finishAtOnce = false;

    std::vector<std::string> events;
    // These events are static and their handlers capture local variables by reference, so they
    // must be removed before the test returns.
    auto started = Level::OnLevelStageStarted.Add(
        [&](LevelStage* s) { events.push_back("started " + EnumToString(s->StageType())); });
    auto finished = Level::OnLevelStageFinished.Add(
        [&](LevelStage* s) { events.push_back("finished " + EnumToString(s->StageType())); });
    std::vector<S> states;
    // Subscribing delivers the current state straight away, which is why the expected list starts
    // with Initialized although the level was initialised earlier.
    auto watch = level->CurrentState().Subscribe([&](const S& s) { states.push_back(s); });

    engine::LogCapture log;
    level->StartLevel();
    EXPECT_EQ(level->CurrentState().Value(), S::GamePlay);
    EXPECT_EQ(level->CurrentLevelStage().Value(), fridge);
    // The index runs one ahead of the playing stage: with stage 0 current it is 1, the entry that
    // comes next.
    EXPECT_EQ(level->CurrentRecipeStageIndex(), 1);

    level->StartNextStage();  // fridge -> pan
    EXPECT_EQ(level->CurrentLevelStage().Value(), pan);
    EXPECT_EQ(level->CurrentRecipeStageIndex(), 2);
    EXPECT_EQ(pan->PrevStage(), fridge);
    EXPECT_EQ(pan->NextStage(), plate);

    level->StartNextStage();  // pan hands over to the plate
    EXPECT_EQ(pan->CurrentState().Value(), LevelBehaviourState::Finishing);
    const auto journalBefore = journal.size();
    // The pan is still Finishing, so this call must neither start the plate nor move the index
    // past 2. Without that guard a double tap would skip a stage.
    level->StartNextStage();
    EXPECT_EQ(journal.size(), journalBefore) << "a repeat advance during a hand-over does nothing";
    EXPECT_EQ(level->CurrentRecipeStageIndex(), 2);
    pan->CompleteFinish();
    // Completing the pan's finish is enough to start the plate; no further StartNextStage is
    // needed.
    EXPECT_EQ(level->CurrentLevelStage().Value(), plate);
    EXPECT_EQ(level->CurrentRecipeStageIndex(), 3);

    // The unsuitable-ingredient rule of the frying pan: both ingredients are
    // listed, the result is lowered once.
    EXPECT_EQ(pan->Rating()->UnsuitableIngredients(),
              (std::vector<IngredientType>{IngredientType::Banana, IngredientType::Strawberry}));
    EXPECT_EQ(pan->Rating()->NegativeRatingTypes(),
              (std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::UnsuitableFryingIngredient}));
    // Two unsuitable ingredients still cost 0.15 once, from 1 to 0.85, because the negative type
    // is recorded a single time.
    EXPECT_FLOAT_EQ(level->LevelResult(), 0.85f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LevelResult = 0.85"));
    EXPECT_TRUE(fridge->Rating()->IsCorrect());

    level->StartNextStage();  // past the last stage: the plate finishes
    // The plate holds its finish open, which makes this short-lived state visible. The level
    // reaches Finish when that step completes.
    EXPECT_EQ(level->CurrentState().Value(), S::LastStageFinishing);
    plate->CompleteFinish();
    EXPECT_EQ(level->CurrentState().Value(), S::Finish);
    EXPECT_EQ(states, (std::vector<S>{S::Initialized, S::GamePlay, S::LastStageFinishing, S::Finish}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"started Fridge", "finished Fridge", "started FryingPanStage",
                                        "finished FryingPanStage", "started PlateStage", "finished PlateStage"}));
    // Three stages and three openings of the recipe's unlock ingredient; repeats are passed on to
    // the links and not filtered out.
    EXPECT_EQ(links.opened, std::vector<IngredientType>(3, IngredientType::Cheese));
    EXPECT_TRUE(GUIManager::Instance()->InputHolders().empty());

    LevelStageNegativeRatingType complaint;
    LevelStageRating* where = nullptr;
    EXPECT_TRUE(ratings->TryGetNegativeInfo(complaint, where));
    // The complaint leads back to the stage that caused it: the pan's own rating object, compared
    // by address.
    EXPECT_EQ(where, pan->Rating());

    level->StartNextStage();
    EXPECT_EQ(level->CurrentState().Value(), S::Finish) << "a finished level stays finished";
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    watch.Dispose();
}

TEST_F(LevelFlowTest, TheResultIsClampedAndEverySetIsLogged) {
    Level* level = MakeLevel();
    engine::LogCapture log;
    // The log shows the stored value, not the one passed in: setting -0.3 stores and logs 0, and
    // 1.7 becomes 1.
    const struct {
        float set, stored;
        const char* line;
    } cases[] = {{-0.3f, 0.0f, "LevelResult = 0"}, {1.7f, 1.0f, "LevelResult = 1"}, {0.5f, 0.5f, "LevelResult = 0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        level->SetLevelResult(c.set);
        EXPECT_FLOAT_EQ(level->LevelResult(), c.stored);
        EXPECT_FLOAT_EQ(level->TotalLevelResult(), c.stored);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.line));
    }
    // The reward is set, not added to, so the caller adds to the current value. It starts at 0,
    // which gives 35.
    level->SetCoinsReward(level->CoinsReward() + 35);
    EXPECT_EQ(level->CoinsReward(), 35);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "CoinsReward = 35"));
}

TEST_F(LevelFlowTest, TheInterstitialIsAskedHalfASecondAfterAFinishAtTheStagesPlace) {
    // The request is observed through the log alone, so the manager's logging has to be on.
    PlovixManager::Instance()->showLogs = true;
    const std::string fridgeAd = "-----[Plovix]: ShowInterstitial  place:ad_interstitial_fridge_stage_completed";
    // Thirty frames make up the half second, so one frame is 1/60 s. Frame 29 is the last one
    // without a request. The third case runs for 40 frames, well past the delay, to show that the
    // request is gone and not merely late.
    const struct {
        const char* name;
        bool destroyLevel;
        int frames;
        bool asked;
    } cases[] = {{"not before 0.5 s", false, 29, false},
                 {"at 0.5 s, after the hand-over ended", false, 30, true},
                 {"dropped with the stage", true, 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level* level = MakeLevel();
        level->InitializeLevel(Recipe({T::Fridge, T::PlateStage}), nullptr, nullptr);
        level->StartLevel();
        // A fresh capture for each case, so a request logged by an earlier case cannot satisfy
        // this one.
        engine::LogCapture log;
        level->StartNextStage();
        EXPECT_EQ(Stage(level, 0)->CurrentState().Value(), LevelBehaviourState::Finished);
        if (c.destroyLevel) engine::DestroyImmediate(level->GetGameObject());
        engine::Engine::Step(c.frames);
        EXPECT_EQ(log.Has(fridgeAd), c.asked);
        // After 29 frames a request is still waiting. Destroying the level drops it before the
        // next case starts to step.
        if (!c.destroyLevel) engine::DestroyImmediate(level->GetGameObject());
    }

    Level* level = MakeLevel();
    level->InitializeLevel(Recipe({T::PlateStage}), nullptr, nullptr);
    level->StartLevel();
    engine::LogCapture log;
    level->StartNextStage();
    engine::Engine::Step(40);
    // Searches for any request, whatever its place; the stage kind table gives PlateStage a null
    // place.
    EXPECT_FALSE(log.HasSubstring("ShowInterstitial")) << "a plate has no interstitial place";
}

TEST_F(LevelFlowTest, ALevelWithNothingToPlayLogsAndFinishes) {
    const struct {
        const char* name;
        bool hasKitchen;
        std::vector<T> recipe;
        const char* error;
        // Expected positions in creation order. With no stages the common tables are laid
        // leftwards from 0, at -10 and -20, before the customer table at 0 and the table after it
        // at 12. Without a kitchen no table is made at all.
        std::vector<float> tables;
    } cases[] = {
        {"no kitchen item", false, {T::Fridge}, "Failed to find KitchenShopItem in customization", {}},
        {"no stage built",
         true,
         {T::Clean, T::None},
         "Level has no stage to play; it finishes at once",
         {-10.0f, -20.0f, 0.0f, 12.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the level is made and initialised, since the links are asked for the tables
        // while the level is being set up.
        links.hasKitchen = c.hasKitchen;
        engine::LogCapture log;
        Level* level = MakeLevel();
        level->InitializeLevel(Recipe(c.recipe), nullptr, nullptr);
        // Without a kitchen initialisation stops early and the state stays None, yet StartLevel
        // below still has to bring the level to Finish so that play does not hang.
        EXPECT_EQ(level->CurrentState().Value(), c.hasKitchen ? S::Initialized : S::None);
        EXPECT_EQ(RowTables(level), c.tables);
        level->StartLevel();
        EXPECT_EQ(level->CurrentState().Value(), S::Finish);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.error));
        engine::DestroyImmediate(level->GetGameObject());
    }
}

}  // namespace
}  // namespace kitchen
