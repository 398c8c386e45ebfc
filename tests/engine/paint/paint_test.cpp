/*
 * Paints flat squares, directly with balls or through thrown particles, and checks the result by
 * counting texels. A piece combines a mesh, a renderer, a PaintTexture that holds the paint, a
 * Paintable that applies it and a ChannelCounter that watches the texture over the part the mesh's
 * uvs cover. Most checks compare the painted count with the counted one, so they don't depend on
 * the texture's size. The particle tests let a ParticlePainter do the painting while the engine
 * steps, and reset the engine before each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/paint/channel_counter.h"
#include "engine/paint/paint_texture.h"
#include "engine/paint/paintable.h"
#include "engine/paint/particle_painter.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// A unit square in x, z facing up; uvs cover the texture once, or the left
// half only.
engine::Mesh* Square(float uvWidth = 1.0f) {
    auto* mesh = engine::Mesh::Create("Square");
    mesh->SetVertices({{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}});
    mesh->SetUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {uvWidth, 1.0f}, {uvWidth, 0.0f}});
    // Both triangles run so that their cross product points up: for the first, (0, 0, 1) x (1, 0,
    // 1) = (0, 1, 0).
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Builds the painted pieces and wraps the calls that the tests repeat; the static helpers expect a
// piece made by MakeSquare.
class PaintTest : public EngineTest {
protected:
    // A painted square: mesh, renderer, paint texture, paintable and counter.
    engine::GameObject* MakeSquare(engine::Mesh* mesh, const Vector3& position = Vector3(0.0f)) {
        auto* go = engine::GameObject::Create("Piece");
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
        auto* texture = go->AddComponent<engine::PaintTexture>();
        go->AddComponent<engine::Paintable>()->SetActivated(true);
        // Comes last because it needs the paint texture; the mesh tells the counter which texels
        // belong to the surface.
        go->AddComponent<engine::ChannelCounter>()->Monitor(texture, mesh);
        return go;
    }
    static int Painted(engine::GameObject* go) { return go->GetComponent<engine::ChannelCounter>()->PaintedTexels(); }
    static int Counted(engine::GameObject* go) { return go->GetComponent<engine::ChannelCounter>()->CountedTexels(); }
    // Passes on what PaintSphere returns, which is 0 when the ball paints nothing.
    static int Paint(engine::GameObject* go, const Vector3& at, float radius, float opacity = 1.0f) {
        return go->GetComponent<engine::Paintable>()->PaintSphere(at, radius, Color::White, opacity);
    }
};

TEST_F(PaintTest, TheTextureStartsClearAndIsShownUnderItsName) {
    engine::GameObject* go = MakeSquare(Square());
    const engine::Texture2D* texture = go->GetComponent<engine::PaintTexture>()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 256);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_FALSE(texture->HasMipChain());
    EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
    // An ASSERT, so the first wrong texel ends the test instead of reporting up to 65536 of them.
    for (const Color& c : texture->GetPixels()) ASSERT_EQ(c, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Painted(go), 0);

    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
    // Turns the camera to look straight down on the square from three units above, so the piece
    // gets into the draw list.
    camera->GetTransform()->SetRotation(engine::math::Euler({90.0f, 0.0f, 0.0f}));
    engine::DrawList list;
    engine::BuildDrawList(list);
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.passes[0].opaque.size(), 1u);
    EXPECT_EQ(list.passes[0].opaque[0].splat, texture);
    // A destroyed paint texture leaves the renderer drawing without one.
    engine::DestroyImmediate(go->GetComponent<engine::PaintTexture>());
    // The same list is filled a second time, so the old passes must be replaced; if new ones were
    // appended, index 0 would still show the old texture.
    engine::BuildDrawList(list);
    EXPECT_EQ(list.passes[0].opaque[0].splat, nullptr);
}

// The counter covers exactly the texels the uvs reach; a ball paints the
// surface it meets, in world units whatever the object's scale.
TEST_F(PaintTest, ABallPaintsTheTexelsOfTheSurfaceInsideIt) {
    struct Case {
        const char* name;
        float uvWidth;
        float scale;
        float radius;
        double expectedShare;  // of the counted texels
    };
    // The disc of radius 0.25 covers pi x 0.0625, about 0.196 of a unit square. Halving the uv
    // width halves both the painted and the counted texels, so the share stays. At scale 2 the
    // square has an area of 4 and a ball of 0.5 covers 0.785 of it, again 0.196. A radius of 0.8
    // reaches past the corners, which are 0.707 away.
    const Case cases[] = {
        {"whole square", 1.0f, 1.0f, 0.8f, 1.0},
        {"disc in the middle", 1.0f, 1.0f, 0.25f, kPi * 0.25 * 0.25},
        {"half the texture", 0.5f, 1.0f, 0.25f, kPi * 0.25 * 0.25},
        {"scaled twice, same world ball", 1.0f, 2.0f, 0.5f, kPi * 0.25 * 0.25},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = MakeSquare(Square(c.uvWidth));
        go->GetTransform()->SetLocalScale(Vector3(c.scale));
        const int expectedCount = static_cast<int>(256 * 256 * c.uvWidth);
        // 65536 texels for the full width and 32768 for half of it; the tolerance allows one
        // column of 256 at the edge of the uvs.
        EXPECT_NEAR(Counted(go), expectedCount, 256) << c.name;
        Paint(go, Vector3(0.0f), c.radius);
        const double share = static_cast<double>(Painted(go)) / Counted(go);
        EXPECT_NEAR(share, c.expectedShare, 0.01) << c.name;
        engine::DestroyImmediate(go);
    }
}

TEST_F(PaintTest, PaintCountsOnceItsAlphaReachesTheThreshold) {
    engine::GameObject* go = MakeSquare(Square());
    // A radius of 1 covers the whole square, so the count jumps from nothing to everything once
    // the alpha passes the threshold. The second coat adds 0.4 of the remaining 0.6.
    Paint(go, Vector3(0.0f), 1.0f, 0.4f);
    EXPECT_EQ(Painted(go), 0) << "alpha 0.4 is below the counter's 0.5";
    Paint(go, Vector3(0.0f), 1.0f, 0.4f);
    EXPECT_EQ(Painted(go), Counted(go)) << "0.4 over 0.4 gives 0.64";
}

TEST_F(PaintTest, NothingIsPaintedWhileOffAndAFillStillApplies) {
    engine::GameObject* go = MakeSquare(Square());
    auto* paintable = go->GetComponent<engine::Paintable>();
    auto* texture = go->GetComponent<engine::PaintTexture>();
    // Painting has two switches, the Paintable's and the texture's; each is turned off alone while
    // the other stays on.
    paintable->SetActivated(false);
    EXPECT_EQ(Paint(go, Vector3(0.0f), 1.0f), 0);
    paintable->SetActivated(true);
    texture->SetEnabled(false);
    EXPECT_EQ(Paint(go, Vector3(0.0f), 1.0f), 0);
    EXPECT_EQ(Painted(go), 0);
    // Fill doesn't go through the Paintable and applies even while the texture component is
    // disabled.
    texture->Fill(Color::White, 1.0f);
    EXPECT_EQ(Painted(go), Counted(go));
    EXPECT_EQ(texture->GetTexture()->GetPixel(3, 7), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Away from the surface, nothing.
    texture->SetEnabled(true);
    engine::GameObject* other = MakeSquare(Square());
    // A new piece, since the first is already full. The ball's lowest point is at y = 0.1, above
    // the square.
    EXPECT_EQ(Paint(other, Vector3(0.0f, 0.5f, 0.0f), 0.4f), 0);
}

TEST_F(PaintTest, ParticlesThatFlyIntoAPieceOnTheMaskPaintItAndDie) {
    struct Case {
        const char* name;
        bool onMask;
    };
    for (const Case& c : {Case{"on the mask", true}, Case{"off the mask", false}}) {
        // Clears the previous case's objects, so its piece can't catch the particles of this one.
        engine::Engine::Reset();
        engine::GameObject* piece = MakeSquare(Square());
        // Gives the particles something to hit: a slab 0.05 thick around the square, reaching
        // 0.025 above and below it.
        piece->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.05f, 1.0f});
        const int layer = engine::LayerMask::NameToLayer("CuttableForward");
        piece->SetLayer(layer);
        auto* emitter = engine::GameObject::Create("Thrower");
        emitter->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
        emitter->GetTransform()->SetRotation(engine::math::Euler({90.0f, 0.0f, 0.0f}));  // +z looks down
        auto* system = emitter->AddComponent<engine::ParticleSystem>();
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->main.startSpeed = 6.0f;
        // Falling 2 units at speed 6 takes about a third of a second, so particles live long
        // enough to reach the piece and pass well below it.
        system->main.startLifetime = 2.0f;
        system->shape.radius = 0.2f;
        // The narrow angle keeps the throw over the square: about 0.17 of spread over the drop
        // plus the start radius of 0.2 stays within the half width of 0.5. A particle passing
        // beside the piece would spoil the count of those below.
        system->shape.angle = 5.0f;
        system->emission.rateOverTime = 60.0f;
        auto* painter = emitter->AddComponent<engine::ParticlePainter>();
        // The mask has one bit per layer, so 1 << layer selects the piece's layer alone, while 1
        // selects only layer 0.
        painter->layerMask = c.onMask ? 1 << layer : 1;
        painter->brushRadius = 0.1f;
        system->Play();
        for (int i = 0; i < 60; ++i) engine::Engine::Step();
        // Sized to the live particles before GetParticles fills it.
        std::vector<engine::ParticleSystem::Particle> particles(size_t(system->particleCount()));
        system->GetParticles(particles);
        int below = 0;
        for (const auto& p : particles) below += p.position.y < 0.0f ? 1 : 0;
        if (c.onMask) {
            EXPECT_GT(Painted(piece), 0) << c.name;
            EXPECT_EQ(below, 0) << "a particle went through the piece";
            EXPECT_EQ(painter->PaintedTexels() > 0, true);
        } else {
            EXPECT_EQ(Painted(piece), 0) << c.name;
            // Also shows that particles did fly in this case, so the zero paint above comes from
            // the mask and not from an idle emitter.
            EXPECT_GT(below, 0) << c.name;
        }
    }
}

// Runs one setup twice from a reset engine and compares the textures texel by texel.
TEST_F(PaintTest, TheSameThrowPaintsTheSameTexelsOnEveryRun) {
    std::vector<Color> first;
    for (int run = 0; run < 2; ++run) {
        engine::Engine::Reset();
        engine::GameObject* piece = MakeSquare(Square());
        piece->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.05f, 1.0f});
        auto* emitter = engine::GameObject::Create("Thrower");
        emitter->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
        emitter->GetTransform()->SetRotation(engine::math::Euler({90.0f, 0.0f, 0.0f}));
        auto* system = emitter->AddComponent<engine::ParticleSystem>();
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->main.startSpeed = 6.0f;
        system->shape.radius = 0.3f;
        system->shape.angle = 8.0f;
        system->emission.rateOverTime = 40.0f;
        // The same seed in both runs, so the spread of the particles has to repeat.
        system->randomSeed = 7;
        // The layer mask is left alone here, so the painter's default has to include the piece's
        // default layer.
        emitter->AddComponent<engine::ParticlePainter>()->brushRadius = 0.05f;
        system->Play();
        for (int i = 0; i < 40; ++i) engine::Engine::Step();
        const auto& pixels = piece->GetComponent<engine::PaintTexture>()->GetTexture()->GetPixels();
        // The first run's pixels are copied, because the texture they come from does not outlast
        // the reset before the second run.
        if (run == 0)
            first = pixels;
        else
            EXPECT_TRUE(pixels == first);
        // Two blank textures would also be equal, so each run has to have painted something.
        EXPECT_GT(Painted(piece), 0);
    }
}

}  // namespace
}  // namespace kitchen::testing
