/*
 * Checks that a button made by content::AddButton lies where its anchor, offset and size put it
 * and takes a click on its middle but not beside it, and that a panel still gets its named sprite
 * after an engine reset. The fixture builds a canvas and an event system for each test, and the
 * widgets are added below that canvas through Root().
 */
#include "content/ui_art.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"

namespace kitchen {
namespace {

using engine::Vector2;
using engine::Vector3;

class UiArtTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas();
        uitest::MakeEventSystem();
    }
    engine::GameObject& Root() const { return *canvas->GetGameObject(); }

    // Root() goes through this pointer, so a test that resets the engine must assign a new canvas
    // before it adds anything.
    engine::Canvas* canvas = nullptr;
};

TEST_F(UiArtTest, AButtonIsPressedThroughItsLabel) {
    // The anchor (0.5, 0.25) of 1080 × 1920 is (540, 480), and the offset lifts the centre to y =
    // 520. With a size of 400 × 120 the button covers x from 340 to 740 and y from 460 to 580.
    engine::Button* button = content::AddButton(Root(), "Start", "Start", Vector2(0.5f, 0.25f), Vector2(0.0f, 40.0f),
                                                Vector2(400.0f, 120.0f));
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine::Engine::Step();
    std::array<Vector3, 4> corners;
    button->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Centred 40 above the lower quarter line of the 1080 × 1920 screen.
    EXPECT_NEAR(corners[0].x, 340.0f, 0.01f);
    EXPECT_NEAR(corners[0].y, 520.0f - 60.0f, 0.01f);
    EXPECT_NEAR(corners[2].x, 740.0f, 0.01f);

    const testing::Finger finger;
    const Vector2 centre(540.0f, 520.0f);
    finger.Press(centre);
    finger.Release();
    EXPECT_EQ(clicks, 1);
    // Just outside its rectangle nothing happens.
    finger.Press(Vector2(335.0f, 520.0f));
    finger.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiArtTest, TheSharedShapeSpritesAreMadeAgainAfterAReset) {
    // Adds a panel before the reset, so that the one added afterwards cannot be the first to ask
    // for the sprite.
    content::AddPanel(Root(), "Panel", Vector2(0.5f), Vector2(0.0f), Vector2(100.0f));
    engine::Engine::Reset();
    canvas = uitest::MakeCanvas();
    engine::Image* panel = content::AddPanel(Root(), "Panel", Vector2(0.5f), Vector2(0.0f), Vector2(100.0f));
    ASSERT_NE(panel->GetSprite(), nullptr);
    EXPECT_EQ(panel->GetSprite()->GetName(), "RoundedPanel");
}

}  // namespace
}  // namespace kitchen
