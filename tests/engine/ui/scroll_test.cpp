/*
 * Checks a ScrollRect moved by code and by touch, and a ScrollSnap that divides its content into
 * pages. ScrollTest sets up a 200 x 100 view over 600 x 100 content, which leaves 400 units
 * hidden, and records the horizontal value of each report. Touches are queued first and then
 * worked through by Engine::Step, so a test must run enough frames before it reads a result.
 * ScrollSnapTest adds three pages and writes the start, page and end events to one list, where
 * their order can be compared. Settings that count at the start, such as the starting screen, are
 * set before the first frame.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/toggle.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::Rect;
using engine::RectTransform;
using engine::ScrollRect;
using engine::ScrollSnap;
using engine::Vector2;

// A 200 x 100 viewport at the screen's corner with a 600 x 100 content.
class ScrollTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas();
        view = uitest::MakeImage(canvas->GetRectTransform(), "View", Rect{0, 0, 200, 100})->GetRectTransform();
        content = uitest::MakeRect(view, "Content", Rect{0, 0, 600, 100});
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        // The content is assigned from outside; it is a child of the view that carries the
        // ScrollRect.
        scroll->content = content;
        scroll->vertical = false;
        // Keeps the horizontal part alone, since vertical scrolling is off. The listener holds
        // this fixture's address.
        scroll->onValueChanged.AddListener([this](Vector2 v) { reported.push_back(v.x); });
    }

    void Drag(const Vector2& from, std::initializer_list<Vector2> through) {
        Input::TouchDown(0, from);
        for (const Vector2& p : through) Input::TouchMove(0, p);
        Input::TouchUp(0);
        // One frame for the touch down, one for each move and one for the release.
        Engine::Step(static_cast<int>(through.size()) + 2);
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollTest, NormalisedPositionSpansTheHiddenContent) {
    EXPECT_FLOAT_EQ(scroll->GetHorizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    // The content moves left as the position rises: 1 shows its right end after all 400 hidden
    // units, and 0.25 is 100 of them.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, -400);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(scroll->GetHorizontalNormalizedPosition(), 0.25f);
    // No hidden height: the vertical position reads 0.
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0);
    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_EQ(scroll->GetNormalizedPosition(), Vector2(0.5f, 0));
}

TEST_F(ScrollTest, ValueChangedReportsOncePerFrameThatMoved) {
    Engine::Step();
    EXPECT_TRUE(reported.empty());
    scroll->SetHorizontalNormalizedPosition(0.5f);
    scroll->SetHorizontalNormalizedPosition(0.75f);
    Engine::Step();
    // Both writes fall into one frame, so a single report carries the last value. The frames
    // before and after it move nothing and add nothing.
    EXPECT_EQ(reported, (std::vector<float>{0.75f}));
    Engine::Step();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScrollTest, DragMovesTheContentFromWhereTheDragBegan) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Input::TouchDown(0, {150, 50});
    Input::TouchMove(0, {130, 50});
    // Two frames, one for the touch down and one for the move that turns the touch into a drag.
    Engine::Step(2);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, 0) << "the drag starts where the threshold was passed";
    Input::TouchMove(0, {100, 50});
    Engine::Step();
    // Counted from 130, where the drag began, and not from the touch at 150: 100 - 130 is -30.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, -30);
    Input::TouchMove(0, {180, 50});
    Engine::Step();
    // The finger is 50 to the right of the start, which would pull the content away from the left
    // edge; clamped movement holds it at 0.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, 0) << "clamped at the left edge";
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(reported.back(), 0);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterOverdrag) {
    // With inertia off, the way back is the work of the spring and not of a leftover speed.
    scroll->inertia = false;
    Drag({50, 50}, {{70, 50}, {170, 50}});
    const float stretched = content->GetAnchoredPosition().x;
    EXPECT_GT(stretched, 0);
    // The finger moves 100 to the right after the drag begins at 70, with the content already at
    // its left end, so the full way is overdrag.
    EXPECT_LT(stretched, 100) << "pulled less than the finger moved";
    Engine::RunFor(1);
    EXPECT_NEAR(content->GetAnchoredPosition().x, 0, 0.05f) << "back within a tenth of a pixel";
}

TEST_F(ScrollTest, InertiaGlidesOnAndStops) {
    Input::TouchDown(0, {190, 50});
    Input::TouchMove(0, {170, 50});
    Input::TouchMove(0, {150, 50});
    Input::TouchMove(0, {130, 50});
    Input::TouchUp(0);
    // Five frames for five queued events, so the release has been handled and the glide can be
    // measured from here.
    Engine::Step(5);
    const float released = content->GetAnchoredPosition().x;
    EXPECT_LT(scroll->GetVelocity().x, 0);
    Engine::Step();
    EXPECT_LT(content->GetAnchoredPosition().x, released);
    Engine::RunFor(5);
    // The speed must reach exactly 0 instead of shrinking for ever. The content may not rest
    // beyond its right end at -400, apart from rounding.
    EXPECT_EQ(scroll->GetVelocity(), Vector2(0));
    EXPECT_GE(content->GetAnchoredPosition().x, -400.01f);
}

class ScrollSnapTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        // Clamped, so the content can't be dragged past the first or last page.
        scroll->movementType = ScrollRect::MovementType::Clamped;
        snap = view->GetGameObject()->AddComponent<ScrollSnap>();
        snap->transitionSpeed = 0.25f;
        snap->swipeThreshold = 80;
        // Connected before the pages are added, so an event caused by adding them would land in
        // the list; tests that expect it empty after the first frame depend on this.
        snap->OnSelectionChangeStart.AddListener([this] { events.push_back("start"); });
        snap->OnPageChange.AddListener([this](int p) { events.push_back("page " + std::to_string(p)); });
        snap->OnSelectionChangeEnd.AddListener([this](int p) { events.push_back("end " + std::to_string(p)); });
        for (int i = 0; i < 3; ++i) {
            auto* page = GameObject::Create("Page" + std::to_string(i));
            // Gives the page a rectangle before it is handed over, since the snap sizes it to the
            // view.
            page->AddComponent<RectTransform>();
            snap->AddChild(page);
        }
    }

    std::vector<std::string> events;
    ScrollSnap* snap = nullptr;
};

TEST_F(ScrollSnapTest, PagesAreLaidOutSideBySide) {
    Engine::Step();
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(content->GetWidth(), 600);
    auto* second = dynamic_cast<RectTransform*>(content->GetChild(1));
    EXPECT_FLOAT_EQ(second->GetWidth(), 200);
    EXPECT_FLOAT_EQ(second->GetHeight(), 100);
    // Page 1 covers 200 to 400, and the anchored position is its middle.
    EXPECT_FLOAT_EQ(second->GetAnchoredPosition().x, 300);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollSnapTest, StartsOnTheStartingScreenWithoutEvents) {
    // Must be set before the first frame, which applies it. The last of three pages is position 1,
    // and getting there isn't reported as a page change.
    snap->startingScreen = 2;
    Engine::Step();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollSnapTest, GoToScreenMovesOverTheTransitionTime) {
    Engine::Step();
    snap->GoToScreen(1);
    // Both events come from within the call, before a frame has run, and the current page is
    // already the target. The end event has to wait for the move.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 1"}));
    EXPECT_EQ(snap->CurrentPage(), 1);
    Engine::Step(7);
    // Seven frames in, the view is on its way to 0.5, the place of page 1 out of 0 to 2. After 15
    // frames the move of 0.25 seconds is over.
    EXPECT_GT(snap->GetHorizontalNormalizedPosition(), 0.1f);
    EXPECT_LT(snap->GetHorizontalNormalizedPosition(), 0.4f);
    EXPECT_TRUE(snap->IsMoving());
    Engine::Step(8);
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 1", "end 1"}));
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.5f);
}

TEST_F(ScrollSnapTest, NextAndPreviousStopAtTheEnds) {
    // With no transition time a move ends inside the call that starts it, so the events are
    // complete without further frames.
    snap->transitionSpeed = 0;
    Engine::Step();
    snap->PreviousScreen();
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->NextScreen();
    snap->NextScreen();
    snap->NextScreen();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 1);
    snap->ChangePage(-2);
    EXPECT_EQ(snap->CurrentPage(), 0);
    // A step against either end still gives start and end but no page event, as the page stays the
    // same: the first pair comes from PreviousScreen on page 0, the later "start", "end 2" from
    // the third NextScreen.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end 0", "start", "page 1", "end 1", "start", "page 2",
                                                "end 2", "start", "end 2", "start", "page 0", "end 0"}));
}

TEST_F(ScrollSnapTest, SwipeTurnsAPageAndShortDragsReturn) {
    Engine::Step();
    // 90 units of content travel, short of the half page.
    Drag({190, 50}, {{170, 50}, {80, 50}});
    // 90 is under half of the 200 wide page, so the nearest page would still be 0; it turns
    // because the travel exceeds the swipe threshold of 80.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 1"}));
    Engine::RunFor(0.3);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(events.back(), "end 1");

    events.clear();
    Drag({100, 50}, {{120, 50}, {150, 50}});
    Engine::RunFor(0.3);
    EXPECT_EQ(snap->CurrentPage(), 1);
    // The content travels 30, under both the threshold and half a page. It slides back, which is a
    // move with a start and an end but no change of page.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end 1"}));
}

TEST_F(ScrollSnapTest, DraggingPastHalfAPageChangesTheCurrentPage) {
    Engine::Step();
    Input::TouchDown(0, {190, 50});
    Input::TouchMove(0, {170, 50});
    Input::TouchMove(0, {30, 50});
    Engine::Step(3);
    // 140 units of travel pass half a page, so page 1 is reported while the finger is still down.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 1"}));
    EXPECT_TRUE(scroll->IsDragging());
    Input::TouchUp(0);
    Engine::RunFor(0.5);
    // The release adds just the end. Though the drag was longer than the swipe threshold, it must
    // not turn a second page.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 1", "end 1"}));
}

TEST_F(ScrollSnapTest, PaginationTogglesShowTheCurrentPage) {
    auto* dots = GameObject::Create("Dots")->AddComponent<RectTransform>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i)
        toggles.push_back(GameObject::Create("Dot", dots)->AddComponent<engine::Toggle>());
    // The toggles stand for the pages in child order; the first frame lights the one of the
    // starting page.
    snap->pagination = dots;
    snap->transitionSpeed = 0;
    Engine::Step();
    EXPECT_TRUE(toggles[0]->GetIsOn());
    EXPECT_FALSE(toggles[1]->GetIsOn());
    snap->GoToScreen(2);
    // The old dot goes out along with the new one lighting up, within the call and without a
    // frame.
    EXPECT_FALSE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[2]->GetIsOn());
}

TEST_F(ScrollSnapTest, SetCurrentScreenJumpsWithoutAMoveAndBeforeTheFirstFrameStartsThere) {
    snap->SetCurrentScreen(2);
    EXPECT_EQ(events, (std::vector<std::string>{"page 2"})) << "no start or end: nothing moves";
    Engine::Step();
    // The page chosen before the first frame wins over the starting screen, which would otherwise
    // put the view on page 0.
    EXPECT_EQ(snap->CurrentPage(), 2) << "the first frame keeps the page";
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 1);
    snap->SetCurrentScreen(1);
    EXPECT_FALSE(snap->IsMoving());
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 0.5f);
    snap->SetCurrentScreen(7);
    EXPECT_EQ(snap->CurrentPage(), 2) << "clamped to the pages there are";
    EXPECT_EQ(events, (std::vector<std::string>{"page 2", "page 1", "page 2"}));
}

TEST_F(ScrollSnapTest, RemovingPages) {
    snap->transitionSpeed = 0;
    Engine::Step();
    snap->GoToScreen(2);
    GameObject* removed = snap->RemoveChild(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetName(), "Page2");
    // The removed page is detached but not destroyed, so the caller holds a live object without a
    // parent.
    EXPECT_EQ(removed->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(snap->PageCount(), 2);
    // The view stood on the page that went away, so the current page drops to the new last one and
    // the content shrinks to two pages of 200.
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(content->GetWidth(), 400);

    // Created before the call, because it has to be in place when the warning is written.
    engine::LogCapture log;
    EXPECT_EQ(snap->RemoveChild(5), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "ScrollSnap has no page 5"));
}

TEST_F(ScrollSnapTest, PagesChangingDuringAMoveStillEndOnAPage) {
    Engine::Step();
    // The target page goes away: the move ends on the last page there is.
    snap->GoToScreen(2);
    Engine::Step(3);
    snap->RemoveChild(2);
    Engine::RunFor(0.5);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(events.back(), "end 1");
    // With two pages left, page 1 is the far end, so its position is now 1 and no longer 0.5.
    EXPECT_FLOAT_EQ(snap->GetHorizontalNormalizedPosition(), 1);

    // A page is added on the way: the view still rests on the target page.
    events.clear();
    snap->GoToScreen(0);
    Engine::Step(3);
    auto* extra = GameObject::Create("Extra");
    extra->AddComponent<RectTransform>();
    snap->AddChild(extra);
    snap->GoToScreen(1);
    Engine::Step(3);
    auto* another = GameObject::Create("Another");
    another->AddComponent<RectTransform>();
    snap->AddChild(another);
    Engine::RunFor(0.5);
    EXPECT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(events.back(), "end 1");
    // The last page arrives during the move to page 1 and changes its position from 1/2 to 1/3.
    // The move has to aim for the page, since a target kept as a number would stop between two
    // pages.
    EXPECT_NEAR(snap->GetHorizontalNormalizedPosition(), 1.0f / 3.0f, 1e-4f);
}

// Starts from the bare engine fixture, because ScrollTest would already supply the ScrollRect that
// must be absent here.
class ScrollSnapAloneTest : public kitchen::testing::EngineTest {};

TEST_F(ScrollSnapAloneTest, NeedsAScrollRect) {
    engine::LogCapture log;
    auto* go = GameObject::Create("Pager");
    go->AddComponent<RectTransform>();
    go->AddComponent<ScrollSnap>();
    // The error is looked for after one frame, and the message names the object so that the faulty
    // pager can be found.
    Engine::Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "ScrollSnap on Pager needs a ScrollRect on its object"));
}

}  // namespace
