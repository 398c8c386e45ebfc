/*
 * Checks a spline laid through child transforms in four ways: points at fractions of its length, a
 * follower placed on it, a strip mesh, and a canvas strip. The fixture builds one path for all the
 * tests, and each then changes the spline's fields or clip range. Tests that read geometry step
 * the engine first, so a changed range has been turned into vertices by the time they look.
 */
#include "engine/render/spline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/spline_follower.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_spline_strip.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Spline;
using engine::Vector2;
using engine::Vector3;

// A straight path from (0,0) to (100,0) through a middle point, one curve
// step per segment so the samples are the points.
class SplinePathTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Path");
        // The offset keeps world and local results apart: the start of the path is x 10 in the
        // world but x 0 under the root.
        root->GetTransform()->SetPosition(Vector3(10.0f, 20.0f, 0.0f));
        spline = root->AddComponent<Spline>();
        spline->stepsPerSegment = 1;
        for (float x : {0.0f, 25.0f, 100.0f}) {
            auto* point = GameObject::Create("Point", root->GetTransform());
            point->GetTransform()->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
            spline->AppendControlPoint(point->GetTransform());
        }
    }
    GameObject* root = nullptr;
    Spline* spline = nullptr;
};

TEST_F(SplinePathTest, FractionsMeasureTheLength) {
    EXPECT_FLOAT_EQ(spline->Length(), 100.0f);
    struct Case {
        float fraction, x;
    };
    // Uneven points tell length from segment count: half the length is 10 + 50 = 60, while half
    // the segments would end at 10 + 25 = 35. Fractions outside 0 to 1 are held at the ends.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{0.1f, 20.0f}, Case{0.5f, 60.0f}, Case{1.0f, 110.0f},
                          Case{2.0f, 110.0f}, Case{-1.0f, 10.0f}})
        EXPECT_NEAR(spline->PointAtFraction(c.fraction).x, c.x, 1e-3f) << c.fraction;
}

TEST_F(SplinePathTest, FollowerStandsAtItsFractionInTheSplinesPlane) {
    auto* go = GameObject::Create("Follower", root->GetTransform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* follower = go->AddComponent<engine::SplineFollower>();
    follower->spline = spline;
    // The follower is a child of the root, so 0.4 of 100 gives an anchored x of 40, not the
    // world's 50.
    follower->SetPercent(0.4f);
    EXPECT_NEAR(follower->AnchoredPosition().x, 40.0f, 1e-3f);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 40.0f, 1e-3f);
    follower->SetDistance(75.0f);
    EXPECT_NEAR(follower->Percent(), 0.75f, 1e-5f);
}

TEST_F(SplinePathTest, StripCoversOnlyTheVisibleRange) {
    spline->shape = Spline::Shape::Strip;
    spline->radius = 5.0f;
    root->AddComponent<engine::MeshFilter>();
    spline->SetClipRange(0.0f, 0.5f);
    Engine::Step();
    const engine::Mesh* mesh = root->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    float maxX = -1.0f, maxY = 0.0f;
    for (const Vector3& v : mesh->GetVertices()) {
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, std::abs(v.y));
    }
    // The vertices are in the root's space: half of 100 is 50, and the radius is the strip's half
    // width.
    EXPECT_NEAR(maxX, 50.0f, 1e-3f);
    EXPECT_NEAR(maxY, 5.0f, 1e-3f);
    spline->SetClipRange(0.0f, 0.0f);
    Engine::Step();
    // The mesh pointer from before the second step is read again, so the test relies on the strip
    // being rebuilt into the same mesh.
    EXPECT_EQ(mesh->GetVertexCount(), 0) << "an empty range draws nothing";
}

TEST_F(SplinePathTest, CanvasStripTakesItsMaterialsTintAndRedrawsWithTheRange) {
    spline->radius = 5.0f;
    auto* strip = root->AddComponent<engine::UISplineStrip>();
    auto* material = engine::Material::Create("UI/Default", "Strip");
    material->SetColor("_TintColor", engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    strip->SetMaterial(material);
    spline->SetClipRange(0.0f, 0.25f);
    Engine::Step();
    std::vector<engine::UIVertex> vertices = strip->GetVertices();
    // A range of 0.25 ends at x 25, exactly on the middle point. The full range spans two segments
    // and gives 8 vertices, so neighbouring quads share none.
    ASSERT_EQ(vertices.size(), 4u) << "one quad up to the first point";
    EXPECT_EQ(vertices[0].color, engine::Color32(255, 0, 0, 255));
    spline->SetClipRange(0.0f, 1.0f);
    Engine::Step();
    EXPECT_EQ(strip->GetVertices().size(), 8u);
}

}  // namespace
