/*
 * Draws small scenes in a real window and compares single pixels, or counts of lit ones, with what
 * the layout, camera or lighting should give there. The drawing tests build a canvas or a camera
 * with a light, then call Frame, which steps, renders and reads back the pixels; a change to the
 * scene shows only after another Frame. The input tests push SDL events, which PumpEvents hands to
 * the input and the next engine step turns into touches. The last test runs the built game as a
 * separate process and reads the picture it writes.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/mesh/hull.h"
#include "engine/mesh/hull_mappers.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/material_property_block.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/mesh/mesh_combiner.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "foundation/debug/custom_gui.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// Must equal the 200 by 300 that WindowTest opens by default, since expected positions below are
// worked out from these two.
constexpr int kWidth = 200;
constexpr int kHeight = 300;

using testing::Describe;
using testing::Near;
using testing::WindowTest;

// Puts the pieces on one canvas, draws it once and probes points that tell whether each was laid
// out, cut or filled right. Rectangles and probes both count from the bottom-left, one unit to a
// pixel.
TEST_F(WindowTest, CanvasIsDrawnAsLaidOut) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::Transform* root = canvas->GetTransform();
    // The order screen's start button: a rounded panel sprite drawn in code.
    engine::Image* button = uitest::MakeImage(root, "StartButton", Rect{40, 40, 120, 40});
    button->SetSprite(engine::Sprite::Create("ButtonPanel", nullptr, Rect{0, 0, 64, 64}));
    button->SetColor(Color(0.2f, 0.8f, 0.3f, 1.0f));
    // A half-filled bar.
    engine::Image* bar = uitest::MakeImage(root, "Bar", Rect{50, 140, 100, 20});
    bar->SetColor(Color(0.1f, 0.3f, 0.9f, 1.0f));
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar spans x 50 to 150, so its filled half ends at 100, between the probes at 70 and 130.
    bar->SetFillAmount(0.5f);
    // A mask that hides its own graphic and cuts its larger child.
    engine::Image* window_ = uitest::MakeImage(root, "MaskWindow", Rect{80, 200, 40, 40});
    window_->GetGameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // The child reaches 30 past the mask on each side, up to y = 270. The probe at (100, 250) is
    // inside the child but above the mask's top edge at 240, so black there proves the cut.
    engine::Image* masked = uitest::MakeImage(window_->GetTransform(), "Masked", Rect{-30, -30, 100, 100});
    masked->SetColor(Color(0.9f, 0.1f, 0.1f, 1.0f));
    // A group at half alpha.
    engine::Image* faded = uitest::MakeImage(root, "Faded", Rect{10, 255, 40, 30});
    // The image is left white, so half alpha over the black window gives the 0.5 grey expected
    // below.
    faded->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // A row laid out by its group: 10 padding, 40 wide cells, 20 apart.
    engine::RectTransform* row = uitest::MakeRect(root, "Row", Rect{20, 95, 160, 30});
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding.left = 10.0f;
    layout->spacing = 20.0f;
    // The cells ask for x = 0 and the group moves them: the first covers 20 + 10 = 30 to 70, the
    // second 70 + 20 = 90 to 130.
    for (const char* name : {"Cell", "Cell"}) {
        engine::Image* cell = uitest::MakeImage(row, name, Rect{0, 0, 40, 30});
        cell->SetColor(Color(0.9f, 0.6f, 0.1f, 1.0f));
    }
    // A round icon: a dot sprite without pixels is drawn as a disc.
    engine::Image* dot = uitest::MakeImage(root, "Dot", Rect{150, 190, 40, 40});
    // The disc's centre is (170, 210) and its radius 20. The probe at (152, 192) is 18 away on
    // both axes, about 25 in all, so it is in the rectangle but outside the disc.
    dot->SetSprite(engine::Sprite::Create("IconDot", nullptr, Rect{0, 0, 64, 64}));
    dot->SetColor(Color(0.9f, 0.9f, 0.2f, 1.0f));
    // Half a clock face filled clockwise from the bottom: the left half.
    engine::Image* clock = uitest::MakeImage(root, "Clock", Rect{10, 190, 40, 40});
    clock->SetColor(Color(0.6f, 0.2f, 0.9f, 1.0f));
    clock->SetType(engine::Image::Type::Filled);
    clock->SetFillMethod(engine::Image::FillMethod::Radial360);
    // The start at the bottom and the clockwise turn are not set here, so the probes either side
    // of the centre at x = 30 also pin the image's defaults.
    clock->SetFillAmount(0.5f);
    Frame();

    const Color black(0, 0, 0, 1), green = button->GetColor(), blue = bar->GetColor(), red = masked->GetColor();
    const Color orange(0.9f, 0.6f, 0.1f, 1.0f), yellow = dot->GetColor(), purple = clock->GetColor();
    struct Probe {
        const char* what;
        Vector2 at;
        Color expected;
    } probes[] = {
        {"start button's middle", {100, 60}, green},
        {"start button's left edge", {43, 60}, green},
        {"start button's rounded-off corner", {41, 41}, black},
        {"outside the start button", {100, 85}, black},
        {"bar's filled half", {70, 150}, blue},
        {"bar's empty half", {130, 150}, black},
        {"masked child inside the mask", {100, 220}, red},
        {"masked child outside the mask", {100, 250}, black},
        {"hidden mask graphic's own area", {82, 202}, red},
        {"half-faded group", {30, 270}, Color(0.5f, 0.5f, 0.5f, 1)},
        {"row's first cell", {50, 110}, orange},
        {"gap between the row's cells", {80, 110}, black},
        {"row's second cell", {110, 110}, orange},
        {"after the row's last cell", {150, 110}, black},
        {"disc's middle", {170, 210}, yellow},
        {"disc's cut-off corner", {152, 192}, black},
        {"clock's filled left half", {15, 210}, purple},
        {"clock's empty right half", {45, 210}, black},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(At(p.at.x, p.at.y), p.expected))
            << p.what << ": " << Describe(At(p.at.x, p.at.y)) << " where " << Describe(p.expected) << " was expected";
}

// Counts lit pixels instead of comparing shapes, so it asks only that text is drawn, leaves gaps
// and stays in its box.
TEST_F(WindowTest, LabelTextIsDrawnInsideItsRectangle) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    const Rect rect{40, 95, 120, 110};
    engine::RectTransform* rt = uitest::MakeRect(canvas->GetTransform(), "Label", rect);
    auto* label = rt->GetGameObject()->AddComponent<engine::Text>();
    label->SetText("Start");
    label->SetFontSize(28.0f);
    Frame();
    const int inside = LitPixels(rect);
    // Letters cover part of the box, never all of it.
    EXPECT_GT(inside, 150);
    // The box has 120 x 110 = 13200 pixels, so the limit is 9240, which a solid rectangle would
    // exceed.
    EXPECT_LT(inside, static_cast<int>(rect.width * rect.height * 0.7f));
    // Four strips, below, above, left and right, cover the rest of the window without overlap.
    // They read the latest frame, so the check can be repeated after the text changes.
    const auto outside = [&] {
        return LitPixels(Rect{0, 0, 200, 95}) + LitPixels(Rect{0, 205, 200, 95}) + LitPixels(Rect{0, 95, 40, 110}) +
               LitPixels(Rect{160, 95, 40, 110});
    };
    EXPECT_EQ(outside(), 0);

    // Longer text wraps onto more lines, still inside its box.
    label->SetText("Start cooking now");
    Frame();
    EXPECT_GT(LitPixels(rect), inside * 2);
    EXPECT_EQ(outside(), 0);
}

class ProjectionTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

// Checks that WorldToScreenPoint and the renderer agree: the pixel computed for the tomato's
// position must show the tomato, for both kinds of camera.
TEST_P(ProjectionTest, IngredientColourIsWhereTheCameraProjectsIt) {
    content::RegisterAll();
    GameObject* tomato = engine::Instantiate(engine::Assets::Load<GameObject>("Ingredients/Tomato"));
    ASSERT_NE(tomato, nullptr);
    tomato->GetTransform()->SetPosition(Vector3(0.2f, 0.3f, 0.0f));
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -4.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = GetParam();
    camera->orthographicSize = 1.5f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1.0f);
    // Only the right half of the screen.
    camera->rect = Rect{0.5f, 0.0f, 0.5f, 1.0f};
    auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->GetTransform()->SetRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 0.0f, 0.0f))));
    Frame();

    const Vector3 at = camera->WorldToScreenPoint(tomato->GetTransform()->GetPosition());
    // The result is in pixels of the whole window, not of the camera's rect, so it must lie past x
    // = 100, where the right half begins.
    ASSERT_GT(at.x, kWidth / 2.0f);
    const Color c = At(at.x, at.y);
    // The tomato is red; lit from the front it is bright.
    EXPECT_GT(c.r, 0.5f) << Describe(c);
    EXPECT_LT(c.g, c.r * 0.4f) << Describe(c);
    // The background's 0.1 grey is closer to black than the default tolerance of 0.12, so both
    // checks need 0.02 to tell the camera's half from the empty one.
    EXPECT_TRUE(Near(At(kWidth * 0.5f + 3.0f, 3.0f), camera->backgroundColor, 0.02f));
    // The left half is no camera's.
    EXPECT_TRUE(Near(At(20.0f, 20.0f), Color(0, 0, 0, 1), 0.02f));
}

INSTANTIATE_TEST_SUITE_P(Cameras, ProjectionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

// Cuts a white ball in half, has the mapper colour the cut surface green and looks at that surface
// head-on.
TEST_F(WindowTest, CutPieceShowsItsCap) {
    engine::Mesh* ball = engine::MeshShapes::Ellipsoid(Vector3(1.0f), 24, 16);
    // White skin has equal channels, so if the ball's outside were in view instead of the cap, the
    // tests for twice as much green would fail.
    std::vector<Color> white(static_cast<size_t>(ball->GetVertexCount()), Color::White);
    ball->SetColors(white);
    const auto hull = engine::Hull::Build(*ball, 0);
    GameObject* mapperHolder = GameObject::Create("Mapper");
    auto* cap = mapperHolder->AddComponent<engine::HullColorMapper>();
    cap->color = Color(0.1f, 0.9f, 0.2f, 1.0f);
    const engine::HullSplit split = hull->Split(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), true, nullptr, cap);
    ASSERT_TRUE(split.a && split.b);
    // The piece on the near side of the cut faces the camera with its cap.
    const auto& nearSide = split.a->GetBounds().center.z < 0.0f ? split.a : split.b;
    GameObject* piece = GameObject::Create("Piece");
    piece->AddComponent<engine::MeshFilter>()->SetMesh(nearSide->CreateMesh());
    auto* material = engine::Material::Create("Standard", "White");
    material->SetColor(Color::White);
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    piece->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, 4.0f));
    cameraObject->GetTransform()->SetRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 180.0f, 0.0f))));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 0.0f, 0.3f, 1.0f);
    // Lit from behind the camera.
    auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->GetTransform()->SetRotation(cameraObject->GetTransform()->GetRotation());
    Frame();
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0.0f));
    const Color c = At(centre.x, centre.y);
    EXPECT_GT(c.g, 0.3f) << Describe(c);
    EXPECT_GT(c.g, c.r * 2.0f) << Describe(c);
    EXPECT_GT(c.g, c.b * 2.0f) << Describe(c);
    // The whole ball was never given to a game object, so the test destroys it itself.
    engine::DestroyImmediate(ball);
}

// A small stage for one thing drawn in 3D: a camera at z = -5 looking at
// the origin over a dark blue background, lit head-on with no ambient.
class SceneTest : public WindowTest {
protected:
    // A skip or a failed ASSERT in the base SetUp returns only from that function. This one has to
    // check and stop too, or it would build a stage with no window open.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -5.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        sun->intensity = 1.0f;
        engine::RenderSettings::ambientLight = Color(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // Back to the bare stage: only the camera and the sun.
    void ClearStage() {
        // Roots are gathered before any is destroyed, so the object list is not changed while it
        // is walked. The camera and the sun stay valid for the next case.
        std::vector<GameObject*> roots;
        for (const auto& go : Engine::AllObjects())
            if (!go->GetTransform()->GetParent() && go.get() != camera->GetGameObject() &&
                go.get() != sun->GetGameObject())
                roots.push_back(go.get());
        for (GameObject* go : roots) engine::DestroyImmediate(go);
        // Cases dim the sun, raise the ambient light or turn on fog, so these go back too. The
        // fog's colour and distances may stay, as they matter only while fog is on.
        sun->intensity = 1.0f;
        engine::RenderSettings::ambientLight = Color(0.0f, 0.0f, 0.0f, 1.0f);
        engine::RenderSettings::fog = false;
    }

    // A box at position drawn with a material of colour.
    static engine::MeshRenderer* Box(const Vector3& position, const Color& colour) {
        // The cube has side 1, so at the origin its front face is at z = -0.5. Each box gets its
        // own material, so changing one's texture leaves other boxes alone.
        GameObject* go = GameObject::Create("Box");
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(1.0f)));
        auto* material = engine::Material::Create("Standard", "Box");
        material->SetColor(colour);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    Color Projected(const Vector3& world) const {
        const Vector3 at = camera->WorldToScreenPoint(world);
        return At(at.x, at.y);
    }

    // Blue enough to differ from the black of a window that no camera has cleared, so the corner
    // check also shows that the camera drew.
    static inline const Color kBackground{0.0f, 0.0f, 0.3f, 1.0f};
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
};

// Each case holds a function that the loop below calls when its turn comes, so every scene is
// built on the bare stage and not on top of the one before.
TEST_F(SceneTest, MeshesShowTheirMaterialsLightFogAndParticles) {
    const Color red(0.8f, 0.1f, 0.1f, 1.0f);
    const struct Case {
        const char* what;
        std::function<void()> build;
        Color expected;
    } cases[] = {
        {"the material's colour, lit head-on", [&] { Box(Vector3(0.0f), red); }, red},
        {"ambient alone lights at its strength",
         [&] {
             Box(Vector3(0.0f), red);
             sun->intensity = 0.0f;
             // With the sun off the box shows half its own colour: 0.8 becomes 0.4 and 0.1 becomes
             // 0.05.
             engine::RenderSettings::ambientLight = Color(0.5f, 0.5f, 0.5f, 1.0f);
         },
         Color(0.4f, 0.05f, 0.05f, 1.0f)},
        {"a property block's colour over the material's",
         [&] {
             engine::MaterialPropertyBlock block;
             block.SetColor("_Color", Color(0.1f, 0.8f, 0.1f, 1.0f));
             Box(Vector3(0.0f), red)->SetPropertyBlock(block);
         },
         Color(0.1f, 0.8f, 0.1f, 1.0f)},
        {"the material's texture times its colour",
         [&] {
             auto* texture = engine::Texture2D::Create(2, 2);
             // The four texels are alike, so the result does not depend on filtering or texture
             // coordinates. Multiplied by the box's colour, blue is 1.0 x 0.5 = 0.5.
             texture->SetPixels(std::vector<Color>(4, Color(0.2f, 0.4f, 1.0f, 1.0f)));
             texture->Apply();
             engine::MeshRenderer* box = Box(Vector3(0.0f), Color(1.0f, 1.0f, 0.5f, 1.0f));
             box->GetSharedMaterial()->SetTexture("_MainTex", texture);
         },
         Color(0.2f, 0.4f, 0.5f, 1.0f)},
        {"a property block's texture over the material's",
         [&] {
             const auto plain = [](const Color& c) {
                 auto* texture = engine::Texture2D::Create(2, 2);
                 texture->SetPixels(std::vector<Color>(4, c));
                 texture->Apply();
                 return texture;
             };
             engine::MeshRenderer* box = Box(Vector3(0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
             box->GetSharedMaterial()->SetTexture("_MainTex", plain(Color(1.0f, 0.0f, 0.0f, 1.0f)));
             engine::MaterialPropertyBlock block;
             // If the two textures were multiplied, or the material's won, green would be 0. The
             // expected 0.9 means that the block's texture replaces the other.
             block.SetTexture("_MainTex", plain(Color(0.1f, 0.9f, 0.6f, 1.0f)));
             box->SetPropertyBlock(block);
         },
         Color(0.1f, 0.9f, 0.6f, 1.0f)},
        {"a renderer switched off, and one on an inactive object, draw nothing",
         [&] {
             Box(Vector3(0.0f), red)->SetEnabled(false);
             Box(Vector3(0.0f), red)->GetGameObject()->SetActive(false);
         },
         kBackground},
        {"a half-transparent colour over the background",
         [&] { Box(Vector3(0.0f), Color(0.8f, 0.0f, 0.0f, 0.5f)); }, Color(0.4f, 0.0f, 0.15f, 1.0f)},
        {"linear fog halfway between its start and end",
         [&] {
             Box(Vector3(0.0f), red);
             engine::RenderSettings::fog = true;
             engine::RenderSettings::fogMode = engine::FogMode::Linear;
             engine::RenderSettings::fogColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
             // The box's face is 4.5 from the camera.
             engine::RenderSettings::fogStartDistance = 2.5f;
             // The face is (4.5 - 2.5) / (6.5 - 2.5) = 0.5 of the way in, so it is half its colour
             // and half white: red 0.4 + 0.5 = 0.9, green and blue 0.05 + 0.5 = 0.55.
             engine::RenderSettings::fogEndDistance = 6.5f;
         },
         Color(0.9f, 0.55f, 0.55f, 1.0f)},
        {"a particle as a billboard in its colour, unlit",
         [&] {
             GameObject* go = GameObject::Create("Sparks");
             auto* particles = go->AddComponent<engine::ParticleSystem>();
             // With playing and emission off, the one particle set by hand is the only one.
             particles->main.playOnAwake = false;
             particles->emission.enabled = false;
             go->AddComponent<engine::ParticleSystemRenderer>();
             engine::ParticleSystem::Particle p;
             p.startSize = 1.0f;
             p.startColor = Color(1.0f, 0.9f, 0.2f, 1.0f);
             p.remainingLifetime = p.startLifetime = 10.0f;
             particles->SetParticles({p}, 1);
             // Ambient light is black as well, so a lit surface would be black here. The full
             // colour shows that the particle takes no light.
             sun->intensity = 0.0f;
         },
         Color(1.0f, 0.9f, 0.2f, 1.0f)},
        {"pieces in a combined mesh, drawn with its material",
         [&] {
             // The boxes cover x -0.8 to 0.2 and -0.2 to 0.8, so both reach over the probed
             // centre. They are red and the batch's material is blue, which tells the combined
             // mesh from its pieces.
             engine::MeshRenderer* left = Box(Vector3(-0.3f, 0.0f, 0.0f), red);
             engine::MeshRenderer* right = Box(Vector3(0.3f, 0.0f, 0.0f), red);
             auto* combiner = GameObject::Create("Batch")->AddComponent<engine::MeshCombiner>();
             auto* batch = engine::Material::Create("Standard", "Batch");
             batch->SetColor(Color(0.2f, 0.7f, 0.9f, 1.0f));
             combiner->SetMaterials({batch});
             combiner->AddObjects({left->GetGameObject(), right->GetGameObject()});
             combiner->Apply();
         },
         Color(0.2f, 0.7f, 0.9f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        Frame();
        // The middle of the front face of a box at the origin. The camera looks along this axis,
        // so something drawn at the origin falls on the same pixel.
        const Color drawn = Projected(Vector3(0.0f, 0.0f, -0.5f));
        EXPECT_TRUE(Near(drawn, c.expected)) << Describe(drawn) << " where " << Describe(c.expected) << " was expected";
        EXPECT_TRUE(Near(At(3.0f, 3.0f), kBackground, 0.02f)) << "the corner shows the background";
        ClearStage();
    }
}

// The second camera sees nothing, so its half shows just what its clearing left: its own yellow
// for SolidColor, the first camera's blue for the two flags that keep the colour.
TEST_F(SceneTest, ALaterCameraClearsItsRectAsItsFlagsSay) {
    Box(Vector3(0.0f), Color(0.8f, 0.1f, 0.1f, 1.0f));
    // A second camera over the left half, looking away from the box.
    GameObject* second = GameObject::Create("Second");
    second->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -5.0f));
    second->GetTransform()->SetRotation(engine::Quaternion(glm::radians(Vector3(0.0f, 180.0f, 0.0f))));
    auto* over = second->AddComponent<engine::Camera>();
    over->depth = 1.0f;
    over->rect = Rect{0.0f, 0.0f, 0.5f, 1.0f};
    over->backgroundColor = Color(0.9f, 0.9f, 0.1f, 1.0f);
    const struct {
        engine::CameraClearFlags flags;
        Color left;
    } cases[] = {
        {engine::CameraClearFlags::SolidColor, over->backgroundColor},
        {engine::CameraClearFlags::Depth, kBackground},
        {engine::CameraClearFlags::Nothing, kBackground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        over->clearFlags = c.flags;
        Frame();
        EXPECT_TRUE(Near(At(5.0f, 5.0f), c.left, 0.02f)) << Describe(At(5.0f, 5.0f));
        EXPECT_TRUE(Near(At(kWidth - 5.0f, 5.0f), kBackground, 0.02f)) << "the right half is the first camera's";
    }
}

// SDL events as the window system would send them.
void PushMouse(Uint32 type, Uint8 button, int x, int y) {
    // Here x and y count from the window's top-left, while the input counts from the bottom-left.
    // SDL copies the event into its queue, so a local is enough.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        // A motion event carries the held buttons, here the left one, and the button argument goes
        // unused.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    // Unlike the mouse's pixels, x and y are fractions of the window from its top-left, 0 to 1.
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// The steps share one pattern: push events, pump them from SDL into the input, then step the
// engine so that the touches change. Checks made before the step would see the previous frame's
// touches.
TEST_F(WindowTest, MouseAndTouchScreenReachTheInputAsFingers) {
    // The pointer's own events from the window appearing go first.
    for (int i = 0; i < 5; ++i) {
        window->PumpEvents();
        SDL_Delay(10);
    }
    Engine::Step(2);
    // Left button: finger 0, in pixels from the bottom-left.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
    ASSERT_TRUE(window->PumpEvents());
    Engine::Step();
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(20.0f, kHeight - 30.0f));

    // Many moves in one frame arrive as the last one.
    PushMouse(SDL_MOUSEMOTION, 0, 25, 30);
    PushMouse(SDL_MOUSEMOTION, 0, 60, 70);
    window->PumpEvents();
    Engine::Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(60.0f, kHeight - 70.0f));
    Engine::Step();
    // The first move, to (25, 30), was merged away and is not waiting to be played in a later
    // frame.
    EXPECT_FALSE(engine::Input::HasPendingInput());

    // A touch-screen finger while the mouse holds 0 takes the next id.
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    window->PumpEvents();
    Engine::Step();
    ASSERT_EQ(engine::Input::TouchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1);
    // (0.5, 0.25) from the top-left is x = 100 and y = 0.75 x 300 = 225. The finger's id is the
    // input's own 1, not SDL's 77.
    EXPECT_EQ(engine::Input::GetTouch(1).position, Vector2(kWidth * 0.5f, kHeight * 0.75f));

    // Both fingers end in the next frame and are gone after it.
    const auto expectBothEnd = [] {
        // An ended touch stays listed for one frame, so the game can see it end, and the count
        // falls to 0 on the next step.
        Engine::Step();
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
        EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Ended);
        Engine::Step();
        EXPECT_EQ(engine::Input::TouchCount(), 0);
    };
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 70);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    window->PumpEvents();
    expectBothEnd();

    // Losing the focus mid-press ends the press.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
    PushFinger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    window->PumpEvents();
    Engine::Step();
    ASSERT_EQ(engine::Input::TouchCount(), 2);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No button or finger release is pushed this time, so the lost focus alone has to end both
    // touches.
    SDL_PushEvent(&focus);
    window->PumpEvents();
    expectBothEnd();
    // The next press is finger 0 again.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30);
    window->PumpEvents();
    Engine::Step();
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 30);
    window->PumpEvents();
    Engine::Step(2);

    // The right button is the input's right click.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    window->PumpEvents();
    Engine::Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(1));
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

// The overlay draws only while CustomGUI's flag is set, and a right click flips the flag, so the
// title bar's pixel goes from black to blue and back.
TEST_F(WindowTest, RightClickOpensAndClosesTheDebugOverlayOverTheGame) {
    GameObject::Create("CustomGUI")->AddComponent<CustomGUI>();
    window->SetOverlay([] {
        if (!CustomGUI::NeedShowDebugGUI()) return;
        ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f));
        ImGui::SetNextWindowSize(ImVec2(150.0f, 150.0f));
        ImGui::Begin("Debug");
        ImGui::Button("AddMoney");
        ImGui::End();
    });
    // The overlay's title bar, 20 pixels below the window's top.
    const Vector2 title(80.0f, kHeight - 20.0f);
    const auto rightClick = [&] {
        // At 200 from the top the click is below the overlay's lower edge at 10 + 150 = 160, so
        // the click that closes the overlay does not land on it.
        PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 200);
        PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 200);
        window->PumpEvents();
        Frame(3);
    };
    Frame(2);
    EXPECT_TRUE(Near(At(title), Color::Black, 0.02f)) << Describe(At(title));
    rightClick();
    EXPECT_TRUE(CustomGUI::NeedShowDebugGUI());
    EXPECT_GT(At(title).b, 0.25f) << "the overlay's title bar: " << Describe(At(title));
    rightClick();
    EXPECT_FALSE(CustomGUI::NeedShowDebugGUI());
    EXPECT_TRUE(Near(At(title), Color::Black, 0.02f)) << Describe(At(title));
}

TEST_F(WindowTest, ScreenFollowsTheWindowSize) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::Image* full = uitest::MakeImage(canvas->GetTransform(), "Full", Rect{0, 0, 10, 10});
    // Anchors in opposite corners and no extra size make the image fill the canvas at any size, in
    // place of the 10 x 10 it was made with.
    full->GetRectTransform()->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    full->GetRectTransform()->SetSizeDelta(Vector2(0.0f));
    full->GetRectTransform()->SetAnchoredPosition(Vector2(0.0f));
    full->SetColor(Color(1.0f, 0.8f, 0.2f, 1.0f));
    // Laid out for the first window size, scaled by the width.
    canvas->GetGameObject()->AddComponent<engine::CanvasScaler>()->referenceResolution = Vector2(kWidth, kHeight);
    engine::Image* button = uitest::MakeImage(canvas->GetTransform(), "Button", Rect{0, 0, 100, 40});
    button->GetRectTransform()->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    button->GetRectTransform()->SetPivot(Vector2(0.5f));
    button->GetRectTransform()->SetAnchoredPosition(Vector2(0.0f));
    button->SetColor(Color(0.1f, 0.2f, 0.9f, 1.0f));
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 240);
    // The window system may answer the resize late, so events are pumped until the new width
    // arrives, for about 3 seconds at most.
    for (int i = 0; i < 300 && engine::Screen::Width() != 300; ++i) {
        window->PumpEvents();
        SDL_Delay(10);
    }
    ASSERT_EQ(engine::Screen::Width(), 300);
    ASSERT_EQ(engine::Screen::Height(), 240);
    Frame();
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 240);
    EXPECT_TRUE(Near(At(295.0f, 235.0f), full->GetColor())) << Describe(At(295.0f, 235.0f));
    // One and a half times as wide: the button spans 75 .. 225.
    EXPECT_TRUE(Near(At(80.0f, 120.0f), button->GetColor())) << Describe(At(80.0f, 120.0f));
    EXPECT_TRUE(Near(At(220.0f, 120.0f), button->GetColor())) << Describe(At(220.0f, 120.0f));
    EXPECT_TRUE(Near(At(70.0f, 120.0f), full->GetColor())) << Describe(At(70.0f, 120.0f));
}

// Big-endian number at offset of a file's bytes.
uint32_t ReadBE(const std::string& bytes, size_t offset) {
    // The caller makes sure that four bytes exist at offset. The cast keeps a byte of 0x80 or more
    // from being sign-extended over the higher ones: 960 is stored as 00 00 03 C0, and its last
    // byte would otherwise spoil the result.
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

TEST_F(WindowTest, ScreenshotWritesTheLastFrameAsAPortraitPng) {
    namespace fs = std::filesystem;
    // Starts from the running test program's own path, so the game is found two levels up whatever
    // the current directory is.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path scratch = fs::temp_directory_path() / ("kitchen_shot_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const fs::path shot = scratch / "shot.png";
    // The single quotes keep paths with spaces whole, and the run gets a data directory of its own
    // that goes away with the scratch directory.
    const std::string command = "'" + (build / "kitchen").string() + "' --data-dir '" + (scratch / "data").string() +
                                "' --screenshot '" + shot.string() + "' --frames 3 >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG opens with an 8 byte signature and a 25 byte header chunk, 33 in all. A missing or
    // cut-off picture stops here, before the reads at 16 and 20 could pass its end.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(ReadBE(bytes, 16), 540u);
    EXPECT_EQ(ReadBE(bytes, 20), 960u);
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace kitchen
