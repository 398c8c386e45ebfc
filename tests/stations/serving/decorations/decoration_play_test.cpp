/*
 * Plays a hot dish decoration stage through touches, ads and skips, and checks when a tool starts,
 * when it is put away and what it earns. Start builds the level and subscribes to the stage's
 * events only afterwards, so the journal holds what happens from the first touch on, in order.
 * Tests pick a tool at its slot's screen position and then step the engine: a pick takes effect a
 * frame later, and the tool is ready once its half-second flight ends. A separate fixture checks
 * the rotating ball stage, which counts objects in the next stage's container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sdk/plovix_manager.h"
#include "engine/sdk/plovix.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/util/log.h"
#include "tests/stations/serving/decorations/decoration_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using Type = HotDishDecorationType;

// One stage offering olives and greens, and bacon as the premium; the
// journal records the stage's events in order.
class DecorationPlayTest : public testing::DecorationStageTest {
protected:
    // Overrides the desk, gesture and tutorial flag that SetUp stored, which has to happen before
    // Play starts the level. Returns null if no stage came up, so callers assert on it first.
    HotDishDecorationLevelStage* Start(DecorationSelectionType gesture = DecorationSelectionType::DownAndUp) {
        GameSettings::Instance()->decorationSelectionType = gesture;
        GameSettings::Instance()->decorationDeskType = DecorationDeskType::TwoDefaultOnePremium;
        StatisticsManager::Instance()->WasDecorationTutorialShown() = false;
        stage = Play(Offer({Type::Olives, Type::Greens}, {Type::Bacon}));
        if (!stage) return nullptr;
        stage->OnDecorationSelected().Add([this] { journal.push_back("selected"); });
        stage->OnDecorationUsed().Add([this] { journal.push_back("used"); });
        stage->OnMinProgressReached().Add([this] { journal.push_back("min"); });
        stage->OnPremiumDecorationPurchased().Add([this] { journal.push_back("purchased"); });
        stage->OnDecorationStarted().Add([this](IFoodDecoration* d) { journal.push_back("started " + Name(d)); });
        stage->OnDecorationFinishing().Add([this](IFoodDecoration* d) { journal.push_back("finishing " + Name(d)); });
        return stage;
    }
    static std::string Name(IFoodDecoration* d) { return EnumToString(d->IngredientType()); }
    BaseDecoration* Of(IngredientType ingredient) const {
        for (BaseDecoration* d : stage->Decorations())
            if (d->IngredientType() == ingredient) return d;
        return nullptr;
    }
    void Tap(const Vector3& at) {
        player->PointerDown(at);
        player->PointerUp(at);
    }
    // The ad stays up for 3 frames and then answers with watched. A test can therefore act while
    // it is showing by stepping once, or wait out the answer with 10 steps.
    void SetAd(bool watched) {
        engine::sdk::SdkSettings settings;
        settings.adShowFrames = 3;
        settings.placements["ad_rewarded_collect_premium_decoration"].rewardedSuccess = watched;
        engine::sdk::Plovix::setSettings(settings);
    }

    HotDishDecorationLevelStage* stage = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DecorationPlayTest, APressAndReleaseOnOneSlotPicksItAFrameLater) {
    ASSERT_NE(Start(), nullptr);
    const Vector3 olives = ScreenOf(Of(IngredientType::Olives));
    const Vector3 greens = ScreenOf(Of(IngredientType::Greens));
    ASSERT_GT(engine::math::Distance(olives, greens), 60.0f);
    struct Script {
        const char* what;
        std::vector<Vector3> moves;
        Vector3 release;
    };
    const Script cancelled[] = {
        {"away by 61 px and back", {olives + Vector3(61, 0, 0)}, olives},
        {"released on another slot", {}, greens},
    };
    for (const Script& s : cancelled) {
        SCOPED_TRACE(s.what);
        player->PointerDown(olives);
        for (const Vector3& m : s.moves) player->PointerDrag(m);
        player->PointerUp(s.release);
        Steps(2);
        EXPECT_EQ(stage->CurrentDecoration(), nullptr);
    }
    // Stays within 60 px throughout: a drag of 59 and a release 20 from the press still count as a
    // tap.
    player->PointerDown(olives);
    player->PointerDrag(olives + Vector3(0, 59, 0));
    player->PointerUp(olives + Vector3(0, 20, 0));
    EXPECT_TRUE(journal.empty()) << "the start waits for the next frame";
    Steps(1);
    EXPECT_EQ(stage->CurrentDecoration(), Of(IngredientType::Olives));
    EXPECT_EQ(journal, std::vector<std::string>{"selected"});
    EXPECT_FALSE(stage->IsSkipAvailable().Value());
    EXPECT_TRUE(player->Interactables().empty()) << "touches wait for the tool";
    // The topping flies for 0.5 s, 30 frames; when it lands the tool counts as used and the
    // stage's minimum is reached. Skipping and touches come back at that point.
    Steps(31);
    EXPECT_EQ(journal, (std::vector<std::string>{"selected", "used", "min", "started Olives"}));
    EXPECT_TRUE(stage->IsSkipAvailable().Value());
    EXPECT_EQ(player->Interactables(), std::vector<IInteractable*>{stage});
}

TEST_F(DecorationPlayTest, OtherGesturesStartAtThePressOrAtASwipeOf120PixelsUp) {
    struct Script {
        DecorationSelectionType gesture;
        const char* what;
        std::vector<Vector3> moves;  // from the slot
        bool starts;
    };
    // The press alone is enough for Down, even with 300 px of drag after it. A swipe needs 120 px
    // upwards, so 119 fails; it must also keep rising, and the step from 60 back to 59 cancels it
    // although the finger later reaches 200. Each script needs at least one move, since the last
    // one gives the release point.
    const Script scripts[] = {
        {DecorationSelectionType::Down, "a press", {{300, 0, 0}}, true},
        {DecorationSelectionType::DownAndSwipe, "119 up", {{0, 60, 0}, {0, 119, 0}}, false},
        {DecorationSelectionType::DownAndSwipe, "120 up", {{0, 60, 0}, {0, 120, 0}}, true},
        {DecorationSelectionType::DownAndSwipe, "a dip on the way up", {{0, 60, 0}, {0, 59, 0}, {0, 200, 0}}, false},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(Start(s.gesture), nullptr);
        const Vector3 from = ScreenOf(Of(IngredientType::Olives));
        player->PointerDown(from);
        for (const Vector3& m : s.moves) player->PointerDrag(from + m);
        Steps(1);
        EXPECT_EQ(stage->CurrentDecoration() != nullptr, s.starts) << "before the release";
        player->PointerUp(from + s.moves.back());
        Steps(1);
        EXPECT_EQ(stage->CurrentDecoration() != nullptr, s.starts);
        // Each script plays its own level; the step lets the destruction take effect before the
        // next Start.
        engine::Destroy(level->GetGameObject());
        Steps(1);
    }
}

TEST_F(DecorationPlayTest, PickingAnotherToolPutsTheRunningOneAwayFirst) {
    ASSERT_NE(Start(), nullptr);
    Tap(ScreenOf(Of(IngredientType::Olives)));
    // 40 frames cover the frame of delay and the 30 of flight, so the olives are running when the
    // journal is cleared.
    Steps(40);
    journal.clear();
    Tap(ScreenOf(Of(IngredientType::Greens)));
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"finishing Olives", "selected"}));
}

TEST_F(DecorationPlayTest, ADeclinedAdKeepsTheRunningToolAndThePremiumLocked) {
    ASSERT_NE(Start(), nullptr);
    Tap(ScreenOf(Of(IngredientType::Olives)));
    Steps(40);
    journal.clear();
    SetAd(false);
    stage->TryPurchasePremiumDecoration();
    Steps(10);
    // The ad is over by now, and a refusal leaves no trace: the running tool is put away only
    // after a watched ad, as the order further down shows.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stage->CurrentDecoration(), Of(IngredientType::Olives));
    EXPECT_FALSE(Of(IngredientType::Bacon)->IsPurchased());
    EXPECT_TRUE(stage->Plate()->premiumEffect->ActiveSelf());
    EXPECT_EQ(player->Interactables(), std::vector<IInteractable*>{stage});

    SetAd(true);
    stage->TryPurchasePremiumDecoration();
    Steps(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"finishing Olives", "purchased", "selected"}));
    EXPECT_TRUE(Of(IngredientType::Bacon)->IsPurchased());
    EXPECT_FALSE(stage->Plate()->premiumEffect->ActiveSelf());
}

TEST_F(DecorationPlayTest, AnAdAnsweredOnceTheStageIsFinishingKeepsThePurchaseButStartsNothing) {
    ASSERT_NE(Start(), nullptr);
    SetAd(true);
    stage->TryPurchasePremiumDecoration();
    Steps(1);  // the ad is up
    // The stage starts to finish while the ad is still on screen, so the answer, due after 3
    // frames, reaches a stage that takes no new tool. The purchase is kept all the same.
    level->StartNextStage();
    Steps(10);
    EXPECT_TRUE(Of(IngredientType::Bacon)->IsPurchased());
    EXPECT_EQ(stage->CurrentDecoration(), nullptr);
    EXPECT_TRUE(player->Interactables().empty());
    EXPECT_FALSE(Of(IngredientType::Bacon)->IsUsed());
}

TEST_F(DecorationPlayTest, TheFinishWaitsForTheStartingToolAndHidesThePlateHalfASecondAfter) {
    ASSERT_NE(Start(), nullptr);
    Tap(ScreenOf(Of(IngredientType::Olives)));
    Steps(1);
    ASSERT_FALSE(stage->IsSkipAvailable().Value());
    // The olives are still in flight, so the stage stays in Finishing until they land and the tool
    // can be ended.
    level->StartNextStage();
    Steps(10);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
    journal.clear();
    for (int i = 0; i < 60 && journal.empty(); ++i) Steps(1);  // until the topping lands
    // The finishing entry precedes the started one because the stage ends the tool from inside its
    // ready callback, before it passes the start on to listeners.
    EXPECT_EQ(journal, (std::vector<std::string>{"used", "min", "finishing Olives", "started Olives"}))
        << "the end runs inside the ready report";
    // Half a second is 30 frames: after 29 the stage is still finishing with its plate out, and
    // the 30th finishes it and begins to hide the plate.
    Steps(29);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing);
    EXPECT_EQ(stage->Plate()->showAnimation->CurrentState(), MTweens::MTweenState::EndState);
    Steps(1);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_NE(stage->Plate()->showAnimation->CurrentState(), MTweens::MTweenState::EndState) << "hiding";
}

TEST_F(DecorationPlayTest, UsedDecorationsEarnTheirBonusOncePerValueTypeAndClashesOnePenalty) {
    SetAd(true);
    ASSERT_NE(Start(), nullptr);
    level->SetLevelResult(0.5f);
    for (IngredientType pick : {IngredientType::Olives, IngredientType::Greens}) {
        Tap(ScreenOf(Of(pick)));
        Steps(40);
    }
    stage->TryPurchasePremiumDecoration();
    Steps(50);
    // A dish of a fruit and a fish: the olives clash with the fruit, and so does the bacon.
    ratings->AddUsedIngredients(std::vector<IngredientType>{IngredientType::Banana});
    engine::LogCapture log;
    stage->CheckUsedDecorations();
    const float bonuses = 0.05f + 0.25f;  // RecipeBook: one per value type used
    // Olives and greens share one bonus and the bacon brings the other. With the single penalty
    // the result is 0.5 + 0.3 - 0.1 = 0.7, even though three pairs clash.
    EXPECT_NEAR(level->LevelResult(), 0.5f + bonuses - 0.1f, 1e-4f);
    FoodDecorationLevelStageRating* rating = stage->DecorationRating();
    EXPECT_EQ(rating->UsedPremiumDecorations(), std::vector<IngredientType>{IngredientType::Bacon});
    EXPECT_EQ(rating->NegativeRatingTypes(),
              std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::IncompatibleFoodDecoration});
    ASSERT_EQ(rating->IncompatiblePairs().size(), 3u);
    std::string expected = "Incompatible Ingredient Pairs Count = 3\n";
    for (const auto& pair : rating->IncompatiblePairs()) expected += pair.ToString() + "\n";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, expected));
}

TEST_F(DecorationPlayTest, NothingUsedScoresNothingEvenOnAClashingDish) {
    ASSERT_NE(Start(), nullptr);
    // Banana clashes with olives and bacon when they are used; here no tool was picked, so neither
    // bonus nor penalty applies.
    ratings->AddUsedIngredients(std::vector<IngredientType>{IngredientType::Banana});
    level->SetLevelResult(0.5f);
    engine::LogCapture log;
    stage->CheckUsedDecorations();
    EXPECT_FLOAT_EQ(level->LevelResult(), 0.5f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No Incompatible Ingredient Pairs"));
    EXPECT_TRUE(stage->DecorationRating()->IsCorrect());
}

TEST_F(DecorationPlayTest, FinishingRecordsTheTutorialStepOfItsLevelAndKeepsTheDishStill) {
    struct Case {
        int levelNumber;
        const char* step;
    };
    // Level numbers count from 0 while the step names count from 1.
    const Case cases[] = {{0, "level1_decoration_pressed_done"}, {1, "level2_decoration_finish"},
                          {2, "level3_decoration_finish"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The recorder is shared by all cases, so it is emptied to make the count of one step hold
        // for each.
        engine::sdk::Plovix::recorder().Clear();
        StatisticsManager::Instance()->CurrentLevelNumber() = c.levelNumber;
        StatisticsManager::Instance()->IsNewUser() = true;
        ASSERT_NE(Start(), nullptr);
        auto* body = engine::GameObject::Create("Piece")->AddComponent<engine::Rigidbody>();
        stage->TablewareContainer()->CookedObjects().emplace_back(body);
        level->StartNextStage();
        Steps(40);
        EXPECT_TRUE(body->IsKinematic());
        int steps = 0;
        for (const auto& e : engine::sdk::Plovix::recorder().Events())
            if (e.Line().find("decoration") != std::string::npos) {
                ++steps;
                EXPECT_NE(e.Line().find(c.step), std::string::npos) << e.Line();
            }
        EXPECT_EQ(steps, 1);
        engine::Destroy(level->GetGameObject());
        Steps(1);
    }
}

class RotatingBallStageTest : public testing::LevelTest {};

TEST_F(RotatingBallStageTest, TheBallsStageHasDoneEnoughAtTenObjectsInTheNextContainer) {
    for (int count : {9, 10}) {
        SCOPED_TRACE(count);
        engine::GameObject* root = engine::GameObject::Create("Ball");
        auto* stage = root->AddComponent<RotatingBallDecorationLevelStage>();
        auto* next = engine::GameObject::Create("Tray")->AddComponent<testing::TestStage>();
        auto* tray = next->GetGameObject()->AddComponent<Plate>();
        next->tablewareContainer = tray;
        for (int i = 0; i < count; ++i)
            tray->CookedObjects().emplace_back(engine::GameObject::Create("Topping")->AddComponent<engine::Rigidbody>());
        // The next stage has to have its container by now, because this stage takes its own
        // TablewareContainer from there.
        stage->Initialize(nullptr, nullptr, std::make_shared<RotatingBallDecorationRecipeStage>(), nullptr, next);
        EXPECT_EQ(stage->TablewareContainer(), tray) << "it decorates the next stage's container";
        int reached = 0;
        stage->OnMinProgressReached().Add([&] { ++reached; });
        stage->StartStage(nullptr, next, nullptr);
        for (int i = 0; i < 5; ++i) engine::Engine::Step();
        // Five frames with ten objects must give one report, not one per frame; nine objects give
        // none.
        EXPECT_EQ(reached, count >= 10 ? 1 : 0);
        // The handler refers to reached, which lives for one pass only, so the stage is removed
        // within the same pass.
        engine::Destroy(root);
        engine::Engine::Step();
    }
}

}  // namespace
}  // namespace kitchen
