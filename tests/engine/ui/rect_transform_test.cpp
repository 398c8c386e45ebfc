/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a local
 * position and a rectangle, and back again. The size is the parent's size times the span of the
 * anchors, plus the size delta. The local position is the point between the anchors chosen by the
 * pivot, plus the anchored position. The fixture's 400 x 200 parent spans -200 to 200 and -100 to
 * 100, and Child hangs rectangles under it. Further tests change a parent, a pivot or the place in
 * the tree and check that dependent values follow while the stored layout stays.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares position and size with gtest's tolerance of a few units in the last place; the
// rectangle is relative to the pivot, so x and y are often negative.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// Uses an absolute tolerance, which also works for an expected 0 after sums and world transforms
// that may leave a small remainder.
void ExpectVec(const Vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
    EXPECT_NEAR(v.z, z, 1e-3f);
}

// A 400 x 200 parent centred on its origin, at the world origin.
class RectTransformTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
    }

    RectTransform* Child(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                         const Vector2& anchored, const Vector2& size, RectTransform* under = nullptr) {
        // A null under stands for the fixture's parent, so just the nested cases need to name one.
        auto* rt = GameObject::Create("Child", under ? under : parent)->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, LocalPositionAndRectFollowAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, size;
        Vector2 local;
        Rect rect;
    };
    // Traced for the bottom strip: the anchors span the full width and no height, so the size is
    // 400 - 40 by 0 + 60. The pivot 0.5 picks the middle of the bottom edge, (0, -100), and the
    // anchored 10 lifts it to -90. The rectangle starts at -0.5 * 360 = -180. In the last case the
    // pivot's x of 1 picks the right anchor, 0.75 of 400 from the left, which is x 100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {-50, -25, 100, 50}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 95}, {0, -30, 50, 30}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 60}, {0, -90}, {-180, 0, 360, 60}},
        {"middle half, right pivot", {0.25f, 0}, {0.75f, 1}, {1, 0}, {0, 0}, {0, 0}, {100, -100}, {-200, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.size);
        ExpectVec(rt->GetLocalPosition(), c.local.x, c.local.y, 0);
        ExpectRect(rt->GetRect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        EXPECT_FLOAT_EQ(rt->GetWidth(), c.rect.width);
        EXPECT_FLOAT_EQ(rt->GetHeight(), c.rect.height);
    }
}

TEST_F(RectTransformTest, CornerOffsetsMoveOneCornerOnly) {
    RectTransform* rt = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    // An offset is the distance from an anchor to the matching corner. With a size delta of (-20,
    // -40) shared evenly around the pivot, the lower left corner lies (10, 20) inside its anchor
    // and the upper right one as far inside the other.
    EXPECT_EQ(rt->GetOffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->GetOffsetMax(), Vector2(-10, -20));

    rt->SetOffsetMin({30, 20});
    EXPECT_EQ(rt->GetOffsetMax(), Vector2(-10, -20));
    // The left edge moves in by 20, so the width drops from 380 to 360. As the pivot stays in the
    // middle of the rectangle, the local position must move by half of that, to 10.
    ExpectRect(rt->GetRect(), -180, -80, 360, 160);
    ExpectVec(rt->GetLocalPosition(), 10, 0, 0);

    rt->SetOffsetMax({0, -20});
    EXPECT_EQ(rt->GetOffsetMin(), Vector2(30, 20));
    // The right edge moves out by 10: the width grows to 370 and the middle shifts by 5 more, to
    // 15.
    ExpectRect(rt->GetRect(), -185, -80, 370, 160);
    ExpectVec(rt->GetLocalPosition(), 15, 0, 0);
}

