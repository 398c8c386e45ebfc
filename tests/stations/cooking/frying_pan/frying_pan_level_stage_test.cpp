/*
 * Plays a frying stage inside a level and checks which strategy its recipe flags choose, how
 * outcomes change coins, result and rating, and how the stage moves on. The fixture builds one
 * recipe stage with known amounts; a test edits it first and then calls PlayFrying, which puts it
 * in a fresh recipe and level and keeps the resulting level stage. The helpers read the controller
 * and the heat strategy through that kept pointer, so they refer to the latest level. Time passes
 * through RunSeconds or single engine steps, with pointer calls sent straight to the controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/recipes/recipe_new.h"
#include "economy/statistics/statistics_manager.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

using Complete = PanControllerStrategy5Timer::CompleteState;

class FryingPanStageTest : public testing::StationLevelTest {
protected:
    // The two penalties differ so that a result shows which one was charged: 0.9 means a
    // misconduct, 0.95 a cook that was not perfect.
    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        frying = std::make_shared<FryingPanRecipeStage>();
        frying->misconductPenalty = 0.1f;
        frying->nonPerfectQtePenalty = 0.05f;
        frying->perfectQteReward = 10;
        frying->finishDelay = 0.5f;
        // One group with one tuning leaves a single candidate to draw, however far the counter has
        // moved, so a test that replaces it knows what will play.
        PanControllerStrategyDescInfo group;
        group.descs = {PanControllerStrategy5TimerDesc{}};
        frying->panControllerStrategyInfo.descInfos = {group};
    }
    // The recipe shares the frying stage with the fixture instead of copying it, so edits made
    // between two calls reach the next level. Without the plate the frying stage is the last one
    // and has nothing to hand over to.
    Level* PlayFrying(bool withPlate = true) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages.push_back(frying);
        if (withPlate) recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::PlateStage));
        Level* level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        stage = dynamic_cast<FryingPanLevelStage*>(Stage(level, 0));
        return level;
    }
    PanController* Controller() const { return stage->PanController(); }
    PanControllerStrategy5* Heat() const { return Controller()->GetComponent<PanControllerStrategy5>(); }

    std::shared_ptr<FryingPanRecipeStage> frying;
    // Belongs to the level built last. After a test destroys that level the pointer must not be
    // used until PlayFrying sets it again.
    FryingPanLevelStage* stage = nullptr;
};

// The rows with several flags set fix the precedence: pairs beats multi, and multi beats heat. No
// flag at all falls back to PanControllerStrategy1.
TEST_F(FryingPanStageTest, TheRecipeFlagsPickTheStrategy) {
    struct Case {
        bool pairs, multi, heat;
        const std::type_info& strategy;
    };
    const Case cases[] = {{true, false, false, typeid(PanControllerStrategy3)},
                          {true, true, true, typeid(PanControllerStrategy3)},
                          {false, true, false, typeid(PanControllerStrategy4)},
                          {false, true, true, typeid(PanControllerStrategy4)},
                          {false, false, false, typeid(PanControllerStrategy1)},
                          {false, false, true, typeid(PanControllerStrategy5)}};
    // The starting value is read instead of assumed to be zero. The heat flag is set in the
    // second, fourth and sixth rows, so the expected counter ends three higher, although the first
    // two of those play another strategy.
    int counter = StatisticsManager::Instance()->CurrentFryingPanQteIndex().Value();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strategy.name()) + (c.heat ? " with heat" : ""));
        frying->useQuickTimeEventsPairs = c.pairs;
        frying->useMultiReleaseInTimeEventPairs = c.multi;
        frying->useNewQTE = c.heat;
        Level* level = PlayFrying();
        // Gives the level time to reach the frying stage before its current strategy is read.
        RunSeconds(1.0f);
        auto* chosen = Controller()->CurrentPanControllerStrategy();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(typeid(*chosen), c.strategy);
        if (c.heat) ++counter;
        EXPECT_EQ(StatisticsManager::Instance()->CurrentFryingPanQteIndex().Value(), counter)
            << "the counter moves for every hold-to-heat stage built, played or not";
        // Destroying the level and stepping a frame before the next row keeps two levels from
        // playing side by side.
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(FryingPanStageTest, TheHeatsOutcomeScores) {
    struct Case {
        const char* what;
        PanControllerStrategy5TimerDesc desc;
        int coins;
        float result;
        bool rated;
    };
    // Held heat climbs by about one unit a second. Perfect: 0.1 s inside the perfect zone is
    // enough. Correct: the perfect zone moves up to 1.9..1.95, so 0.1 s in the correct zone
    // completes near 1.1. Burnt: the correct zone shrinks to 1.0..1.05, too short for either good
    // condition, and 0.1 s beyond it completes as incorrect.
    PanControllerStrategy5TimerDesc perfect, correct, burnt;
    perfect.perfectConditionDuration = 0.1f;
    correct.perfectTimeDelay = 1.9f;
    correct.perfectTimeDuration = 0.05f;
    correct.correctConditionDuration = 0.1f;
    burnt.correctTimeDuration = 0.05f;
    burnt.perfectTimeDelay = 1.01f;
    burnt.perfectTimeDuration = 0.02f;
    burnt.incorrectConditionDuration = 0.1f;
    const Case cases[] = {{"perfect", perfect, 10, 1.0f, false},
                          {"correct", correct, 0, 0.95f, false},
                          {"burnt", burnt, 0, 0.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frying->useNewQTE = true;
        frying->panControllerStrategyInfo.descInfos.front().descs = {c.desc};
        Level* level = PlayFrying();
        RunSeconds(1.0f);
        // A single press holds the heat on; no further pointer call is needed until the release
        // below.
        Controller()->PointerDown(engine::Vector3(0.0f));
        // At most 240 frames, so a timer that never completes fails the expectation below instead
        // of hanging the test.
        const int frames = 60 * 4;
        for (int i = 0; i < frames && !Heat()->Timer()->IsCompleted(); ++i) engine::Engine::Step();
        Controller()->PointerUp(engine::Vector3(0.0f));
        EXPECT_TRUE(Heat()->Timer()->IsCompleted());
        // Perfect pays the reward of 10 and keeps the result at 1. Correct pays nothing and loses
        // 0.05, and burnt loses 0.1.
        EXPECT_EQ(level->CoinsReward(), c.coins);
        EXPECT_NEAR(level->LevelResult(), c.result, 1e-5f);
        const auto& negatives = stage->Rating()->NegativeRatingTypes();
        // The emptiness check has to come first, because back() on an empty list is undefined.
        EXPECT_EQ(!negatives.empty() && negatives.back() == LevelStageNegativeRatingType::FryingQte, c.rated);
        // Waits 1.7 s in all, the 0.5 s finishDelay included. A plate stage follows here, so the
        // state is Finishing, not the Finished that a last stage reaches.
        RunSeconds(1.0f + frying->finishDelay + 0.2f);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing) << "completed, it moves on";
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(FryingPanStageTest, EveryFailAndMissOfTheMultiWindowBarCostsAPenalty) {
    // One window at 2..2.5 s of 3: two taps outside it, then the window passes unhit.
    engine::Assets::RegisterAsset("test/frying/multi", std::make_unique<MultiReleaseInTimeEvents>());
    // The preset is filled in through the loaded pointer, before PlayFrying, so that the stage
    // finds it under the same path.
    auto* presets = engine::Assets::Load<MultiReleaseInTimeEvents>("test/frying/multi");
    MultiReleaseInTimeEventDesc desc;
    desc.generalDuration = 3.0f;
    // A linear curve moves the bar evenly, so window times can be read as plain seconds.
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    desc.events = {{2.0f, 0.5f, {MultiReleaseInTimeEventDesc::AnimationType::Toss}}};
    presets->multiReleaseInTimeEventsPresets = {desc};
    frying->useMultiReleaseInTimeEventPairs = true;
    frying->multiReleaseInTimeEvents.path = "test/frying/multi";
    Level* level = PlayFrying();
    RunSeconds(1.0f);
    RunSeconds(0.3f);
    // The taps come 0.9 s apart, about 0.3 s and 1.2 s into the bar, both ahead of the window at 2
    // s. The gap matters, since a tap too soon after another is ignored.
    Controller()->PointerDown(engine::Vector3(0.0f));
    RunSeconds(0.9f);
    Controller()->PointerDown(engine::Vector3(0.0f));
    RunSeconds(2.5f);
    // Two fails and one miss cost 0.1 apiece, which leaves 0.7.
    EXPECT_NEAR(level->LevelResult(), 1.0f - 3 * 0.1f, 1e-5f);
}

TEST_F(FryingPanStageTest, WithoutTuningOrPresetsOrAReceiverTheStageStillPlaysAndMovesOn) {
    // No tuning to draw: the default one plays and the counter stays.
    frying->useNewQTE = true;
    // An empty list leaves nothing to draw, so unlike in the strategy test the counter must stay
    // where it was even though the heat flag is set.
    frying->panControllerStrategyInfo.descInfos.clear();
    const int counter = StatisticsManager::Instance()->CurrentFryingPanQteIndex().Value();
    Level* level = PlayFrying(false);
    EXPECT_EQ(StatisticsManager::Instance()->CurrentFryingPanQteIndex().Value(), counter);
    EXPECT_FLOAT_EQ(Heat()->Timer()->Desc().generalDuration, PanControllerStrategy5TimerDesc{}.generalDuration);
    engine::Destroy(level->GetGameObject());
    engine::Engine::Step();

    // A queue with no quick-time events to play completes, and a last stage
    // with nothing to hand over to reports its finish.
    frying->useNewQTE = false;
    Level* bare = PlayFrying(false);
    RunSeconds(3.0f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(bare->CurrentState().Value(), Level::State::Finish);
}

TEST_F(FryingPanStageTest, QuickTimeEventsWithoutDelaysMoveTheProgressAtOnce) {
    engine::Assets::RegisterAsset("test/frying/queue", std::make_unique<QuickTimeEvents>());
    auto* queue = engine::Assets::Load<QuickTimeEvents>("test/frying/queue");
    QuickTimeEventsPreset preset;
    // Both events start without delay and no tap is ever sent, so the progress has to come from
    // events ending, not from hits. A time share taken over a zero delay would be 0/0. With two
    // events each adds one half: 0.5 after 0.9 s and 1.0 after 1.3 s.
    preset.quickTimeEventDescs = {{QuickTimeEventType::Tap, 0.0f, 0.2f}, {QuickTimeEventType::Tap, 0.0f, 0.2f}};
    queue->quickTimeEventsPresets = {preset};
    frying->quickTimeEvents.path = "test/frying/queue";
    PlayFrying();
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 0.5f) << "each event adds its share, never a NaN";
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1.0f);
}

}  // namespace
}  // namespace kitchen
