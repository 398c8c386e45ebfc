/*
 * Tests the overlay shown over a decoration stage: when the next, premium and return buttons
 * appear, how the tutorial hints advance and which analytics events are sent. MakeUI builds the
 * overlay in code and StartWith creates a level, starts it and binds the overlay to its first
 * stage. Tutorial flag, level number, desk type and ad settings are global, so tests set them
 * before that binding. Time passes only through Steps, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sdk/plovix_manager.h"
#include "engine/sdk/plovix.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/ui/button.h"
#include "stations/serving/decorations/ui_decoration_level_stages.h"
#include "tests/stations/serving/decorations/decoration_fixture.h"

namespace kitchen {
namespace {

using Type = HotDishDecorationType;

// The hot dish's overlay made here: a next button, a swipe hint and one desk
// per layout asked for, each with a premium button and return buttons for
// both value types.
class DecorationUITest : public testing::DecorationStageTest {
protected:
    // Wrapper and button sit on the same object; the wrapper is what the overlay holds, the button
    // is what the tests read.
    static UIAnimatedButtonWrapper* AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, parent.GetTransform());
        auto* wrapper = go->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = go->AddComponent<engine::Button>();
        return wrapper;
    }
    static MTweens::MTweenAnimation* AddAnimation(engine::GameObject& parent, const std::string& name) {
        auto* a = engine::GameObject::Create(name, parent.GetTransform())->AddComponent<MTweens::MTweenAnimation>();
        // Short, about 12 frames, so the hints can play out within the steps the tests allow.
        a->duration = 0.2f;
        return a;
    }

    // The overlay class is a parameter so a test can put the drink overlay on a hot dish stage.
    // Without an argument it gets one three-default desk.
    template <class UI>
    UI* MakeUI(std::initializer_list<DecorationDeskType> desks = {DecorationDeskType::ThreeDefaultOnePremium}) {
        engine::GameObject* root = engine::GameObject::Create("UI");
        // The root stays inactive while fields and children are wired up and is switched on at the
        // end, so the overlay wakes with all its references set.
        root->SetActive(false);
        auto* ui = root->AddComponent<UI>();
        ui->nextStageButton = AddButton(*root, "Next");
        ui->swipeTutorialShowAnimation = AddAnimation(*root, "SwipeShow");
        ui->swipeTutorialHideAnimation = AddAnimation(*root, "SwipeHide");
        engine::GameObject* returnTemplate = engine::GameObject::Create("ReturnTemplate", root->GetTransform());
        // The template itself must not show; the desk's return buttons are made from it.
        returnTemplate->SetActive(false);
        auto* returnButton = returnTemplate->AddComponent<FoodDecorationReturnButton>();
        returnButton->button = returnTemplate->AddComponent<engine::Button>();
        for (DecorationDeskType type : desks) {
            engine::GameObject* deskObject = engine::GameObject::Create("Desk" + EnumToString(type), root->GetTransform());
            auto* desk = deskObject->AddComponent<UIDecorationDesk>();
            desk->deskType = type;
            desk->premiumDecorationButton = AddButton(*deskObject, "Premium");
            desk->returnButtonTemplate = returnButton;
            // Both value types get the desk's own transform as their parent, since the tests care
            // about the number of buttons and not their places.
            desk->returnButtonInfos = {{FoodDecorationValueType::Default, deskObject->GetTransform()},
                                       {FoodDecorationValueType::Premium, deskObject->GetTransform()}};
            desk->tapTutorialShowAnimation = AddAnimation(*deskObject, "TapShow");
            desk->tapTutorialHideAnimation = AddAnimation(*deskObject, "TapHide");
            ui->decorationDesks.emplace_back(desk);
        }
        root->SetActive(true);
        return ui;
    }

    // The stage as the game screen hands it over: while it is still starting.
    HotDishDecorationLevelStage* StartWith(UIDecorationLevelStage* ui) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages = {Offer({Type::Olives, Type::Greens, Type::Salt}, {Type::Bacon})};
        level = engine::GameObject::Create("Level")->AddComponent<Level>();
        level->levelStageInfos = {Info(LevelStageType::HotDishDecoration, kStagePath),
                                  Info(LevelStageType::Fridge, "test/stages/fridge")};
        // A second stage gives the next button somewhere to lead, so skipping the decorations does
        // not end the level.
        recipe->stages.push_back(std::make_shared<testing::KindRecipeStage>(LevelStageType::Fridge));
        level->ratingController = ratings.get();
        level->InitializeLevel(recipe, camera, player);
        // The stage is fetched after InitializeLevel, which creates it, and before StartLevel, so
        // its camera can be placed first.
        LevelStage* first = nullptr;
        level->TyrGetLevelStage(0, first);
        auto* stage = dynamic_cast<HotDishDecorationLevelStage*>(first);
        stage->SetInitialCameraTransform();
        level->StartLevel();
        // Binding has to come before Show, because showing is what starts the overlay's timing for
        // this stage.
        ui->SetLevelStage(stage);
        ui->Show(true, nullptr);
        return stage;
    }
    // Read from the button's interactable flag, not from whether its object is active.
    static bool Shown(const UIAnimatedButtonWrapper* button) { return button->button->interactable; }
    // Counts recorded events whose text contains the given part. Tests that need an exact number
    // clear the recorder first, so earlier events do not add to it.
    static int Events(const std::string& text) {
        int n = 0;
        for (const auto& e : engine::sdk::Plovix::recorder().Events())
            if (e.Line().find(text) != std::string::npos) ++n;
        return n;
    }
    // Starts the first default decoration and stops there, as defaults are already owned and need
    // no ad.
    void Use(HotDishDecorationLevelStage* stage) {
        for (BaseDecoration* d : stage->Decorations())
            if (d->ValueType() == FoodDecorationValueType::Default) {
                stage->TryStartDecoration(d);
                break;
            }
    }
};

TEST_F(DecorationUITest, OutsideTheTutorialTheNextButtonComesTwoSecondsAfterTheShowAndSkipsTheStage) {
    auto* ui = MakeUI<UIHotDishDecorationLevelStage>();
    HotDishDecorationLevelStage* stage = StartWith(ui);
    // Two seconds are 120 frames: after 119 the button is still off, and one more brings it.
    Steps(119);
    EXPECT_FALSE(Shown(ui->nextStageButton.Get()));
    Steps(1);
    ASSERT_TRUE(Shown(ui->nextStageButton.Get()));
    // Drops what starting the stage recorded, so the count below belongs to the click.
    engine::sdk::Plovix::recorder().Clear();
    ui->nextStageButton->OnClick().Invoke();
    EXPECT_EQ(Events("HotDishDecoration_skip"), 1);
    EXPECT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Finishing) << "the level moves on at once";
}

TEST_F(DecorationUITest, TheTutorialShowsTheNextButtonAtTheFirstUseAndWalksItsHints) {
    StatisticsManager::Instance()->WasDecorationTutorialShown() = false;
    // Set to the first level, where the swipe hint is still allowed to play.
    StatisticsManager::Instance()->CurrentLevelNumber() = 0;
    auto* ui = MakeUI<UIHotDishDecorationLevelStage>();
    HotDishDecorationLevelStage* stage = StartWith(ui);
    EXPECT_EQ(ui->CurrentTutorialState(), UIDecorationLevelStage::TutorialState::Tap);
    // Well past the 120 frames after which the button would come outside the tutorial.
    Steps(200);
    EXPECT_FALSE(Shown(ui->nextStageButton.Get())) << "not by itself in the tutorial";
    Use(stage);
    Steps(1);
    EXPECT_EQ(ui->CurrentTutorialState(), UIDecorationLevelStage::TutorialState::Swipe);
    EXPECT_NE(ui->swipeTutorialShowAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    // Gives the swipe hint time to show and hide again; after that no hint is left and the button
    // may stay.
    Steps(40);
    EXPECT_EQ(ui->CurrentTutorialState(), UIDecorationLevelStage::TutorialState::None);
    EXPECT_TRUE(Shown(ui->nextStageButton.Get()));
    // Hiding the overlay is what stores the tutorial as done, so the flag is read after it.
    ui->Hide(true, nullptr);
    EXPECT_TRUE(StatisticsManager::Instance()->WasDecorationTutorialShown().Value());
}

TEST_F(DecorationUITest, NoSwipeHintFromTheFourthLevelOn) {
    StatisticsManager::Instance()->WasDecorationTutorialShown() = false;
    // The number counts from zero, so 3 is the fourth level.
    StatisticsManager::Instance()->CurrentLevelNumber() = 3;
    auto* ui = MakeUI<UIHotDishDecorationLevelStage>();
    Use(StartWith(ui));
    Steps(2);
    // The state still moves on to Swipe, but its animation stays at the beginning, so the player
    // sees no hint.
    EXPECT_EQ(ui->CurrentTutorialState(), UIDecorationLevelStage::TutorialState::Swipe);
    EXPECT_EQ(ui->swipeTutorialShowAnimation->CurrentState(), MTweens::MTweenState::BeginState);
}

TEST_F(DecorationUITest, APlugInOfOtherDecorationsBindsNothingAndLeavesTheTutorialFlag) {
    StatisticsManager::Instance()->WasDecorationTutorialShown() = false;
    auto* ui = MakeUI<UIDrinkDecorationLevelStage>();
    // StartWith makes a hot dish stage, which the drink overlay does not accept. With nothing
    // bound, no timer brings the next button and hiding must not mark the tutorial as done.
    StartWith(ui);
    EXPECT_EQ(ui->CachedDecorationLevelStage(), nullptr);
    Steps(200);
    EXPECT_FALSE(Shown(ui->nextStageButton.Get()));
    ui->Hide(true, nullptr);
    EXPECT_FALSE(StatisticsManager::Instance()->WasDecorationTutorialShown().Value());
}

TEST_F(DecorationUITest, ThePremiumButtonComesWithThePlateAndReportsWhetherAnAdIsReady) {
    // The button appears whether or not an ad is ready; only the reported availability differs.
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ad ready" : "no ad");
        engine::sdk::SdkSettings settings;
        settings.placements["ad_rewarded_collect_premium_decoration"].available = ready;
        engine::sdk::Plovix::setSettings(settings);
        engine::sdk::Plovix::recorder().Clear();
        auto* ui = MakeUI<UIHotDishDecorationLevelStage>();
        StartWith(ui);
        UIAnimatedButtonWrapper* premium = ui->CurrentDecorationDesk()->PremiumDecorationButton();
        EXPECT_FALSE(Shown(premium));
        // Long enough for the plate to finish sliding in, which the button waits for.
        Steps(90);
        EXPECT_TRUE(Shown(premium));
        // The quotes are part of the text searched for, so \"available\" does not also match
        // inside \"unavailable\".
        EXPECT_EQ(Events(std::string("\"slot_on_screen\"")), 1);
        EXPECT_EQ(Events(ready ? "\"available\"" : "\"unavailable\""), 1);
        premium->OnClick().Invoke();
        EXPECT_EQ(Events("get_rewarded_decoration"), 1);
        // Level and overlay are both removed before the second pass, so the old pair cannot add
        // events to the next count.
        engine::Destroy(level->GetGameObject());
        engine::Destroy(ui->GetGameObject());
        Steps(1);
    }
}

TEST_F(DecorationUITest, TheDeskOfTheConfiguredLayoutIsShownElseTheThreeAndOneDesk) {
    GameSettings::Instance()->decorationDeskType = DecorationDeskType::TwoDefaultOnePremium;
    auto* both = MakeUI<UIHotDishDecorationLevelStage>(
        {DecorationDeskType::ThreeDefaultOnePremium, DecorationDeskType::TwoDefaultOnePremium});
    EXPECT_EQ(both->CurrentDecorationDesk()->DeskType(), DecorationDeskType::TwoDefaultOnePremium);
    // The desk that was not chosen is switched off, so two layouts never show together here.
    EXPECT_FALSE(both->decorationDesks[0]->GetGameObject()->ActiveSelf());
    auto* fallback = MakeUI<UIHotDishDecorationLevelStage>({DecorationDeskType::ThreeDefaultOnePremium});
    EXPECT_EQ(fallback->CurrentDecorationDesk()->DeskType(), DecorationDeskType::ThreeDefaultOnePremium);
    // Neither the configured desk nor the three-default one exists here, so there is no current
    // desk. Starting a stage must still work and simply makes no return buttons.
    auto* none = MakeUI<UIHotDishDecorationLevelStage>({DecorationDeskType::DefaultPremiumDefault});
    EXPECT_EQ(none->CurrentDecorationDesk(), nullptr);
    StartWith(none);
    EXPECT_TRUE(none->decorationDesks[0]->ReturnButtons().empty());
}

TEST_F(DecorationUITest, AReturnButtonShowsWhileItsToolRunsAndPutsItAway) {
    auto* ui = MakeUI<UIHotDishDecorationLevelStage>();
    HotDishDecorationLevelStage* stage = StartWith(ui);
    Steps(90);
    UIDecorationDesk* desk = ui->CurrentDecorationDesk();
    // One button for each offered decoration: three defaults and one premium.
    ASSERT_EQ(desk->ReturnButtons().size(), 4u);
    Use(stage);
    // Lets the tool come into use before the current decoration is read.
    Steps(40);
    BaseDecoration* running = stage->CurrentDecoration();
    ASSERT_NE(running, nullptr);
    FoodDecorationReturnButton* mine = nullptr;
    for (FoodDecorationReturnButton* b : desk->ReturnButtons()) {
        // Buttons are matched by the decoration they serve; those of the three idle tools must
        // stay off.
        if (b->Decoration() == running) mine = b;
        else EXPECT_FALSE(b->IsEnabled());
    }
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->IsEnabled());
    // Clicking puts the tool away at once: no frame is stepped before the stage's current
    // decoration is checked to be null.
    mine->button->onClick.Invoke();
    EXPECT_EQ(stage->CurrentDecoration(), nullptr);
    EXPECT_FALSE(mine->IsEnabled());
}

}  // namespace
}  // namespace kitchen