TEST_F(RectTransformTest, WorldCornersGoThroughTheParents) {
    parent->SetPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 2});
    RectTransform* rt = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    std::array<Vector3, 4> world;
    rt->GetWorldCorners(world);
    // The child's pivot is its top left corner at local (-195, 95). Doubled and moved by (1000,
    // 500) it lands on (610, 690), which is index 1; the 50 x 30 size becomes 100 x 60. The order
    // is bottom left, top left, top right, bottom right.
    ExpectVec(world[0], 610, 630, 0);
    ExpectVec(world[1], 610, 690, 0);
    ExpectVec(world[2], 710, 690, 0);
    ExpectVec(world[3], 710, 630, 0);
    std::array<Vector3, 4> local;
    rt->GetLocalCorners(local);
    // Local corners are relative to the child's own pivot, so neither the parent's scale nor its
    // position shows in them.
    ExpectVec(local[0], 0, -30, 0);
    ExpectVec(local[2], 50, 0, 0);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectChanges) {
    RectTransform* stretched = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    RectTransform* corner = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    RectTransform* grandchild = Child({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, stretched);

    parent->SetSizeDelta({800, 200});
    ExpectRect(stretched->GetRect(), -390, -80, 780, 160);
    ExpectVec(corner->GetLocalPosition(), -395, 95, 0);
    // The grandchild sits on the stretched child's top right corner, so the new width has to pass
    // through two levels: 800 - 20 is 780, and half of it is 390.
    ExpectVec(grandchild->GetLocalPosition(), 390, 80, 0);

    parent->SetPivot({0, 0});
    // With the parent's pivot in its lower left corner its rectangle runs from (0, 0) to (800,
    // 200). The top left corner is then (0, 200), and the anchored (5, -5) leads to (5, 195).
    ExpectVec(corner->GetLocalPosition(), 5, 195, 0);
    EXPECT_EQ(corner->GetAnchoredPosition(), Vector2(5, -5));
}

// A rectangle asked for once is asked again after each change that sizes
// it, and must be the new one. Everything a case needs is made before that
// first read, so its change is the only thing in between; each case hands
// back the rectangle to read.
TEST_F(RectTransformTest, RectReadBeforeAChangeFollowsIt) {
    // Handed to the change of each case; the leaf is stretched inside the middle, which is
    // stretched inside the parent.
    struct Tree {
        RectTransform* parent;
        RectTransform* middle;
        RectTransform* leaf;
        RectTransform* other;  // 100 x 60, under the parent
        GameObject* plain;     // a root with a plain Transform
    };
    struct Case {
        const char* name;
        // A plain function pointer accepts just lambdas without captures, so a case has to reach
        // its objects through the tree.
        RectTransform* (*change)(const Tree& t);
        Rect rect;
    };
    // The leaf is its parent's size less (20, 40) wherever it hangs. A 600 x 100 grandparent
    // leaves 580 x 60, and the 100 x 60 rectangle leaves 80 x 20, whether or not the world place
    // is kept, because keeping it alters the position and not the size.
    const Case cases[] = {
        {"grandparent resized",
         [](const Tree& t) {
             t.parent->SetSizeDelta({600, 100});
             return t.leaf;
         },
         {-290, -30, 580, 60}},
        {"parent's anchors",
         [](const Tree& t) {
             t.middle->SetAnchors({0, 0}, {0.5f, 1});
             return t.leaf;
         },
         {-90, -80, 180, 160}},
        {"own pivot",
         [](const Tree& t) {
             t.leaf->SetPivot({0, 0});
             return t.leaf;
         },
         {0, 0, 380, 160}},
        {"grandparent's width set along its anchors",
         [](const Tree& t) {
             t.parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
             return t.leaf;
         },
         {-40, -80, 80, 160}},
        {"parent's corner moved",
         [](const Tree& t) {
             t.middle->SetOffsetMax({-100, 0});
             return t.leaf;
         },
         {-140, -80, 280, 160}},
        {"moved under a smaller parent",
         [](const Tree& t) {
             t.leaf->SetParent(t.other, false);
             return t.leaf;
         },
         {-40, -10, 80, 20}},
        {"moved under a smaller parent keeping its place",
         [](const Tree& t) {
             t.leaf->SetParent(t.other, true);
             return t.leaf;
         },
         {-40, -10, 80, 20}},
        {"plain parent replaced",
         [](const Tree& t) {
             t.leaf->SetParent(t.plain->GetTransform(), false);
             // This read is the point of the case: it happens while the parent has no rectangle,
             // so the value must be dropped when the next line gives the parent one of 100 x 100.
             t.leaf->GetRect();
             t.plain->AddComponent<RectTransform>();
             return t.leaf;
         },
         {-40, -30, 80, 60}},
        {"copied under a smaller parent",
         [](const Tree& t) { return engine::GetRectTransform(engine::Instantiate(t.leaf->GetGameObject(), t.other)); },
         {-40, -10, 80, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t{parent, nullptr, nullptr, nullptr, GameObject::Create("Plain")};
        t.middle = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        t.leaf = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, t.middle);
        t.other = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
        // Undoes the resizing by earlier cases, as the same parent serves them all. It has to come
        // before the first read, which expects 400 x 200.
        parent->SetSizeDelta({400, 200});
        // The first read of the pair; without it a rectangle kept from before the change could not
        // show up as a failure.
        ExpectRect(t.leaf->GetRect(), -190, -80, 380, 160);
        RectTransform* read = c.change(t);
        ASSERT_NE(read, nullptr);
        // The copy case returns the new object, not the leaf, so the result of the change is read
        // rather than the tree.
        ExpectRect(read->GetRect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    }
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPosition) {
    RectTransform* rt = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50});
    rt->SetPivot({0, 0});
    ExpectRect(rt->GetRect(), 0, 0, 100, 50);
    // Both anchors are the same point, so the pivot's local position doesn't depend on the pivot
    // setting. The rectangle moves instead: its left edge goes from -40 to 10 in the parent.
    ExpectVec(rt->GetLocalPosition(), 10, 20, 0);
}

TEST_F(RectTransformTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* rt = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    rt->SetLocalPosition({-150, 50, 7});
    // The anchor point is the parent's corner (-200, 100), so the anchored position is what
    // remains: -150 + 200 and 50 - 100. The depth passes through unchanged.
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(50, -50));
    EXPECT_EQ(rt->GetAnchoredPosition3D(), Vector3(50, -50, 7));

    parent->SetSizeDelta({800, 200});
    // What is kept is the distance to the anchor, not the local position: the corner is now at
    // -400, and 50 more gives -350.
    ExpectVec(rt->GetLocalPosition(), -350, 50, 7);

    rt->SetAnchoredPosition3D({1, 2, 3});
    ExpectVec(rt->GetLocalPosition(), -399, 102, 3);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsSolvesTheSizeDelta) {
    RectTransform* rt = Child({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    // The anchors already give the parent's 400, so the delta must be 100 - 400. Vertically they
    // coincide and the delta is the height itself.
    EXPECT_FLOAT_EQ(rt->GetSizeDelta().x, -300);
    EXPECT_FLOAT_EQ(rt->GetWidth(), 100);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 25);
    EXPECT_FLOAT_EQ(rt->GetHeight(), 25);
}

TEST_F(RectTransformTest, ReparentingKeepsLayoutOrWorldPlacementAsAsked) {
    auto* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({200, 200});
    other->SetPosition({300, 0, 0});

    RectTransform* keepLayout = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    keepLayout->SetParent(other, false);
    EXPECT_EQ(keepLayout->GetAnchoredPosition(), Vector2(5, -5));
    // The new parent's top left corner is at (200, 100) in the world, and the same (5, -5) is
    // added to it.
    ExpectVec(keepLayout->GetPosition(), 205, 95, 0);

    RectTransform* keepWorld = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    keepWorld->SetParent(other, true);
    ExpectVec(keepWorld->GetPosition(), -195, 95, 0);
    // Here the world place stays at (-195, 95). That is (-495, 95) seen from the new parent, and
    // 395 to the left of its corner at -100.
    EXPECT_EQ(keepWorld->GetAnchoredPosition(), Vector2(-395, -5));
}

TEST_F(RectTransformTest, CloneUnderAnotherParentKeepsItsLayout) {
    auto* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({200, 200});
    RectTransform* original = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, original);

    GameObject* copy = engine::Instantiate(original->GetGameObject(), other);
    auto* rt = engine::GetRectTransform(copy);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(5, -5));
    // The copy takes its layout values and not its old local position, so it sits by the new
    // parent's corner (-100, 100).
    ExpectVec(rt->GetLocalPosition(), -95, 95, 0);
    auto* inner = dynamic_cast<RectTransform*>(rt->GetChild(0));
    ASSERT_NE(inner, nullptr);
    // The stretched child is cloned as well and fills the copy's 50 x 30 around its own centred
    // pivot.
    ExpectRect(inner->GetRect(), -25, -15, 50, 30);
}

