/*
 * Drives several menu widgets through the engine clock and reads back the dot states, label texts,
 * sprites and animation states they end in. Each fixture builds its widget by hand on top of
 * MenuFixture, so a test only picks the input, calls the widget and advances time with
 * Engine::RunFor. For the day bar, the days, the level and the static step flag have to be set
 * before Initialize, which draws the row from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "screens/menu/customer_reaction_icon.h"
#include "screens/menu/day_customers_progress_bar.h"
#include "screens/menu/day_result_panel.h"
#include "screens/menu/filled_progress_bar.h"
#include "tests/screens/menu/menu_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using State = LevelsProgressBarItem::State;

class DayBarTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The flag is static, so a value left by one test would reach the next. It is cleared here
        // and again in TearDown, and a test that wants the step sets it before Initialize.
        DayCustomersProgressBar::AnimateCustomersProgression = false;
        GameObject* root = UiObject("DayBar");
        bar = root->AddComponent<DayCustomersProgressBar>();
        bar->itemTemplate = Dot(AllStates());
        GameObject* row = UiObject("Row", root->GetTransform());
        bar->itemsLayoutGroup = row->AddComponent<engine::HorizontalLayoutGroup>();
        bar->showAnimation = Animation(*root, "Show");
        bar->boxAnimation = Animation(*root, "Box");
        bar->dayNumberLabel = UiObject("Day", root->GetTransform())->AddComponent<engine::Text>();
    }
    void TearDown() override {
        DayCustomersProgressBar::AnimateCustomersProgression = false;
        MenuFixture::TearDown();
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& item : bar->Items()) states.push_back(item->ShownState());
        return states;
    }
    float RowWidth() const {
        return bar->itemsLayoutGroup->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x;
    }

    DayCustomersProgressBar* bar = nullptr;
};

// Levels count from zero, so level 2 in a four-order day is the third dot. With the flag set,
// Initialize draws the bar one order back, with dot 1 ready; as the clock runs, dot 1 is passed
// and dot 2 becomes ready.
TEST_F(DayBarTest, AfterALevelResultTheBarStepsFromTheServedOrderToTheNext) {
    UseDays({4});
    SetLevel(2);
    DayCustomersProgressBar::AnimateCustomersProgression = true;
    bar->Initialize();
    EXPECT_FALSE(DayCustomersProgressBar::AnimateCustomersProgression) << "the flag is consumed";
    EXPECT_EQ(States(), (std::vector<State>{State::Passed, State::ReadyToPass, State::NotReadyToPass,
                                            State::NotReadyToPass}));
    EXPECT_EQ(bar->dayNumberLabel->GetText(), "1");
    Engine::RunFor(1.0);
    EXPECT_EQ(States(), (std::vector<State>{State::Passed, State::Passed, State::ReadyToPass, State::NotReadyToPass}));
    EXPECT_NE(bar->boxAnimation->CurrentState(), MTweens::MTweenState::EndState) << "not the day's last order";
}

// Day one takes levels 0 and 1, so level 5 is 5 - 2 = 3, the last dot of day two. The row's 300
// over four dots is 75 a dot, the same number as the spacing.
TEST_F(DayBarTest, TheLastOrderPlaysTheBoxAfterTheBarAndTheRowIsSizedByItsDots) {
    UseDays({2, 4});
    SetLevel(5);
    bar->Initialize();
    EXPECT_EQ(bar->dayNumberLabel->GetText(), "2");
    EXPECT_FLOAT_EQ(RowWidth(), 300.0f);
    EXPECT_FLOAT_EQ(bar->itemsLayoutGroup->spacing, 75.0f);
    // The box must still rest here and be finished a second later; one check alone would not show
    // that it waits.
    EXPECT_EQ(bar->boxAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    Engine::RunFor(1.0);
    EXPECT_EQ(bar->boxAnimation->CurrentState(), MTweens::MTweenState::EndState);
    EXPECT_EQ(States(), (std::vector<State>{State::Passed, State::Passed, State::Passed, State::ReadyToPass}));
}

// Level 3 is 3 - 3 = 0 within day two, so this row has no earlier dot to step from. The flag must
// be cleared all the same, or the next bar would take a step that is not due.
TEST_F(DayBarTest, TheDaysFirstOrderClearsTheFlagWithoutAStep) {
    UseDays({3, 3});
    SetLevel(3);
    DayCustomersProgressBar::AnimateCustomersProgression = true;
    bar->Initialize();
    Engine::RunFor(1.0);
    EXPECT_FALSE(DayCustomersProgressBar::AnimateCustomersProgression);
    EXPECT_EQ(States(), (std::vector<State>{State::ReadyToPass, State::NotReadyToPass, State::NotReadyToPass}));
}

// Items and child objects are counted separately, because dots dropped from the list but left
// under the row would give six children for three items.
TEST_F(DayBarTest, ASecondInitializeStartsFromAnEmptyRow) {
    UseDays({3});
    SetLevel(1);
    bar->Initialize();
    bar->Initialize();
    EXPECT_EQ(bar->Items().size(), 3u);
    EXPECT_EQ(bar->itemsLayoutGroup->GetTransform()->GetChildCount(), 3);
}

// Level 1 with the flag set starts with dot 0 ready. This template has no Passed entry, and a
// missing state never calls back, so dot 0 stays ready and dot 1 never gets its turn.
TEST_F(DayBarTest, ADotWithoutAPassedStateKeepsItsOldOneAfterTheStep) {
    UseDays({3});
    SetLevel(1);
    bar->itemTemplate = Dot({State::NotReadyToPass, State::ReadyToPass});
    DayCustomersProgressBar::AnimateCustomersProgression = true;
    bar->Initialize();
    Engine::RunFor(1.0);
    EXPECT_EQ(States(), (std::vector<State>{State::ReadyToPass, State::NotReadyToPass, State::NotReadyToPass}))
        << "without Passed the served dot neither changes nor hands on to the next";
}

TEST_F(DayBarTest, HideUndoesTheShow) {
    bar->Initialize();
    Engine::RunFor(0.5);
    bar->Hide();
    Engine::RunFor(0.5);
    EXPECT_EQ(bar->showAnimation->CurrentState(), MTweens::MTweenState::BeginState);
}

class DayResultPanelTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameObject* root = UiObject("Panel");
        panel = root->AddComponent<DayResultPanel>();
        panel->iconsRoot = UiObject("Icons", root->GetTransform())->AddComponent<engine::HorizontalLayoutGroup>();
        panel->showAnimation = Animation(*root, "Show");
        // Icon i starts at 0.5 + 0.25 * i seconds and its own animation is given 0.05, so three
        // icons finish at about 0.55, 0.80 and 1.05.
        panel->iconsShowStartDelay = 0.5f;
        panel->delayBetweenIconsShow = 0.25f;
        GameObject* icon = UiObject("ReactionIcon");
        icon->SetActive(false);
        auto* reaction = icon->AddComponent<CustomerReactionIcon>();
        reaction->iconImage = icon->AddComponent<engine::Image>();
        reaction->showAnimation = Animation(*icon, "Show", 0.05f);
        // Happy gets no entry and serves as the reaction without a sprite. The sprites keep the
        // loop's order: 0 is VeryHappy, 1 is Sad.
        for (CustomerReactionType type : {CustomerReactionType::VeryHappy, CustomerReactionType::Sad}) {
            sprites.push_back(engine::Sprite::Create(EnumToString(type), nullptr, engine::Rect{0, 0, 64, 64}));
            reaction->iconDatas.push_back({type, sprites.back()});
        }
        panel->iconTemplate = reaction;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& icon : panel->Icons())
            shown.push_back(icon->showAnimation->CurrentState() == MTweens::MTweenState::EndState);
        return shown;
    }

    DayResultPanel* panel = nullptr;
    std::vector<engine::Sprite*> sprites;
};

TEST_F(DayResultPanelTest, OneIconPerReactionShowsOneAfterAnother) {
    panel->Initialize({CustomerReactionType::VeryHappy, CustomerReactionType::Happy, CustomerReactionType::Sad});
    ASSERT_EQ(panel->Icons().size(), 3u);
    EXPECT_EQ(panel->Icons()[0]->iconImage->GetSprite(), sprites[0]);
    EXPECT_EQ(panel->Icons()[1]->iconImage->GetSprite(), nullptr) << "a reaction without an entry keeps its image";
    EXPECT_EQ(panel->Icons()[2]->iconImage->GetSprite(), sprites[1]);
    panel->Show();
    // The checks fall at 0.4, 0.6, 0.85 and 1.1 seconds, on either side of each icon's finish, so
    // every step after the first adds exactly one icon.
    Engine::RunFor(0.4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    Engine::RunFor(0.2);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    Engine::RunFor(0.25);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    Engine::RunFor(0.25);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(DayResultPanelTest, AnEmptyDayGivesTheIconsBackAndOnlyPlaysThePanel) {
    panel->Initialize({CustomerReactionType::Happy, CustomerReactionType::Sad});
    panel->Initialize({});
    EXPECT_TRUE(panel->Icons().empty());
    int active = 0;
    // Only active children count, since icons that were given back may stay under the root as
    // inactive objects.
    for (engine::Transform* child : panel->iconsRoot->GetTransform()->Children())
        active += child->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 0);
    panel->Show();
    Engine::RunFor(0.5);
    EXPECT_EQ(panel->showAnimation->CurrentState(), MTweens::MTweenState::EndState);
}

class FilledBarTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameObject* root = UiObject("Filled");
        bar = root->AddComponent<FilledProgressBar>();
        GameObject* fill = UiObject("Fill", root->GetTransform());
        fill->AddComponent<engine::Image>();
        auto* progress = fill->AddComponent<UIProgressBar>();
        bar->progressBar = progress;
        bar->levelResultLabel = UiObject("Label", root->GetTransform())->AddComponent<engine::Text>();
        bar->progressBarFillDuration = 0.5f;
    }
    FilledProgressBar* bar = nullptr;
};

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12, the
// other up to 38. Rounding halves up would give 13 for the first.
TEST_F(FilledBarTest, ThePercentRoundsHalvesToTheEvenNeighbour) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.0f, "0%"}, {0.5f, "50%"}, {1.0f, "100%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.994f, "99%"}};
    for (const auto& c : cases) {
        bar->UpdateProgressBar(c.value);
        EXPECT_EQ(bar->levelResultLabel->GetText(), c.shown) << c.value;
    }
}

TEST_F(FilledBarTest, TheFillPlaysToItsEndAndCallsBackOnce) {
    // A counter rather than a bool, so that a second call would show. The fill lasts 0.5 seconds:
    // the first check is halfway, the second at 0.75 is past the end.
    int called = 0;
    bar->PlayFillAnimation(0.2f, 0.8f, [&called] { ++called; });
    EXPECT_EQ(bar->levelResultLabel->GetText(), "") << "nothing is drawn on the first frame";
    Engine::RunFor(0.25);
    EXPECT_EQ(called, 0);
    Engine::RunFor(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(bar->levelResultLabel->GetText(), "80%");
}

// A plain TEST has no fixture around it, so the engine is reset by hand before and after. Code
// that waits for this callback before going on will stay where it is when the state has no entry.
TEST(LevelsProgressBarItemTest, AStateWithoutAnEntryNeverCallsBack) {
    engine::Engine::Reset();
    LevelsProgressBarItem* dot = testing::MenuFixture::Dot({State::ReadyToPass});
    dot->GetGameObject()->SetActive(true);
    bool called = false;
    dot->PlayStateAnimation(State::Passed, true, [&called] { called = true; });
    dot->PlayStateAnimation(State::Passed, false, [&called] { called = true; });
    Engine::RunFor(0.5);
    EXPECT_FALSE(called);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace kitchen
