#include "stations/cooking/oven/baker_level_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/dough_templates.h"
#include "core/recipes/recipe_new.h"
#include "engine/core/assets.h"
#include "stations/cooking/dough/dough_container.h"
#include "tests/stations/cooking/timed_recipe_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

// Stands in for the dough stage: it holds the pie pan and, finishing, hands
// the pan to the next stage's container as that stage does.
class PanStage : public testing::TestStage {
protected:
    void FinishStateInternal(ILevelStage* next, std::function<void()> done) override {
        // With no next stage or no container there, done runs at once so the level can move on;
        // otherwise it is passed to the receiver along with the pan.
        ITablewareContainer* receiver = next ? next->TablewareContainer() : nullptr;
        if (!receiver) {
            done();
            return;
        }
        receiver->PutObjectsFromTablewareContainer(TablewareContainer(), std::move(done));
    }
};

// An oven whose dial runs 4 s linearly, its perfect window 2..2.4 s and its
// correct window 1.6..3.2 s, after a pie pan and before the pie plate.
class BakerStageTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        // On a linear 4 s dial the windows become shares: correct is 0.4 to 0.8 and perfect 0.5 to
        // 0.6. The tap positions in the tests are picked from these.
        ReleaseInTimeEventDesc desc = testing::LinearPreset(4.0f);
        desc.correctTimeDelay = 1.6f;
        desc.correctTimeDuration = 1.6f;
        desc.perfectTimeDelay = 2.0f;
        desc.perfectTimeDuration = 0.4f;
        baking = testing::TimedRecipeStage<BakerRecipeStage>("test/oven/presets", desc);
        engine::Assets::RegisterTemplate("test/pan_stage", [](engine::GameObject& root) {
            auto* stage = root.AddComponent<PanStage>();
            stage->kind = LevelStageType::Dough;
            content::DressStage(*stage);
            // The pan is created under the stage's root, so it belongs to the stage instance and
            // each level gets its own.
            engine::GameObject* pan = engine::Instantiate(
                engine::Assets::Load<engine::GameObject>(content::kPiePanPath), root.GetTransform());
            pan->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
            stage->tablewareContainer = pan->GetComponent<DoughContainer>();
        });
    }
    // Builds and starts a level of the given first stage, the oven and the pie plate, then fills
    // in stage and pan. Either may be null afterwards, since both come from a dynamic_cast, so
    // tests assert stage before using it. The recipe stage from SetUp is shared, so changes to it
    // must be made before this call.
    Level* PlayOven(LevelStageType before = LevelStageType::Dough) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(before));
        recipe->stages.push_back(baking);
        recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::PiePlate));
        Level* level = MakeLevel(before == LevelStageType::Dough ? std::vector<LevelStageType>{}
                                                                 : std::vector<LevelStageType>{before});
        Level::LevelStageInfo info;
        info.levelStageType = LevelStageType::Dough;
        info.assetLink.assetPath = "test/pan_stage";
        level->levelStageInfos.push_back(info);
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        RunSeconds(1.0f);
        level->StartNextStage();
        stage = dynamic_cast<BakerLevelStage*>(Stage(level, 1));
        pan = dynamic_cast<DoughContainer*>(Stage(level, 0)->TablewareContainer());
        // Waits at most 360 frames, 6 s, for the oven to start. Running out is not reported here;
        // the callers' check of the state catches it.
        for (int i = 0; i < 60 * 6 && stage && stage->CurrentState().Value() != LevelBehaviourState::Started;
             ++i)
            engine::Engine::Step();
        return level;
    }
    // Needs an oven that was given a timing preset; it dereferences the stage, its strategy and
    // the event without checks.
    ReleaseInTimeEvent& Event() const { return *stage->Strategy()->GetReleaseInTimeEvent(); }
    // Taps once the dial's curved progress has reached the share.
    void TapAt(float share) {
        // The cap of 300 frames is 5 s, longer than the 4 s dial. A frame moves the dial by 1/240,
        // so the tap lands less than 0.005 past the share, well inside the windows aimed at.
        for (int i = 0; i < 60 * 5 && Event().RelativeCurvedProgress().Value() < share; ++i)
            engine::Engine::Step();
        stage->Controller()->PointerDown(engine::Vector3(0.0f));
        stage->Controller()->PointerUp(engine::Vector3(0.0f));
    }

    std::shared_ptr<BakerRecipeStage> baking;
    BakerLevelStage* stage = nullptr;
    DoughContainer* pan = nullptr;
};

