/*
 * Exercises a draggable UI area at two levels: the static direction rule runs against a table of
 * vectors, and the live component is driven with simulated touches. The fixture turns the area's
 * events into a text log and a list of directions. Each touch change is followed by an engine
 * step, which delivers it, so the tests can compare the order of events as well as their content.
 */
#include "foundation/ui/widgets/ui_dragged_active_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using kitchen::Direction;
using kitchen::UIDraggedActiveArea;

TEST(UIDraggedActiveAreaDirection, TheLargerComponentWinsAndTiesAreVertical) {
    struct Case {
        Vector2 drag;
        Direction expected;
    };
    // Horizontal wins only when its size is strictly greater. At (0.707, 0.707) neither side is
    // larger, so the sign of y decides and gives Up. A zero vector also falls to the vertical
    // side, and as y is not positive it gives Down.
    const Case cases[] = {
        {{1.0f, 0.0f}, Direction::Right},
        {{-1.0f, 0.2f}, Direction::Left},
        {{0.1f, 1.0f}, Direction::Up},
        {{0.3f, -1.0f}, Direction::Down},
        {{0.70710677f, 0.70710677f}, Direction::Up},     // exactly diagonal up-right
        {{-0.70710677f, -0.70710677f}, Direction::Down},
        {{0.0f, 0.0f}, Direction::Down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIDraggedActiveArea::GetDragDirection(c.drag), c.expected) << c.drag.x << ", " << c.drag.y;
}

class UIDraggedActiveAreaTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::MakeEventSystem();
        engine::Canvas* canvas = uitest::MakeCanvas();
        area = uitest::MakeImage(canvas->GetRectTransform(), "Area", engine::Rect{0, 0, 600, 600})
                   ->GetGameObject()
                   ->AddComponent<UIDraggedActiveArea>();
        area->onPointerDownEvent.AddListener([this](Vector3 p) { Note("down", p); });
        area->onPointerUpEvent.AddListener([this](Vector3 p) { Note("up", p); });
        area->draggedPositionEvent.AddListener([this](Vector3 p) { Note("pos", p); });
        area->draggedDirectionEvent.AddListener([this](Direction d) { directions.push_back(d); });
    }

    // Casting to int drops any fraction, so the log compares as plain text without float
    // formatting.
    void Note(const std::string& what, const Vector3& p) {
        log.push_back(what + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) +
                      "," + std::to_string(static_cast<int>(p.z)));
    }

    UIDraggedActiveArea* area = nullptr;
    std::vector<std::string> log;
    std::vector<Direction> directions;
};

TEST_F(UIDraggedActiveAreaTest, ASwipeReportsPositionsAndItsDirection) {
    Input::TouchDown(0, {100, 100});
    Engine::Step();
    Input::TouchMove(0, {300, 160});
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step();
    // TouchUp carries no position, so the up event repeats the last one, 300,160. The whole drag
    // is (200, 60), and 200 beats 60, hence Right.
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,100,0", "pos 100,100,0", "pos 300,160,0", "up 300,160,0"}));
    EXPECT_EQ(directions, (std::vector<Direction>{Direction::Right}));
}

TEST_F(UIDraggedActiveAreaTest, ATapEndsNoDragAndADragBackToItsStartReportsDown) {
    Input::TouchDown(0, {100, 100});
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step(2);
    EXPECT_TRUE(directions.empty());

    // This drag moves away and returns, so its net vector is (0, 0), the zero case of the
    // direction rule.
    Input::TouchDown(0, {100, 100});
    Engine::Step();
    Input::TouchMove(0, {200, 100});
    Engine::Step();
    Input::TouchMove(0, {100, 100});
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_EQ(directions, (std::vector<Direction>{Direction::Down}));
}

}  // namespace
