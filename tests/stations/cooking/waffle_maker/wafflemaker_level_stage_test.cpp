/*
 * Tests the waffle stage of a level from piping the dough to handing over the baked waffle.
 * WafflemakerStageTest prepares a recipe stage and a game screen with the overlay in SetUp; Play
 * then starts a level of two stages and waits until the dough bag can be used. From there the
 * tests work the bag and the next button and advance engine time between checks. The parameterised
 * fixture starts its own level, without the screen, for endings where no plate takes the waffle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/waffle_maker_templates.h"
#include "core/game_screen/game_screen.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/stages/wafflemaker_recipe_stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using State = WafflemakerLevelStage::WafflemakerLevelStageState;

TEST(WafflemakerMinimum, SixtyPercentOfTheDropsToTheNearestWholeNumber) {
    struct Case {
        int drops, minimum;
    };
    // 7 drops give 4.2, so 4; a single drop gives 0.6 and rounds up to 1, so even the smallest
    // waffle needs a drop.
    for (const Case& c : {Case{100, 60}, Case{7, 4}, Case{1, 1}, Case{5, 3}, Case{0, 0}})
        EXPECT_EQ(WafflemakerLevelStage::MinDropsCount(c.drops), c.minimum) << c.drops;
}

// The waffle stage before the waffle plate, with its overlay on a game screen.
class WafflemakerStageTest : public testing::StationLevelTest {
protected:
    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        waffle = std::make_shared<WafflemakerRecipeStage>();
        // Ten drops put the minimum at six, which the piping times in the tests count on.
        waffle->dropsCount = 10;
        waffle->bakeWaffleDuration = 1.0f;
        engine::GameObject* root = engine::GameObject::Create("GameScreen");
        // The screen stays inactive while its components, joystick and overlay are put together,
        // and wakes once all are set.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        screen = root->AddComponent<GameScreen>();
        screen->joystick = engine::GameObject::Create("Joystick", root->GetTransform())->AddComponent<Joystick>();
        content::AddWafflemakerStageUI(*screen);
        // The overlay was added just now, so it is the last entry of the list.
        ui = dynamic_cast<UIWafflemakerLevelStage*>(screen->uiLevelStages.back().Get());
        root->SetActive(true);
    }
    void Play() {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages.push_back(waffle);
        recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::WafflePlate));
        level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        currentLevel.SetValue(level);
        // The screen follows the level before it starts, so it is already attached when the first
        // stage begins.
        screen->FollowLevel(currentLevel);
        level->StartLevel();
        stage = dynamic_cast<WafflemakerLevelStage*>(Stage(level, 0));
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return stage->DoughBag()->Mover()->IsEnabled(); }, 600))
            << "the bag came over the iron";
    }
    engine::Button* Next() const { return ui->nextStageButton->Button(); }

    std::shared_ptr<WafflemakerRecipeStage> waffle;
    GameScreen* screen = nullptr;
    UIWafflemakerLevelStage* ui = nullptr;
    Level* level = nullptr;
    engine::ReactiveProperty<Level*> currentLevel{nullptr};
    WafflemakerLevelStage* stage = nullptr;
};

TEST_F(WafflemakerStageTest, TheNextButtonComesWithTheMinimumAndEndsThePiping) {
    Play();
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::DoughBag);
    EXPECT_FALSE(Next()->interactable);
    // The bag is not released in this test, so the next button has to end the piping under a held
    // pointer. Half a second gives five drops, one short of the minimum.
    stage->DoughBag()->PointerDown(Vector3(0.0f));
    RunSeconds(0.5f);
    EXPECT_FALSE(Next()->interactable) << "five of six drops";
    RunSeconds(0.5f);
    EXPECT_TRUE(Next()->interactable) << "shown at the minimum";
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1.0f);
    Next()->onClick.Invoke();
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::DoughBagFinished);
    EXPECT_FALSE(Next()->interactable) << "the press hides the button";
    Next()->onClick.Invoke();
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::DoughBagFinished) << "one press counts";
    engine::Engine::Step(2);
    EXPECT_GT(ui->hideProgressBar->CurrentTime(), 0.0f) << "the dough bar hides";
}

// The lid closes half a second after the press; the level moves on the bake
// time after the lid shut; then the lid opens and the waffle goes onto its plate.
TEST_F(WafflemakerStageTest, TheBakeFollowsThePressAndTheWaffleEndsOnItsPlate) {
    Play();
    stage->DoughBag()->PointerDown(Vector3(0.0f));
    // At five drops per half second, 0.7 s of piping passes the minimum of six, so the button can
    // be pressed.
    RunSeconds(0.7f);
    stage->DoughBag()->PointerUp(Vector3(0.0f));
    Next()->onClick.Invoke();
    // The checks bracket the moment by 0.05 s: just before the delay runs out the dough phase
    // still holds, and 0.1 s later the closing is 0.05 s old.
    RunSeconds(WafflemakerLevelStage::kCloseDelay - 0.05f);
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::DoughBagFinished);
    RunSeconds(0.1f);
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::BakeWaffle) << "the lid starts closing";
    EXPECT_FALSE(stage->Wafflemaker()->Waffle()->MeshRenderer()->IsEnabled());
    const float lid = stage->Wafflemaker()->CloseAnimation()->Duration();
    RunSeconds(lid + 0.05f);
    EXPECT_TRUE(stage->Wafflemaker()->Waffle()->MeshRenderer()->IsEnabled()) << "shown once the lid shut";
    // The clock now stands 0.1 s after the lid shut: 0.05 s from the step past the delay and 0.05
    // s from the last one. Adding 1.0 - 0.15 gives 0.95 s of a 1 s bake, so the level must still
    // wait; the next 0.2 s bring it to 1.15 s.
    RunSeconds(waffle->bakeWaffleDuration - 0.15f);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
    RunSeconds(0.2f);
    EXPECT_EQ(stage->CurrentWafflemakerLevelStageState().Value(), State::BakeWaffleFinished);
    EXPECT_NE(stage->CurrentState().Value(), LevelBehaviourState::Started) << "the level moved on";
    ASSERT_TRUE(engine::Engine::RunUntil(
        [this] { return stage->CurrentState().Value() == LevelBehaviourState::Finished; }, 900));
    auto* plate = dynamic_cast<TablewareContainer*>(Stage(level, 1)->TablewareContainer());
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(stage->Wafflemaker()->Waffle()->GetTransform()->IsChildOf(plate->ObjectParentTransform()));
    EXPECT_TRUE(stage->DoughBag()->DoughDrops().empty()) << "the batter drops went with the bake";
}

// The parameter says whether a stage without a vessel follows (true) or the waffle stage is the
// last one (false).
class WafflemakerNowhereTest : public WafflemakerStageTest, public ::testing::WithParamInterface<bool> {};

// Without a next stage, or with one that holds no vessel, the finish completes
// once the lid is open and the waffle stays in the machine.
TEST_P(WafflemakerNowhereTest, AFinishWithNowhereToPutTheWaffleCompletes) {
    const bool withNext = GetParam();
    const std::string bare = "test/receivers/bare";
    engine::Assets::RegisterTemplate(bare, [](engine::GameObject& root) {
        // Has the kind of the waffle plate's stage but is given no vessel.
        auto* s = root.AddComponent<testing::TestStage>();
        s->kind = LevelStageType::WafflePlate;
        content::DressStage(*s);
    });
    auto recipe = std::make_shared<RecipeNew>();
    recipe->stages.push_back(waffle);
    if (withNext) recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::WafflePlate));
    level = MakeLevel();
    Level::LevelStageInfo info;
    info.levelStageType = LevelStageType::WafflePlate;
    info.assetLink.assetPath = bare;
    // Put at the front, and before InitializeLevel, so the bare stage comes ahead of other entries
    // of its kind when the level builds its stages.
    level->levelStageInfos.insert(level->levelStageInfos.begin(), info);
    level->InitializeLevel(recipe, camera, player);
    level->StartLevel();
    stage = dynamic_cast<WafflemakerLevelStage*>(Stage(level, 0));
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return stage->DoughBag()->Mover()->IsEnabled(); }, 600));
    // No screen follows this level, so there is no next button to press; emptying the bag ends the
    // piping instead.
    stage->DoughBag()->SetEmpty();
    ASSERT_TRUE(engine::Engine::RunUntil(
        [this] { return stage->CurrentState().Value() == LevelBehaviourState::Finished; }, 900));
    EXPECT_TRUE(stage->Wafflemaker()->Waffle()->GetTransform()->IsChildOf(stage->Wafflemaker()->GetTransform()))
        << "the waffle stays in the machine";
}

INSTANTIATE_TEST_SUITE_P(Ends, WafflemakerNowhereTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "NextWithoutVessel" : "LastStage"); });

}  // namespace
}  // namespace kitchen
