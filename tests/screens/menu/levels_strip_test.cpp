/*
 * Checks the strip of dots that spans several days of orders: which days get dots, which dot is
 * current, when the boss icon appears and where an unlocked item is shown. A test sets the days
 * and the level, then calls Initialize to build the row; Show later plays the step from the
 * current dot to the next. The fixture supplies two templates, a plain dot and one with an icon,
 * and the strip picks between them for each order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "screens/menu/levels_progress_bar.h"
#include "tests/screens/menu/menu_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using State = LevelsProgressBarItem::State;

class LevelsStripTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameObject* root = UiObject("Strip");
        strip = root->AddComponent<LevelsProgressBar>();
        strip->itemTemplate = Dot(AllStates());
        GameObject* content = UiObject("ContentDot");
        content->SetActive(false);
        auto* contentDot = content->AddComponent<LevelsProgressBarContentItem>();
        // The content template gets an entry for every state, as the plain one does, because a
        // state without an entry would neither play nor call back.
        for (State state : AllStates()) contentDot->stateDatas.push_back({state, Animation(*content, EnumToString(state))});
        contentDot->iconImage = content->AddComponent<engine::Image>();
        strip->contentItemTemplate = contentDot;
        strip->itemsLayoutGroup = UiObject("Row", root->GetTransform())->AddComponent<engine::HorizontalLayoutGroup>();
        strip->showAnimation = Animation(*root, "Show");
        GameObject* boss = UiObject("Boss", root->GetTransform());
        strip->nextBossIconInfo = LevelsProgressBar::IconInfo{boss, boss->AddComponent<engine::Image>()};
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& item : strip->Items()) states.push_back(item->ShownState());
        return states;
    }
    LevelsProgressBar* strip = nullptr;
};

// The first three days give 2 + 3 + 1 = 6 dots; the fourth gets none. Level 3 is the second order
// of day two, but the index runs over the whole strip and stays 3. The step waits for Show.
TEST_F(LevelsStripTest, TheBlocksLastDayIsLeftOutAndTheCurrentOrderMarked) {
    UseDays({2, 3, 1, 5, 2});
    SetLevel(3);
    strip->Initialize();
    EXPECT_EQ(strip->Items().size(), 6u) << "the first three days' orders";
    EXPECT_EQ(strip->CurrentRecipeIndex(), 3);
    EXPECT_EQ(States(), (std::vector<State>{State::Passed, State::Passed, State::Passed, State::ReadyToPass,
                                            State::NotReadyToPass, State::NotReadyToPass}));
    strip->Show();
    Engine::RunFor(1.0);
    EXPECT_EQ(States()[3], State::Passed);
    EXPECT_EQ(States()[4], State::ReadyToPass);
    EXPECT_FALSE(strip->nextBossIconInfo->root->ActiveSelf()) << "no boss after the shown days";
}

TEST_F(LevelsStripTest, OnTheBlocksLastDayNoDotIsMarkedAndShowDoesNothing) {
    UseDays({2, 3, 1, 5, 2});
    // The dots cover levels 0 to 5, so level 7 lies in the fourth day and matches none of them.
    SetLevel(7);
    strip->Initialize();
    EXPECT_EQ(strip->CurrentRecipeIndex(), -1);
    EXPECT_EQ(States(), std::vector<State>(6, State::NotReadyToPass));
    strip->Show();
    Engine::RunFor(1.0);
    EXPECT_EQ(strip->showAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    EXPECT_EQ(States(), std::vector<State>(6, State::NotReadyToPass));
}

// The fourth day adds no dot, but its hub type still decides whether the boss icon is active.
TEST_F(LevelsStripTest, ABossDayAfterTheShownDaysShowsItsIcon) {
    UseDays({1, 1, 1, 1}, {HubType::Default, HubType::Default, HubType::Default, HubType::Boss});
    SetLevel(0);
    strip->Initialize();
    EXPECT_EQ(strip->Items().size(), 3u);
    EXPECT_TRUE(strip->nextBossIconInfo->root->ActiveSelf());
}

TEST_F(LevelsStripTest, AnUnlockedContentShowsOnTheNextDot) {
    UseDays({3, 1, 1, 1});
    schedule->randomData.recipeDaysSets[0].recipes[0].unlockedItem = ContentItem::ContentItemType::Blender;
    // The recipe is edited after UseDays, so the random data is initialized again before the strip
    // reads it.
    schedule->randomData.Initialize();
    engine::Sprite* blender = engine::Sprite::Create("Blender", nullptr, engine::Rect{0, 0, 64, 64});
    strip->findContentIcon = [blender](ContentItem::ContentItemType type) {
        return type == ContentItem::ContentItemType::Blender ? blender : nullptr;
    };
    SetLevel(0);
    strip->Initialize();
    ASSERT_EQ(strip->Items().size(), 5u);
    EXPECT_EQ(dynamic_cast<LevelsProgressBarContentItem*>(strip->Items()[0].Get()), nullptr);
    // Order 0 unlocks the item, so the icon sits on dot 1. The casts tell the two dot types apart.
    auto* next = dynamic_cast<LevelsProgressBarContentItem*>(strip->Items()[1].Get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->iconImage->GetSprite(), blender);
    EXPECT_EQ(dynamic_cast<LevelsProgressBarContentItem*>(strip->Items()[2].Get()), nullptr);
}

}  // namespace
}  // namespace kitchen