TEST_F(RectTransformTest, AddingReplacesThePlainTransformAndKeepsItsPlace) {
    GameObject* root = GameObject::Create("Root");
    GameObject* go = GameObject::Create("Item", root->GetTransform());
    GameObject* child = GameObject::Create("Inner", go->GetTransform());
    go->GetTransform()->SetLocalPosition({3, 4, 5});

    auto* rt = go->AddComponent<RectTransform>();
    // The object's transform is now a different one, so a pointer taken before adding the
    // component no longer stands for it.
    EXPECT_EQ(go->GetTransform(), rt);
    EXPECT_EQ(engine::GetRectTransform(go), rt);
    EXPECT_EQ(rt->GetLocalPosition(), Vector3(3, 4, 5));
    // A parent without a rectangle puts the anchor point at its origin, so the anchored and the
    // local position are the same.
    EXPECT_EQ(rt->GetAnchoredPosition3D(), Vector3(3, 4, 5));
    EXPECT_EQ(rt->GetParent(), root->GetTransform());
    ASSERT_EQ(rt->GetChildCount(), 1);
    EXPECT_EQ(rt->GetChild(0), child->GetTransform());
    EXPECT_EQ(engine::GetRectTransform(root), nullptr);
    // Under a plain transform the parent rectangle is empty.
    ExpectRect(rt->GetRect(), -50, -50, 100, 100);
}

}  // namespace
