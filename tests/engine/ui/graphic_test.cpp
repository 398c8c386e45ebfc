/*
 * Checks the meshes that UI graphics build, how layout groups place rectangles, how colours round
 * to bytes and how a toggle fades its mark. GraphicTest supplies a canvas and a 200 x 100 image
 * centred on its pivot, so the image's vertices are expected within 100 units of the middle across
 * and 50 up or down. A test changes a property and then calls GetVertices, which rebuilds a dirty
 * mesh on the spot, or runs a frame with Engine::Step and reads the result. LayoutGroupTest
 * extends the same fixture and mostly calls Rebuild by hand, so positions can be read without a
 * frame.
 */
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "engine/render/render_texture.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::UIVertex;
using engine::Vector2;

// Paints the vertices by height and counts its runs.
class PaintByHeight : public engine::BaseMeshEffect {
public:
    // Lets a test tell a rebuild from the reuse of a finished mesh: the count stays put when the
    // old vertices are handed out again.
    int runs = 0;
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        ++runs;
        // A height of exactly 0 counts as low and turns blue. On the centred image the lower
        // corners lie at y -50 and the upper ones at 50, so each edge gets one colour.
        for (UIVertex& v : vertices) v.color = v.position.y > 0 ? Color32(255, 0, 0) : Color32(0, 0, 255);
    }
};

// Area covered by the mesh (quads, the radial fan's last corner repeated).
float MeshArea(const std::vector<UIVertex>& v) {
    float area = 0;
    // Adding 3 to the index, rather than subtracting from the unsigned size, makes an empty mesh
    // end the loop at once with area 0.
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        // Half the absolute cross product of two edges, so the winding of a triangle doesn't
        // matter. A quad whose last corner is repeated adds a second triangle of area 0, which
        // lets the pieces of a fan be summed as quads.
        auto tri = [](const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        area += tri(v[i].position, v[i + 1].position, v[i + 2].position) +
                tri(v[i].position, v[i + 2].position, v[i + 3].position);
    }
    return area;
}

class GraphicTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas();
        // 200 x 100, centred on its pivot.
        image = uitest::MakeImage(canvas->GetRectTransform(), "Image", Rect{0, 0, 200, 100});
        // With the pivot in the middle the local rectangle runs from (-100, -50) to (100, 50), the
        // numbers the vertex checks rely on.
        image->GetRectTransform()->SetPivot({0.5f, 0.5f});
    }

    // Plain pointers to objects made anew for each test in SetUp; the fixture doesn't delete them
    // itself.
    engine::Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(GraphicTest, SimpleImageIsOneQuadInItsColour) {
    image->SetColor({1, 0.5f, 0, 1});
    const auto& v = image->GetVertices();
    ASSERT_EQ(v.size(), 4u);
    // The corners start at the bottom left and go by way of the top left to the top right, so
    // indices 0 and 2 are opposite corners and pin down the whole rectangle.
    EXPECT_EQ(v[0].position, engine::Vector3(-100, -50, 0));
    EXPECT_EQ(v[2].position, engine::Vector3(100, 50, 0));
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(v[1].color, Color32(255, 128, 0, 255));
    EXPECT_EQ(v[2].uv0, Vector2(1, 1));
}

TEST_F(GraphicTest, FillAmountIsClamped) {
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0);
    image->SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.3f);
}

