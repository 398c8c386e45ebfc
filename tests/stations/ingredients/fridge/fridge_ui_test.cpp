/*
 * Checks the fridge stage's on-screen layer in two fixtures. StagedBarTest assembles a progress
 * bar by hand and feeds it marker data computed from ingredient tiers. FridgeUITest instantiates
 * the real game screen and lets the overlay follow a running fridge stage. Its tests build a
 * level, call Show to connect the screen and start play, tap trays or fire events, and step frames
 * until the animations settle before reading states. The tutorial tests share a persistent "was
 * shown" flag and a global spawn event, so they set the flag first and compare listener counts
 * with a baseline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "core/game_screen/game_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stations/ingredients/fridge/ribbon_recipe.h"
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"
#include "stations/ingredients/progress/staged_progress_bar.h"
#include "tests/stations/ingredients/fridge/fridge_fixture.h"

namespace kitchen {
namespace {

using IT = IngredientType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Data = ProgressBarStage::Data;

class StagedBarTest : public testing::EngineTest {
protected:
    // A bar 500 wide whose markers carry one object hidden at the bar's end.
    void SetUp() override {
        // The engine has to be up before any object is created, so the base set-up goes first.
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Bar");
        root->AddComponent<engine::RectTransform>();
        GameObject* image = GameObject::Create("Fill", root->GetTransform());
        image->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(500.0f, 40.0f));
        bar = root->AddComponent<StagedProgressBar>();
        bar->progressBar = image->AddComponent<engine::Image>();
        // With the fill running from 0 to 1, a fill value and a marker's share are directly
        // comparable, which the achievement checks below depend on.
        bar->minFill = 0.0f;
        bar->maxFill = 1.0f;
        bar->stageParent = root->GetTransform();
        GameObject* marker = GameObject::Create("Marker", root->GetTransform());
        auto* stage = marker->AddComponent<ProgressBarStage>();
        stage->achievementAnimation = marker->AddComponent<MTweens::MTweenAnimation>();
        stage->disabledObjectsAtMaxStage.emplace_back(GameObject::Create("Tail", marker->GetTransform()));
        // The marker only serves as a pattern for the bar to copy, so it is switched off. It is
        // not counted in Stages(), which holds just the markers made by Initialize.
        marker->SetActive(false);
        bar->stageTemplate = stage;
    }
    // Reads the x of each marker afresh on every call, in the order of Stages(), because each
    // Initialize replaces the set of markers.
    std::vector<float> Positions() const {
        std::vector<float> xs;
        for (ProgressBarStage* s : bar->Stages()) xs.push_back(s->GetTransform()->GetLocalPosition().x);
        return xs;
    }
    StagedProgressBar* bar = nullptr;
};

// A marker's share is its tier's count divided by the largest count plus the free ingredients. The
// last tier pays 0 coins, so it gets no marker, yet its 7 still sets the divisor.
TEST_F(StagedBarTest, MarkersStandAtTheirTiersSharesAndLightWhileTheFillReachesThem) {
    const std::vector<IngredientCountInfo> tiers{{3, 10}, {5, 20}, {7, 0}};
    struct Case {
        const char* name;
        int freeCount;
        std::vector<float> shares;
    };
    const Case cases[] = {
        {"no free ingredients: 3 and 5 of 7, the tier of no coins has no marker", 0, {3.0f / 7.0f, 5.0f / 7.0f}},
        {"two free ingredients move every marker left", 2, {3.0f / 9.0f, 5.0f / 9.0f}},
    };
    // Markers spread over 400 units centred on the bar: 3/7 lands at about -28.6 and 5/7 at about
    // 85.7. With two free ingredients the divisor is 9 and they move to about -66.7 and 22.2.
    const float width = 500.0f * 0.8f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->Initialize(RibbonRecipe::MarkerDatas(tiers, c.freeCount));
        // Asserted rather than expected, since the loop below indexes Stages() by the number of
        // expected shares.
        ASSERT_EQ(bar->Stages().size(), c.shares.size());
        for (size_t i = 0; i < c.shares.size(); ++i) {
            EXPECT_FLOAT_EQ(bar->Stages()[i]->PositionFactor(), c.shares[i]);
            EXPECT_NEAR(Positions()[i], (c.shares[i] - 0.5f) * width, 1e-3f);
        }
    }

    // A share of 0.5 stands in the middle; one at the end hides its tail.
    bar->Initialize({{0.5f, 5}, {1.0f, 9}, {0.9f, 0}});
    // Three records go in and two positions come out: the one worth 0 is skipped. The others give
    // (0.5 - 0.5) * 400 = 0 and (1.0 - 0.5) * 400 = 200.
    EXPECT_EQ(Positions(), (std::vector<float>{0.0f, 200.0f}));
    auto tail = [](ProgressBarStage* s) { return s->disabledObjectsAtMaxStage[0]->ActiveSelf(); };
    EXPECT_TRUE(tail(bar->Stages()[0]));
    EXPECT_FALSE(tail(bar->Stages()[1]));

    bar->Initialize(RibbonRecipe::MarkerDatas(tiers, 0));
    // 0.8 lies past both 3/7 (about 0.43) and 5/7 (about 0.71), so both markers light. The later
    // 0.6 lies between them, so only the second goes out.
    bar->UpdateFill(0.8f, true);
    EXPECT_TRUE(bar->Stages()[0]->IsAchieved());
    EXPECT_TRUE(bar->Stages()[1]->IsAchieved());
    bar->UpdateFill(0.6f, true);
    EXPECT_TRUE(bar->Stages()[0]->IsAchieved());
    EXPECT_FALSE(bar->Stages()[1]->IsAchieved()) << "falling back under 5/7 unlights it";
    // Losing an achievement plays the same animation in reverse, so the marker returns to its
    // unlit look.
    EXPECT_EQ(bar->Stages()[1]->achievementAnimation->CurrentState(), MTweens::MTweenState::PlayedBackward);
    EXPECT_TRUE(RibbonRecipe::MarkerDatas({}, 0).empty());
    // With a largest count of 0 there is nothing to divide by, so the result has to be empty and
    // not a list of infinite shares.
    EXPECT_TRUE(RibbonRecipe::MarkerDatas({{0, 10}}, 0).empty()) << "a largest count of 0 places no marker";
}

// The fridge stage with the game screen's overlay shown for it.
class FridgeUITest : public testing::FridgeStageTest {
protected:
    // Templates are registered before the screen is loaded, because Load finds the screen by its
    // content path. The overlay is searched for with inactive children included, as it may be
    // hidden until a fridge stage begins.
    void SetUp() override {
        FridgeStageTest::SetUp();
        content::RegisterAll();
        content::RegisterIngredientTemplates();
        content::RegisterFridgeTemplates();
        auto* screenObject = engine::Instantiate(
            engine::Assets::Load<GameObject>(content::ScreenPath(CustomUI::ScreenType::GameScreen)));
        screen = screenObject->GetComponent<GameScreen>();
        ui = screenObject->GetComponentInChildren<UIFridgeLevelStage>(true);
        ASSERT_NE(ui, nullptr);
    }
    // Needs a level from BuildLevel. The screen subscribes before the level starts so that it
    // hears the stage begin; the 30 frames let the show animations finish.
    void Show() {
        screen->SubscribeLevelStage(stage);
        StartLevel();
        Steps(30);
    }
    UIAnimatedButtonWrapper* Next() const { return ui->nextStageButton.Get(); }
    // A button still animating in counts as not shown, so tests must step enough frames before
    // expecting true.
    bool NextShown() const {
        return Next()->Button()->interactable && Next()->ShowAnimation()->CurrentState() == MTweens::MTweenState::EndState;
    }
    // Raises the click event directly, bypassing the pointer and the interactable flag. What a
    // click does then depends only on the listeners still attached.
    void Click(UIAnimatedButtonWrapper* button) { button->OnClick().Invoke(); }

    GameScreen* screen = nullptr;
    UIFridgeLevelStage* ui = nullptr;
};

TEST_F(FridgeUITest, TheNextButtonFollowsTheSmallestTierLeavesOnceAndDiesAtTheFullCount) {
    BuildLevel(Pages({{IT::Tomato, IT::Onion, IT::Cucumber}}), {{IT::Tomato, true}, {IT::Onion, true}},
               {{2, 10}, {4, 20}});
    Show();
    // Nothing has been sent yet, so the count of 0 is below the smallest tier of 2.
    EXPECT_FALSE(NextShown());
    Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    Tap(TrayOf(Compartments(IT::Onion).at(0)));
    Steps(60);
    EXPECT_TRUE(NextShown()) << "2 of 4 reaches the smallest tier";
    // Taking one back hides it again.
    ASSERT_EQ(Spawner()->SpawnedIngredients().size(), 2u);
    // Tapping an ingredient already sent takes it back: the count drops from 2 to 1, under the
    // smallest tier.
    Tap(Spawner()->SpawnedIngredients().back()->GetTransform()->GetPosition());
    Steps(30);
    EXPECT_FALSE(NextShown());
    Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    Steps(30);
    ASSERT_TRUE(NextShown());
    // Two quick clicks: the level advances once.
    int advances = 0;
    // The counter is attached just before the clicks, so it sees only the advances they cause.
    Level::OnLevelStageFinished.Add([&advances](LevelStage*) { ++advances; });
    // Both clicks arrive with no frame stepped between them, so the first one has to shut out the
    // second at once; waiting for the hide animation would be too late.
    Click(Next());
    Click(Next());
    Steps(5);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(advances, 1);
}

// The largest tier is 2, so the second tap reaches the full count and spawning closes. The button
// must then be disabled and also have no click listener, so that even a directly raised click does
// nothing.
TEST_F(FridgeUITest, OnceTheFullAmountIsSentTheNextButtonTakesNoClick) {
    BuildLevel(Pages({{IT::Tomato, IT::Onion}}), {{IT::Tomato, true}}, {{1, 10}, {2, 20}});
    Show();
    Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    Tap(TrayOf(Compartments(IT::Onion).at(0)));
    ASSERT_FALSE(Spawner()->CanSpawnIngredients().Value());
    EXPECT_FALSE(Next()->Button()->IsEnabled());
    EXPECT_EQ(Next()->OnClick().ListenerCount(), 0u);
}

TEST_F(FridgeUITest, TheRibbonShowsTheOrderItsReadyMarksFollowTheScalesAndItsWidthItsIcons) {
    BuildLevel(Pages({{IT::Tomato}}), {{IT::Tomato, true}, {IT::Onion, true}, {IT::Carrot, true}, {IT::Banana, false}},
               {{3, 10}});
    RibbonRecipe* ribbon = ui->ribbonRecipe.Get();
    // The widths are set before Show, because the ribbon sizes its view when it is filled with the
    // order.
    ribbon->singleIngredientViewWidth = 220.0f;
    ribbon->additionalViewWidthPerIngredient = 70.0f;
    Show();
    const auto icons = ribbon->Ingredients();
    ASSERT_EQ(icons.size(), 4u);
    // The first icon takes the base width and each further one adds the extra width: 220 + 3 * 70
    // = 430 for four icons.
    EXPECT_FLOAT_EQ(ribbon->ingredientsView->GetSizeDelta().x, 220.0f + 3.0f * 70.0f);
    // Icons keep the order of the recipe, so index 3 is the banana, the only entry flagged false,
    // and index 0 is the tomato.
    EXPECT_EQ(icons[3]->forbiddenShowAnimation->CurrentState(), MTweens::MTweenState::EndState)
        << "the wrong banana carries its mark";
    auto ready = [&] { return icons[0]->readyAnimation->CurrentState(); };
    KitchenScalesContainer* scales = stage->GetKitchenScalesContainer();
    ASSERT_NE(scales, nullptr);
    // The event is raised by hand in place of dropping a tomato on the scales. Its last argument
    // says whether the ingredient came or went: true plays the ready mark to its end, false takes
    // it back to its beginning.
    scales->IngredientEvent().Invoke(IT::Tomato, IngredientEmotion::Good, true);
    Steps(30);
    EXPECT_EQ(ready(), MTweens::MTweenState::EndState);
    scales->IngredientEvent().Invoke(IT::Tomato, IngredientEmotion::Good, false);
    Steps(30);
    EXPECT_EQ(ready(), MTweens::MTweenState::BeginState);
}

// Previous needs a page before the current one and next needs a page after it. A single page
// therefore has neither button, and page 1 of 0 to 2 has both.
TEST_F(FridgeUITest, PageButtonsShowWhereThereIsAPageToGoTo) {
    struct Case {
        int pages;
        int page;
        bool previous;
        bool next;
    };
    const Case cases[] = {{1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, on " + std::to_string(c.page));
        std::vector<std::vector<IT>> pages(size_t(c.pages), std::vector<IT>{IT::Tomato});
        BuildLevel(Pages(pages), {{IT::Tomato, true}}, {{5, 10}});
        Show();
        UIFridgeAdditional* pager = ui->FridgeAdditional();
        ASSERT_EQ(pager->Pages().size(), size_t(c.pages));
        // Page 0 is left as Show set it, which tests the initial state too. Other pages are
        // reported to the pager directly, without scrolling.
        if (c.page > 0) pager->CheckPageButtonsAvailability(c.page);
        Steps(30);
        // Seen as a person would: at its full size, or shrunk away.
        auto shown = [](UIAnimatedButtonWrapper* b) { return b->GetTransform()->GetLocalScale().x > 0.5f; };
        EXPECT_EQ(shown(pager->previousPageButton.Get()), c.previous);
        EXPECT_EQ(shown(pager->nextPageButton.Get()), c.next);
        // The stage is ended and the overlay given time to hide before the level goes, since the
        // next case builds a new level under the same screen.
        level->StartNextStage();
        Steps(30);
        engine::Destroy(level->GetGameObject());
        // Lets the destruction take effect before the next BuildLevel.
        Steps(1);
    }
}

TEST_F(FridgeUITest, TheTutorialHandShowsUntilTheFirstIngredientEverSentAndLeavesNoListenerBehind) {
    // Kept as a reference so that the later read sees the value the game writes, not a copy taken
    // here.
    auto& shownBefore = StatisticsManager::Instance()->WasFridgeTutorialShown();
    shownBefore.SetValue(false);
    BuildLevel(Pages({{IT::Tomato}}), {{IT::Tomato, true}}, {{3, 10}});
    // Taken after BuildLevel and before Show, so listeners added by the level itself are in the
    // baseline and the one extra belongs to the overlay.
    const size_t listening = BaseIngredientsSpawnController::OnIngredientStartSpawn.Count();
    Show();
    EXPECT_TRUE(ui->tutorialAnimationRoot->ActiveSelf());
    EXPECT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening + 1);
    Tap(TrayOf(Compartments(IT::Tomato).at(0)));
    Steps(30);
    // Sending the first ingredient does three things: it records the tutorial as shown, hides the
    // hand and removes the listener.
    EXPECT_TRUE(shownBefore.Value());
    EXPECT_FALSE(ui->tutorialAnimationRoot->ActiveSelf());
    EXPECT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening);
}

TEST_F(FridgeUITest, HidingOrDestroyingTheOverlayDropsItsFlightListener) {
    StatisticsManager::Instance()->WasFridgeTutorialShown().SetValue(false);
    BuildLevel(Pages({{IT::Tomato}}), {{IT::Tomato, true}}, {{3, 10}});
    const size_t listening = BaseIngredientsSpawnController::OnIngredientStartSpawn.Count();
    Show();
    ASSERT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening + 1);
    level->StartNextStage();
    Steps(30);
    EXPECT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening) << "hidden";

    // The stage has already ended, so the overlay is brought back by hand: flag cleared, object
    // activated, stage assigned, then shown. Without the cleared flag it would have no reason to
    // listen again.
    StatisticsManager::Instance()->WasFridgeTutorialShown().SetValue(false);
    ui->GetGameObject()->SetActive(true);
    ui->SetLevelStage(stage);
    ui->Show(true, nullptr);
    // Proves that a listener exists before the destruction; otherwise the last check could pass
    // without testing anything.
    ASSERT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening + 1);
    engine::Destroy(screen->GetGameObject());
    Steps(1);
    EXPECT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening) << "destroyed";
}

// The flag has to be true before Show, where the overlay decides whether to display the hand and
// subscribe.
TEST_F(FridgeUITest, WithTheTutorialSeenNoHandShowsAndNothingListens) {
    StatisticsManager::Instance()->WasFridgeTutorialShown().SetValue(true);
    BuildLevel(Pages({{IT::Tomato}}), {{IT::Tomato, true}}, {{3, 10}});
    const size_t listening = BaseIngredientsSpawnController::OnIngredientStartSpawn.Count();
    Show();
    EXPECT_FALSE(ui->tutorialAnimationRoot->ActiveSelf());
    EXPECT_EQ(BaseIngredientsSpawnController::OnIngredientStartSpawn.Count(), listening);
}

}  // namespace
}  // namespace kitchen