// The level result starts at 1 and loses nothing for a perfect stop, half the 0.1 penalty for a
// merely correct one and all of it when the dial runs out. Only the last also leaves a negative
// rating.
TEST_F(BakerStageTest, ThePanIsShutInBakesWithTheDialAndTheStopIsScored) {
    struct Case {
        const char* what;
        float tapAt;
        int coins;
        float result;
        bool rated;
    };
    const Case cases[] = {{"perfect", 0.55f, 10, 1.0f, false},
                          {"correct", 0.7f, 0, 0.95f, false},
                          {"left to run out", 2.0f, 0, 0.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level* level = PlayOven();
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
        EXPECT_LT(glm::length(pan->Position() - stage->baker->bakeTransform->GetPosition()), 1e-3f)
            << "the pan stands inside the oven";
        EXPECT_EQ(stage->baker->closeAnimation->CurrentState(), MTweens::MTweenState::EndState)
            << "with the door shut";
        Grillable* pie = pan->PieGrillable();
        RunSeconds(0.5f);
        const float p = Event().RelativeCurvedProgress().Value();
        ASSERT_GT(p, 0.0f);
        // Doneness is scaled to the perfect window's end at 0.6, not to the whole dial: after half
        // a second p is near 0.125 and the pie near 0.21.
        EXPECT_NEAR(pie->CurrentGrillPower(), p / 0.6f, 0.02f) << "browning toward the perfect window's end";
        // A tapAt above 1 can never be reached, so it marks the case without a tap. Four more
        // seconds on top of the half already run carry the dial past its end.
        if (c.tapAt <= 1.0f)
            TapAt(c.tapAt);
        else
            RunSeconds(4.0f);
        EXPECT_EQ(level->CoinsReward(), c.coins);
        EXPECT_NEAR(level->LevelResult(), c.result, 1e-5f);
        const auto& negatives = stage->Rating()->NegativeRatingTypes();
        EXPECT_EQ(negatives.size(), c.rated ? 1u : 0u);
        if (c.rated) {
            EXPECT_EQ(negatives.back(), LevelStageNegativeRatingType::OvenQte);
        }
        const float stopped = Event().RelativeCurvedProgress().Value();
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Event().RelativeCurvedProgress().Value(), stopped) << "the dial stops with the bake";
        // The finish delay is followed by time for the pan to come out and the pie to be moved,
        // which is why this wait is much longer than the delay.
        RunSeconds(baking->finishDelay + 6.0f);
        EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
        LevelStage* plate = Stage(level, 2);
        EXPECT_EQ(pan->Pie()->GetGameObject()->GetTransform()->IsChildOf(
                      dynamic_cast<TablewareContainer*>(plate->TablewareContainer())->GetTransform()),
                  true)
            << "the pie went into the pie plate";
        EXPECT_FALSE(pan->GetGameObject()->ActiveSelf()) << "the empty pan is taken away";
        // The level is destroyed and a frame stepped before the next case builds its own, while
        // the recipe stage and the registered assets are reused.
        engine::Destroy(level->GetGameObject());
        engine::Engine::Step();
    }
}

TEST_F(BakerStageTest, AStopAfterTheLevelIsSettledScoresNothing) {
    Level* level = PlayOven();
    // The level is put into its finished state by hand while the oven still runs. The tap at 0.55
    // would otherwise earn 10 coins.
    level->CurrentState().SetValue(Level::State::Finish);
    TapAt(0.55f);
    EXPECT_EQ(level->CoinsReward(), 0);
    EXPECT_FLOAT_EQ(level->LevelResult(), 1.0f);
}

TEST_F(BakerStageTest, WithoutAPieBeforeItTheOvenBakesEmptyAndNeverHoldsTheLevel) {
    // The recipe starts with a fridge, so the pan stage linked in the level's infos is not called
    // for.
    Level* level = PlayOven(LevelStageType::Fridge);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->TablewareContainer(), nullptr) << "nothing is handed in";
    ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
    TapAt(0.55f);
    EXPECT_EQ(level->CoinsReward(), 10) << "the dial still plays";
    RunSeconds(baking->finishDelay + 1.0f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished)
        << "no pan to take out: it finishes at once";
}

TEST_F(BakerStageTest, AnOvenWithoutPresetsMovesOnUnscored) {
    // Nothing is registered at this path, so the oven finds no preset to play. It has to be
    // changed before PlayOven hands the recipe to the level.
    baking->releaseInTimeEvents.path = "test/oven/none";
    Level* level = PlayOven();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->IsPlayable());
    RunSeconds(baking->finishDelay + 0.5f);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started) << "it never waits for a tap";
    EXPECT_EQ(level->CoinsReward(), 0);
    EXPECT_FLOAT_EQ(level->LevelResult(), 1.0f);
}

// Below the window's end, doneness is progress divided by that end: 0.25 of 0.5 gives 0.5. From
// the end on, over-fry is the part of the remaining range already covered: (0.75 - 0.5) / (1 -
// 0.5) gives 0.5. An end at zero or below also yields full doneness, as the pie had no time to
// brown: 0.3 with an end of -0.5 gives 0.8 / 1.5 of over-fry. An end at 1 gives 0 instead of
// dividing by zero.
TEST(BakeProgressTest, DonenessThenOverFryFollowTheProgressForAnyWindow) {
    struct Case {
        float progress, perfectEnd;
        std::optional<float> doneness, overfried;
    };
    const Case cases[] = {{0.25f, 0.5f, 0.5f, {}},         {0.5f, 0.5f, {}, 0.0f},
                          {0.75f, 0.5f, {}, 0.5f},         {1.0f, 1.0f, {}, 0.0f},
                          {1.0f, 1.5f, 1.0f / 1.5f, {}},   {0.5f, 0.0f, 1.0f, 0.5f},
                          {0.3f, -0.5f, 1.0f, 0.8f / 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.progress << " of " << c.perfectEnd);
        const BakeLook look = BakeProgress(c.progress, c.perfectEnd);
        // Which of the two values is present matters as much as its size, so presence is asserted
        // before either optional is dereferenced.
        ASSERT_EQ(look.doneness.has_value(), c.doneness.has_value());
        ASSERT_EQ(look.overfried.has_value(), c.overfried.has_value());
        if (c.doneness) {
            EXPECT_NEAR(*look.doneness, *c.doneness, 1e-5f);
        }
        if (c.overfried) {
            EXPECT_NEAR(*look.overfried, *c.overfried, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace kitchen