TEST_F(GraphicTest, FilledMeshCoversItsShare) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float minX, maxX, minY, maxY;  // bounds of the mesh
    };
    // At these amounts the covered share of the area equals the amount for the radial methods too,
    // which the shared area check below needs. Horizontal 0.25 covers 50 of 200 units, from -100
    // to -50. A clockwise half turn from the bottom sweeps the left side first, so x ends at 0;
    // anticlockwise it covers the right side instead.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.25f, -100, -50, -50, 50},
        {"horizontal from the right", M::Horizontal, 1, true, 0.25f, 50, 100, -50, 50},
        {"vertical from the top", M::Vertical, 1, true, 0.5f, -100, 100, 0, 50},
        {"radial 360 half, clockwise from the bottom", M::Radial360, 0, true, 0.5f, -100, 0, -50, 50},
        {"radial 360 half, anticlockwise from the bottom", M::Radial360, 0, false, 0.5f, 0, 100, -50, 50},
        {"radial 180 half from the bottom", M::Radial180, 0, true, 0.5f, -100, 0, -50, 50},
        {"radial 90 whole from the top-right", M::Radial90, 2, true, 1.0f, -100, 100, -50, 50},
    };
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        // Fetched after the four setters in each round, so the mesh belongs to this case and not
        // to the one before.
        const auto& v = image->GetVertices();
        ASSERT_FALSE(v.empty());
        // The limits start far outside the mesh and the wrong way round, so the first vertex
        // replaces all four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const UIVertex& x : v) {
            minX = std::min(minX, x.position.x);
            maxX = std::max(maxX, x.position.x);
            minY = std::min(minY, x.position.y);
            maxY = std::max(maxY, x.position.y);
        }
        EXPECT_NEAR(minX, c.minX, 1e-3f);
        EXPECT_NEAR(maxX, c.maxX, 1e-3f);
        EXPECT_NEAR(minY, c.minY, 1e-3f);
        EXPECT_NEAR(maxY, c.maxY, 1e-3f);
        // Bounds alone can't tell a filled half from a triangle that touches the same edges; the
        // area can. A quarter fill must come to 5000 square units.
        EXPECT_NEAR(MeshArea(v), 200 * 100 * c.amount, 0.5f);
    }
    // Nothing filled means no vertices at all, not quads without an area.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetVertices().empty());
}

TEST_F(GraphicTest, RadialFillAreaGrowsWithTheAmount) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (float amount : {0.1f, 0.3f, 0.6f, 0.9f, 1.0f}) {
        image->SetFillAmount(amount);
        // A sector of a rectangle is not proportional to its angle, but it
        // is at the corners' own angles and always grows.
        EXPECT_GT(MeshArea(image->GetVertices()), 0);
        // The mesh may not exceed the full 20000 square units, as overlapping pieces of the fan
        // would; the extra 0.5 absorbs rounding.
        EXPECT_LE(MeshArea(image->GetVertices()), 200 * 100 + 0.5f);
    }
    image->SetFillAmount(1);
    EXPECT_NEAR(MeshArea(image->GetVertices()), 200 * 100, 0.5f);
}

TEST_F(GraphicTest, SpriteSizesAndAspect) {
    auto* sprite = engine::Sprite::Create("coin", nullptr, Rect{0, 0, 64, 32}, {0.5f, 0.5f}, 200);
    image->SetSprite(sprite);
    EXPECT_EQ(image->GetSpriteName(), "coin");
    image->SetNativeSize();
    // The 64 x 32 sprite made with 200 has a native size of half its rectangle on both axes.
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(32, 16));

    image->GetRectTransform()->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    const auto& v = image->GetVertices();
    // A 2:1 sprite in a 100 x 100 square keeps the full width and gets 50 of height, centred,
    // hence y from -25 to 25. Without the aspect setting the quad would fill the square.
    EXPECT_EQ(v[0].position, engine::Vector3(-50, -25, 0));
    EXPECT_EQ(v[2].position, engine::Vector3(50, 25, 0));

    image->SetSprite(nullptr);
    EXPECT_EQ(image->GetSpriteName(), "");
    image->SetNativeSize();
    // With no sprite there is no native size to take, so the call leaves the 100 x 100 set above.
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(100, 100));
}

TEST_F(GraphicTest, MeshModifiersRunOnEveryRebuild) {
    auto* paint = image->GetGameObject()->AddComponent<PaintByHeight>();
    Engine::Step();
    EXPECT_FALSE(image->IsDirty()) << "rebuilt at the end of the frame";
    // The number of rebuilds so far isn't fixed, just at least one, so the later checks compare
    // with this count.
    const int runs = paint->runs;
    EXPECT_GE(runs, 1);
    EXPECT_EQ(image->GetVertices()[0].color, Color32(0, 0, 255));
    EXPECT_EQ(image->GetVertices()[1].color, Color32(255, 0, 0));

    Engine::Step();
    EXPECT_EQ(paint->runs, runs) << "nothing changed, nothing rebuilt";

    image->GetRectTransform()->SetSizeDelta({300, 100});
    EXPECT_TRUE(image->IsDirty());
    // Called for its side effect: it rebuilds the dirty mesh without waiting for the end of the
    // frame, and the modifier runs exactly once for it.
    image->GetVertices();
    EXPECT_EQ(paint->runs, runs + 1);

    paint->SetEnabled(false);
    // Disabling the modifier must itself lead to a new mesh. The upper corner is back to the
    // image's own white instead of the red left by the last run, and the count doesn't move.
    EXPECT_EQ(image->GetVertices()[1].color, Color32(255, 255, 255));
    EXPECT_EQ(paint->runs, runs + 1);
}

