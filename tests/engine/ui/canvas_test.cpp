/*
 * Checks canvas sizing, screen and camera coordinate conversion, canvas group combination and hit
 * testing on live scene objects. The layout tests change a canvas, scaler or screen and read world
 * corners back; a resolution change is followed by an engine step before the sizes are read. The
 * hit tests build overlapping images, send a pixel position through the event system's raycast and
 * compare the object names in the order returned. The expected numbers assume a fixture screen of
 * 1080 by 1920 pixels and world units equal to pixels, except where a camera is involved.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

// Compares x and y but ignores z, so a test that cares about depth has to check it separately.
void ExpectNear(const Vector3& v, float x, float y, float tol = 0.01f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}

class CanvasTest : public kitchen::testing::EngineTest {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenAtItsScaleFactor) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rt = canvas->GetRectTransform();
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_FLOAT_EQ(rt->GetWidth(), 1080);
    EXPECT_FLOAT_EQ(rt->GetHeight(), 1920);

    // Canvas size is the screen size divided by the factor, 1080 / 2 = 540 and 1920 / 2 = 960. The
    // new size is visible at once, with no engine step.
    canvas->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(rt->GetWidth(), 540);
    EXPECT_FLOAT_EQ(rt->GetHeight(), 960);
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. World corners stay in pixels, so
    // they still span the whole screen although the canvas is now 540 units wide.
    ExpectNear(corners[0], 0, 0);
    ExpectNear(corners[2], 1080, 1920);

    // One canvas unit is two pixels.
    RectTransform* item = uitest::MakeRect(rt, "Item", Rect{100, 200, 50, 50});
    item->GetWorldCorners(corners);
    // The near corner is (100, 200) times 2, and the far corner is (150, 250) times 2.
    ExpectNear(corners[0], 200, 400);
    ExpectNear(corners[2], 300, 500);
}

TEST_F(CanvasTest, RootCanvasFollowsTheScreenFromTheNextFrame) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* stretched = uitest::MakeRect(canvas->GetRectTransform(), "Full", Rect{0, 0, 0, 0});
    // Anchors on opposite corners combined with a zero size make the rectangle take its size from
    // the parent, so its height shows whether the new canvas size reached the children.
    stretched->SetAnchors(Vector2(0), Vector2(1));
    engine::Screen::SetResolution(720, 1280);
    Engine::Step();
    EXPECT_FLOAT_EQ(canvas->GetRectTransform()->GetWidth(), 720);
    EXPECT_FLOAT_EQ(stretched->GetHeight(), 1280);
    // The root canvas sits at the screen centre, 720 / 2 and 1280 / 2.
    ExpectNear(canvas->GetRectTransform()->GetPosition(), 360, 640);
}

// With match 0 the scale is width / 1080, with match 1 it is height / 1920. In between, the two
// ratios are blended geometrically: 1080x960 has ratios 1 and 0.5, and at match 0.5 gives sqrt(1 *
// 0.5) = 0.70711, where a plain average would give 0.75. For 2160x960 the ratios 2 and 0.5 cancel
// out to 1.
TEST_F(CanvasTest, ScalerKeepsTheReferenceLayoutOnAnyScreen) {
    Canvas* canvas = uitest::MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<engine::CanvasScaler>();
    RectTransform* button = uitest::MakeRect(canvas->GetRectTransform(), "Button", Rect{0, 0, 0, 0});
    // Both anchors on one point keep the button's size independent of the canvas size. It stays
    // 400 units wide, so only the scale changes its pixel width, for example to 200 at scale 0.5.
    button->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    button->SetPivot(Vector2(0.5f));
    button->SetSizeDelta(Vector2(400.0f, 100.0f));
    const struct {
        int width, height;
        float match;
        float scale;
    } cases[] = {
        {1080, 1920, 0.0f, 1.0f},  // the reference screen
        {540, 960, 0.0f, 0.5f},    // the desktop window
        {540, 960, 1.0f, 0.5f},
        {1080, 960, 0.0f, 1.0f},   // widened: by width,
        {1080, 960, 1.0f, 0.5f},   // by height,
        {1080, 960, 0.5f, 0.70711f},  // or between
        {2160, 960, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        scaler->matchWidthOrHeight = c.match;
        engine::Screen::SetResolution(c.width, c.height);
        // The match value is a plain field, so the scale is read only after a frame has run with
        // both the new match and the new resolution.
        Engine::Step();
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f);
        // The canvas still covers the screen, and the button keeps its share of it.
        EXPECT_NEAR(canvas->GetRectTransform()->GetWidth() * c.scale, static_cast<float>(c.width), 0.01f);
        std::array<Vector3, 4> corners;
        button->GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x - corners[0].x, 400.0f * c.scale, 0.01f);
        // The midpoint of two opposite corners is the rectangle's centre, which has to stay in the
        // middle of the screen.
        ExpectNear((corners[0] + corners[2]) * 0.5f, c.width * 0.5f, c.height * 0.5f);
    }
}

TEST_F(CanvasTest, ScaleFactorAtOrBelowZeroIsRefused) {
    Canvas* canvas = uitest::MakeCanvas();
    canvas->SetScaleFactor(1.5f);
    // Capturing starts after the valid 1.5 is set. The refused values leave that factor in place,
    // and the warning quotes the value that was kept.
    engine::LogCapture log;
    canvas->SetScaleFactor(0);
    canvas->SetScaleFactor(-1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Canvas scale factor must be above 0; keeping 1.5"));
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.5f);
}

TEST_F(CanvasTest, NestedCanvasIsLaidOutByItsParent) {
    Canvas* root = uitest::MakeCanvas();
    RectTransform* holder = uitest::MakeRect(root->GetRectTransform(), "Nested", Rect{10, 20, 300, 400});
    Canvas* nested = holder->GetGameObject()->AddComponent<Canvas>();
    // The factor must not affect a nested canvas. Treated as a root it would be resized to the
    // screen, 1080 / 3 = 360 units wide, instead of keeping the 300 given by its parent.
    nested->SetScaleFactor(3);
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), root);
    EXPECT_FLOAT_EQ(holder->GetWidth(), 300);
    ExpectNear(holder->GetPosition(), 10, 20);
}

// A canvas in camera mode is placed in front of the camera and sized so that its corners project
// onto the screen corners. The camera is moved off the origin so that the canvas has to follow its
// position.
TEST_F(CanvasTest, CameraCanvasFillsTheCameraView) {
    auto* camGo = GameObject::Create("GuiCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    camGo->GetTransform()->SetPosition({5, 1, -20});

    Canvas* canvas = uitest::MakeCanvas();
    canvas->planeDistance = 10;
    canvas->SetWorldCamera(cam);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->GetEventCamera(), cam);

    RectTransform* rt = canvas->GetRectTransform();
    ExpectNear(rt->GetPosition(), 5, 1);
    // The plane lies 10 units in front of a camera at z = -20, hence z = -10.
    EXPECT_NEAR(rt->GetPosition().z, -10, 1e-3f);
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0, 0.5f);
    EXPECT_NEAR(bottomLeft.y, 0, 0.5f);
    EXPECT_NEAR(topRight.x, 1080, 0.5f);
    EXPECT_NEAR(topRight.y, 1920, 0.5f);

    // A screen point maps back onto the canvas plane.
    RectTransform* item = uitest::MakeRect(rt, "Item", Rect{100, 100, 200, 200});
    Vector2 local;
    // Local points are measured from the item's lower left corner here: (150, 250) minus (100,
    // 100) is (50, 150). The assertion stops the test on failure because the result is read right
    // after.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, {150, 250}, cam, local));
    EXPECT_NEAR(local.x, 50, 0.05f);
    EXPECT_NEAR(local.y, 150, 0.05f);
    // The item covers pixels 100 to 300 on both axes, so 299 is inside and 301 is outside. The
    // probes stay a pixel away from the edge to leave room for projection error.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(item, {299, 299}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(item, {301, 150}, cam));
}

TEST_F(CanvasTest, OverlayPointsAreScreenPixels) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* item = uitest::MakeRect(canvas->GetRectTransform(), "Item", Rect{100, 100, 200, 200});
    // Without a camera, world x and y already are screen pixels and z is dropped.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), Vector2(12, 34));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, {150, 120}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    // The plane may sit at any depth.
    item->SetLocalPosition({item->GetLocalPosition().x, item->GetLocalPosition().y, 40});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(item, {150, 120}, nullptr));
    // Seen edge-on there is no point.
    item->SetLocalEulerAngles({0, 90, 0});
    // A quarter turn about y leaves the plane parallel to the line of sight along z, so the two
    // never cross at a single point and the call reports failure.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(item, {150, 120}, nullptr, local));
}

// Going up from an object, enabled groups multiply their alpha, and a false flag in one of them
// makes the combined flag false. A group that ignores its parents still applies itself but ends
// the walk there.
TEST_F(CanvasTest, CanvasGroupsCombineUpTheHierarchy) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* outer = uitest::MakeRect(canvas->GetRectTransform(), "Outer", Rect{0, 0, 10, 10});
    RectTransform* middle = uitest::MakeRect(outer, "Middle", Rect{0, 0, 10, 10});
    RectTransform* inner = uitest::MakeRect(middle, "Inner", Rect{0, 0, 10, 10});
    auto* g1 = outer->GetGameObject()->AddComponent<CanvasGroup>();
    auto* g2 = middle->GetGameObject()->AddComponent<CanvasGroup>();
    g1->SetAlpha(0.5f);
    g1->blocksRaycasts = false;
    g2->SetAlpha(0.5f);
    g2->interactable = false;

    struct Case {
        const char* name;
        bool ignoreParents, outerEnabled;
        float alpha;
        bool interactable, blocks;
    };
    // Both groups give 0.5 * 0.5 = 0.25, with blocking lost to the outer group and interaction
    // lost to the middle one. The other two cases drop the outer group in different ways, so
    // blocking returns while interaction stays off.
    const Case cases[] = {
        {"both groups", false, true, 0.25f, false, false},
        {"middle ignores its parents", true, true, 0.5f, false, true},
        {"outer disabled", false, false, 0.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written for every case, so none depends on what the previous one left
        // behind.
        g2->ignoreParentGroups = c.ignoreParents;
        g1->SetEnabled(c.outerEnabled);
        const CanvasGroup::Effective e = CanvasGroup::Combined(inner);
        EXPECT_FLOAT_EQ(e.alpha, c.alpha);
        EXPECT_EQ(e.interactable, c.interactable);
        EXPECT_EQ(e.blocksRaycasts, c.blocks);
    }
    // Alpha is clamped to 1. The image check below relies on this new value.
    g1->SetAlpha(2);
    EXPECT_FLOAT_EQ(g1->GetAlpha(), 1);

    auto* image = inner->GetGameObject()->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.5f});
    // The last case left the outer group disabled. With it back on, the image gets 1 * 0.5 from
    // the groups times 0.5 from its own colour, which is 0.25.
    g1->SetEnabled(true);
    g2->ignoreParentGroups = false;
    EXPECT_FLOAT_EQ(image->GetCombinedAlpha(), 0.25f);
}

// Hit testing: which graphics are under a point, topmost first.
class RaycastTest : public kitchen::testing::EngineTest {
protected:
    // The base class must run first so that there is an engine to create objects in. A test may
    // call this again to start over, which replaces both pointers.
    void SetUp() override {
        EngineTest::SetUp();
        events = uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas("Main");
    }

    // Takes a position in screen pixels and returns the hit names in raycast order. A miss gives
    // an empty list.
    std::vector<std::string> HitsAt(const Vector2& p) {
        engine::PointerEventData d;
        d.position = p;
        std::vector<engine::RaycastResult> results;
        events->RaycastAll(d, results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.gameObject->GetName());
        return names;
    }

    // Goes through the canvas field on each call, so it follows the canvas made by the latest
    // SetUp.
    RectTransform* Root() { return canvas->GetRectTransform(); }

    engine::EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Image* back = uitest::MakeImage(Root(), "Back", Rect{0, 0, 100, 100});
    uitest::MakeImage(Root(), "Front", Rect{50, 50, 100, 100});
    // The child covers 10 to 90, so all three images overlap at 60 while only its parent lies
    // under 5.
    uitest::MakeImage(back->GetTransform(), "BackChild", Rect{10, 10, 80, 80});
    EXPECT_EQ(HitsAt({60, 60}), (Names{"Front", "BackChild", "Back"}));
    EXPECT_EQ(HitsAt({5, 5}), (Names{"Back"}));
    EXPECT_EQ(HitsAt({149, 149}), (Names{"Front"}));
    EXPECT_EQ(HitsAt({150, 150}), Names{}) << "the maximum edges lie outside";
    // Moving the parent takes its child along. The drawing order becomes Front, Back, BackChild,
    // and the hits come out in reverse.
    back->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(HitsAt({60, 60}), (Names{"BackChild", "Back", "Front"}));
}

TEST_F(RaycastTest, RootCanvasesStackBySortingOrder) {
    // The main canvas keeps its default order, which has to fall between 5 and -1 for this test.
    Canvas* upper = uitest::MakeCanvas("Upper", 5);
    Canvas* lower = uitest::MakeCanvas("Lower", -1);
    uitest::MakeImage(Root(), "Main", Rect{0, 0, 100, 100});
    uitest::MakeImage(upper->GetRectTransform(), "UpperImage", Rect{0, 0, 100, 100});
    uitest::MakeImage(lower->GetRectTransform(), "LowerImage", Rect{0, 0, 100, 100});
    EXPECT_EQ(HitsAt({10, 10}), (Names{"UpperImage", "Main", "LowerImage"}));
    // The order is a plain field read when the raycast runs, so the change counts without an
    // engine step.
    lower->sortingOrder = 9;
    EXPECT_EQ(HitsAt({10, 10}), (Names{"LowerImage", "UpperImage", "Main"}));
}

TEST_F(RaycastTest, SkippedGraphics) {
    // The lambdas capture nothing, so they convert to plain function pointers and receive the
    // objects they change as arguments.
    struct Case {
        const char* name;
        void (*apply)(Image* target, Canvas* canvas);
    };
    const Case cases[] = {
        {"raycast target off", [](Image* t, Canvas*) { t->raycastTarget = false; }},
        {"image disabled", [](Image* t, Canvas*) { t->SetEnabled(false); }},
        {"object inactive", [](Image* t, Canvas*) { t->GetGameObject()->SetActive(false); }},
        {"parent inactive", [](Image* t, Canvas*) { t->GetGameObject()->ParentObject()->SetActive(false); }},
        {"group blocks nothing",
         [](Image* t, Canvas*) {
             t->GetGameObject()->ParentObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         }},
        {"canvas disabled", [](Image*, Canvas* c) { c->SetEnabled(false); }},
        {"raycaster disabled", [](Image*, Canvas* c) { c->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case breaks the scene in its own way and has no undo, so the scene is rebuilt and
        // the target created again.
        SetUp();  // a fresh engine per case
        RectTransform* holder = uitest::MakeRect(Root(), "Holder", Rect{0, 0, 100, 100});
        Image* target = uitest::MakeImage(holder, "Target", Rect{0, 0, 100, 100});
        // The hit before the change proves that the empty result afterwards comes from the change,
        // not from a badly placed target.
        ASSERT_EQ(HitsAt({10, 10}), (Names{"Target"}));
        c.apply(target, canvas);
        EXPECT_EQ(HitsAt({10, 10}), Names{});
    }
}

// Interaction and blocking are separate flags: a group that refuses interaction still receives the
// hit.
TEST_F(RaycastTest, NonInteractableGroupStillBlocks) {
    RectTransform* holder = uitest::MakeRect(Root(), "Holder", Rect{0, 0, 100, 100});
    holder->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false;
    uitest::MakeImage(holder, "Target", Rect{0, 0, 100, 100});
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Target"}));
}

TEST_F(RaycastTest, NestedCanvasNeedsItsOwnRaycaster) {
    RectTransform* holder = uitest::MakeRect(Root(), "Holder", Rect{0, 0, 100, 100});
    Canvas* nested = holder->GetGameObject()->AddComponent<Canvas>();
    uitest::MakeImage(holder, "Inside", Rect{0, 0, 100, 100});
    uitest::MakeImage(Root(), "Outside", Rect{0, 0, 100, 100});
    // The root's raycaster leaves out graphics that belong to a nested canvas, even though they
    // sit in its own hierarchy.
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Outside"}));

    holder->GetGameObject()->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Outside", "Inside"})) << "drawn in hierarchy order inside the root";

    // Disabling the nested canvas removes its graphics from the hits; they are not handed back to
    // the root's raycaster.
    nested->SetEnabled(false);
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Outside"}));
}

// Raycasters under one root share one walk of its tree, in any order they
// come in: each still gets only its own canvas's graphics, with the depths
// and order it gets alone.
TEST_F(RaycastTest, RaycastersSharingARootKeepTheirOwnHits) {
    using engine::GraphicRaycaster;
    using engine::RaycastResult;
    RectTransform* holder = uitest::MakeRect(Root(), "Holder", Rect{0, 0, 100, 100});
    holder->GetGameObject()->AddComponent<Canvas>();
    auto* inner = holder->GetGameObject()->AddComponent<GraphicRaycaster>();
    uitest::MakeImage(holder, "Inside", Rect{0, 0, 100, 100});
    uitest::MakeImage(Root(), "Outside", Rect{0, 0, 100, 100});
    // Lies away from the tested point, so it must not show up in any result.
    uitest::MakeImage(holder, "InsideMiss", Rect{200, 200, 10, 10});
    Canvas* other = uitest::MakeCanvas("Other");
    uitest::MakeImage(other->GetRectTransform(), "OtherImage", Rect{0, 0, 100, 100});
    const GraphicRaycaster* main = canvas->GetComponent<GraphicRaycaster>();
    const GraphicRaycaster* second = other->GetComponent<GraphicRaycaster>();

    engine::PointerEventData d;
    d.position = Vector2(10, 10);
    // The two raycasters under the main root are kept apart by one from another root, so sharing
    // cannot depend on them being neighbours in the list.
    const std::vector<const GraphicRaycaster*> order{inner, second, main};
    std::vector<std::vector<RaycastResult>> each;
    GraphicRaycaster::RaycastEach(d, order, each);
    ASSERT_EQ(each.size(), order.size());
    // Matched by index with the raycaster order above.
    const std::vector<Names> expected{{"Inside"}, {"OtherImage"}, {"Outside"}};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<RaycastResult> alone;
        // The same raycaster run by itself is the reference for the objects and depths of the
        // shared run.
        order[i]->Raycast(d, alone);
        ASSERT_EQ(each[i].size(), alone.size());
        Names names;
        for (size_t k = 0; k < alone.size(); ++k) {
            names.push_back(each[i][k].gameObject->GetName());
            EXPECT_EQ(each[i][k].gameObject.Get(), alone[k].gameObject.Get());
            EXPECT_EQ(each[i][k].module.Get(), order[i]);
            EXPECT_EQ(each[i][k].depth, alone[k].depth);
        }
        EXPECT_EQ(names, expected[i]);
    }
}

// The content is 300 wide inside a 100 wide window, so x = 150 is on the content but outside the
// mask. The window has no image of its own and therefore never appears among the hits.
TEST_F(RaycastTest, MaskClipsHitsToItsRectangle) {
    RectTransform* window = uitest::MakeRect(Root(), "Window", Rect{0, 0, 100, 100});
    auto* mask = window->GetGameObject()->AddComponent<engine::Mask>();
    uitest::MakeImage(window, "Content", Rect{0, 0, 300, 100});
    EXPECT_EQ(HitsAt({50, 50}), (Names{"Content"}));
    EXPECT_EQ(HitsAt({150, 50}), Names{});
    // With the mask disabled the clipping ends at once, and the overhanging part can be hit.
    mask->SetEnabled(false);
    EXPECT_EQ(HitsAt({150, 50}), (Names{"Content"}));
}

}  // namespace
