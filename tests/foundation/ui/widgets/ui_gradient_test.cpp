/*
 * Checks a vertical two-colour gradient, both through the mesh of an Image on the same object and
 * by passing hand-built vertices to ModifyMesh. A vertex's colour depends on where its height lies
 * between the lowest and highest vertex of the mesh. The fixture sets colours whose channels run
 * in different directions, so a swapped end or channel shows up.
 */
#include "foundation/ui/widgets/ui_gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color32;
using engine::UIVertex;
using engine::Vector3;
using kitchen::UIGradient;

class UIGradientTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Gradient");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(100.0f, 40.0f));
        image = go->AddComponent<engine::Image>();
        gradient = go->AddComponent<UIGradient>();
        // Red and alpha fall towards the top, green rises, and blue changes by only 1, which makes
        // rounding visible.
        gradient->SetBottomColor(Color32(200, 0, 10, 255));
        gradient->SetTopColor(Color32(100, 254, 11, 1));
    }

    // The vertices start with the marker colour 1, 2, 3, 4, so a vertex the effect did not touch
    // can be told apart.
    static std::vector<UIVertex> AtHeights(const std::vector<float>& ys) {
        std::vector<UIVertex> vertices;
        for (float y : ys) {
            UIVertex v;
            v.position = Vector3(0.0f, y, 0.0f);
            v.color = Color32(1, 2, 3, 4);
            vertices.push_back(v);
        }
        return vertices;
    }

    engine::Image* image = nullptr;
    UIGradient* gradient = nullptr;
};

TEST_F(UIGradientTest, TheGraphicsMeshRunsFromTheBottomColourToTheTopColour) {
    const std::vector<UIVertex>& quad = image->GetVertices();
    ASSERT_EQ(quad.size(), 4u);
    // Bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(quad[0].color, Color32(200, 0, 10, 255));
    EXPECT_EQ(quad[1].color, Color32(100, 254, 11, 1));
    EXPECT_EQ(quad[2].color, Color32(100, 254, 11, 1));
    EXPECT_EQ(quad[3].color, Color32(200, 0, 10, 255));
}

TEST_F(UIGradientTest, ChannelsBetweenAreCutTowardZero) {
    struct Case {
        float y;
        Color32 expected;
    };
    // Heights 0..3: t = y / 3. Red 200 -> 100, green 0 -> 254, blue 10 -> 11, alpha 255 -> 1.
    const Case cases[] = {
        {1.0f, Color32(166, 84, 10, 170)},  // 166.67, 84.67, 10.33, 170.33
        {2.0f, Color32(133, 169, 10, 85)},  // 133.33, 169.33, 10.67, 85.67
    };
    for (const Case& c : cases) {
        // The outer vertices at 0 and 3 fix the height range, and the middle one is measured. At y
        // = 2 blue is 10 + 2/3, which must give 10, where rounding to nearest would give 11.
        std::vector<UIVertex> vertices = AtHeights({0.0f, c.y, 3.0f});
        gradient->ModifyMesh(vertices);
        EXPECT_EQ(vertices[1].color, c.expected) << "y " << c.y;
    }
}

TEST_F(UIGradientTest, AFlatMeshTakesTheBottomColour) {
    // All heights are equal, so the range is 0 and a plain division by it would have no usable
    // result.
    std::vector<UIVertex> vertices = AtHeights({5.0f, 5.0f, 5.0f, 5.0f});
    gradient->ModifyMesh(vertices);
    for (const UIVertex& v : vertices) EXPECT_EQ(v.color, Color32(200, 0, 10, 255));

    // The same for a graphic of no height.
    engine::GetRectTransform(image->GetGameObject())->SetSizeDelta(engine::Vector2(100.0f, 0.0f));
    for (const UIVertex& v : image->GetVertices()) EXPECT_EQ(v.color, Color32(200, 0, 10, 255));
}

TEST_F(UIGradientTest, AnInactiveEffectOrAnEmptyMeshIsLeftAlone) {
    gradient->SetEnabled(false);
    std::vector<UIVertex> vertices = AtHeights({0.0f, 1.0f});
    gradient->ModifyMesh(vertices);
    EXPECT_EQ(vertices[0].color, Color32(1, 2, 3, 4));
    // Vertex 1 is the top-left corner, which would have the top colour if the disabled effect
    // still ran.
    EXPECT_EQ(image->GetVertices()[1].color, Color32(255, 255, 255, 255)) << "the graphic's own colour";

    gradient->SetEnabled(true);
    std::vector<UIVertex> none;
    gradient->ModifyMesh(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(UIGradientTest, ChangingAColourRebuildsTheMesh) {
    // Builds the mesh before the change. Without this call the read below could be the first
    // build, and would not show that the setter caused a new one.
    image->GetVertices();
    gradient->SetTopColor(Color32(0, 0, 0, 255));
    EXPECT_EQ(image->GetVertices()[1].color, Color32(0, 0, 0, 255));
}

}  // namespace