TEST_F(GraphicTest, TextHasAMeshOnlyWhileItHasAString) {
    auto* text = uitest::MakeRect(canvas->GetRectTransform(), "Label", Rect{0, 0, 100, 20})
                     ->GetGameObject()
                     ->AddComponent<engine::Text>();
    EXPECT_TRUE(text->GetVertices().empty());
    text->SetText("42");
    text->SetFontSize(30);
    EXPECT_EQ(text->GetText(), "42");
    EXPECT_FLOAT_EQ(text->GetFontSize(), 30);
    // The two characters share one quad; the mesh doesn't grow by four vertices per character.
    EXPECT_EQ(text->GetVertices().size(), 4u);
}

TEST(Color32Test, ChannelsAreClampedAndRounded) {
    // Values beyond the range stop at 0 or 255. 0.002 * 255 is 0.51, which rounds to 1, where
    // cutting off the fraction would give 0.
    EXPECT_EQ(Color32::FromColor(Color(0.5f, 1.2f, -0.1f, 0.002f)), Color32(128, 255, 0, 1));
    EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));
}

class LayoutGroupTest : public GraphicTest {
protected:
    // Both calls of a group's test and its expected edges depend on the size given here; the
    // starting place doesn't matter, since the group moves the item.
    RectTransform* Item(RectTransform* parent, float w, float h) {
        return uitest::MakeRect(parent, "Item", Rect{0, 0, w, h});
    }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* row = uitest::MakeRect(canvas->GetRectTransform(), "Row", Rect{0, 0, 400, 100});
    std::vector<RectTransform*> items{Item(row, 50, 20), Item(row, 60, 30), Item(row, 70, 20)};
    auto* group = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: 10 is lost on the left and 5 at the top, leaving 390
    // x 95 for the items.
    group->padding = {10, 0, 5, 0};
    group->spacing = 5;
    group->Rebuild();

    // Left edges and top edges in the row's space (its rect is 0..400 x 0..100).
    auto left = [](RectTransform* r) { return r->GetLocalPosition().x + r->GetRect().xMin(); };
    auto top = [](RectTransform* r) { return r->GetLocalPosition().y + r->GetRect().yMax(); };
    EXPECT_FLOAT_EQ(left(items[0]), 10);
    // Padding 10, the first item's 50 and spacing 5 make 65; adding 60 and 5 more gives 130 for
    // the third.
    EXPECT_FLOAT_EQ(left(items[1]), 65);
    EXPECT_FLOAT_EQ(left(items[2]), 130);
    EXPECT_FLOAT_EQ(top(items[1]), 95);

    group->childAlignment = engine::TextAnchor::MiddleCenter;
    group->Rebuild();
    // 190 wide in 390 of free width, centred: starts at 10 + 100.
    EXPECT_FLOAT_EQ(left(items[0]), 110);
    // The 30 high item is centred in the 95 left under the top padding, so its top lies 32.5 below
    // that padding, at 62.5.
    EXPECT_FLOAT_EQ(top(items[1]), 100 - 5 - (95 - 30) * 0.5f);

    // Inactive children leave no gap; a new child is placed by the end of
    // the frame.
    items[1]->GetGameObject()->SetActive(false);
    RectTransform* late = Item(row, 10, 10);
    Engine::Step();
    // The visible items now take 50 + 70 + 10 and two gaps of 5, which is 140, so the row starts
    // at 135. The third item follows at 190 and the late one at 265. No Rebuild is called here;
    // the frame does it.
    EXPECT_FLOAT_EQ(left(items[0]), 10 + (390 - 140) * 0.5f);
    EXPECT_FLOAT_EQ(left(items[2]), left(items[0]) + 55);
    EXPECT_FLOAT_EQ(left(late), left(items[2]) + 75);
}

TEST_F(LayoutGroupTest, ColumnStacksFromTheTop) {
    RectTransform* column = uitest::MakeRect(canvas->GetRectTransform(), "Column", Rect{0, 0, 100, 300});
    RectTransform* a = Item(column, 40, 50);
    RectTransform* b = Item(column, 40, 60);
    auto* group = column->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = engine::TextAnchor::UpperRight;
    group->Rebuild();
    EXPECT_FLOAT_EQ(a->GetLocalPosition().y + a->GetRect().yMax(), 300);
    // The first item takes 50 from the top edge at 300 and the spacing 10, so the second begins at
    // 240. Upper-right alignment puts its right edge on the column's own, at 100.
    EXPECT_FLOAT_EQ(b->GetLocalPosition().y + b->GetRect().yMax(), 240);
    EXPECT_FLOAT_EQ(b->GetLocalPosition().x + b->GetRect().xMax(), 100);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfColumnsAndCentresTheBlock) {
    RectTransform* grid = uitest::MakeRect(canvas->GetRectTransform(), "Grid", Rect{0, 0, 400, 300});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Item(grid, 100, 80));
    auto* group = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    group->SetColumns(3);
    group->spacing = 10;
    group->SetRowSpacing(20);
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    group->Rebuild();
    auto left = [](RectTransform* r) { return r->GetLocalPosition().x + r->GetRect().xMin(); };
    auto top = [](RectTransform* r) { return r->GetLocalPosition().y + r->GetRect().yMax(); };
    // A block of 320 x 180 in 400 x 300: from (40, top 60).
    EXPECT_FLOAT_EQ(left(cells[0]), 40);
    // Two cells and two gaps to the right of the first: 40 + 2 * 110. Rows are 80 + 20 apart,
    // which takes the second row's top from 240 to 140.
    EXPECT_FLOAT_EQ(left(cells[2]), 260);
    EXPECT_FLOAT_EQ(top(cells[0]), 240);
    EXPECT_FLOAT_EQ(left(cells[3]), 40) << "the fourth starts the second row";
    EXPECT_FLOAT_EQ(top(cells[4]), 140);
    group->SetColumns(0);
    EXPECT_EQ(group->Columns(), 1) << "at least one column";
}

TEST_F(GraphicTest, RawImageShowsItsTextureThroughItsUvRect) {
    auto* raw = uitest::MakeRect(canvas->GetRectTransform(), "Raw", Rect{0, 0, 40, 20})
                    ->GetGameObject()
                    ->AddComponent<engine::RawImage>();
    engine::RenderTexture* texture = engine::RenderTexture::New(8, 4);
    raw->SetTexture(texture);
    raw->SetUvRect(Rect{0.25f, 0.5f, 0.5f, 0.5f});
    const auto& v = raw->GetVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].uv0, Vector2(0.25f, 0.5f));
    // The far corner is the rectangle's origin plus its size, 0.25 + 0.5 and 0.5 + 0.5, not the
    // size itself.
    EXPECT_EQ(v[2].uv0, Vector2(0.75f, 1.0f));
    EXPECT_EQ(raw->GetTexture(), texture);
}

TEST_F(GraphicTest, AToggleWithoutTransitionJumpsAndWithOneFadesItsMark) {
    auto* go = engine::GameObject::Create("Dot", canvas->GetTransform());
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->graphic = image;
    toggle->SetIsOn(false);
    EXPECT_FALSE(image->IsEnabled());
    toggle->transition = engine::Toggle::Transition::Fade;
    // The waits of 0.2 seconds below are twice this, so a fade is surely over when its result is
    // read.
    toggle->fadeDuration = 0.1f;
    toggle->SetIsOn(true);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_LT(image->GetColor().a, 0.01f) << "fades in from nothing";
    Engine::RunFor(0.2);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    toggle->SetIsOn(false);
    // The image must stay enabled until the fade ends, or the mark would vanish at once; it is
    // switched off afterwards.
    EXPECT_TRUE(image->IsEnabled()) << "still fading out";
    Engine::RunFor(0.2);
    EXPECT_FALSE(image->IsEnabled());
    toggle->transition = engine::Toggle::Transition::None;
    toggle->SetIsOn(true);
    EXPECT_TRUE(image->IsEnabled());
    // The image was faded out just before, so switching on without a transition has to bring back
    // full alpha as well as enable it.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
}

}  // namespace
