/*
 * Checks layer masks, collision relays, shared materials, the liquid surface and the outline
 * generator against the engine. The layer tests are plain functions of bits and names, while the
 * others build objects under the engine fixture. Relay tests let physics or reported particle hits
 * run and compare the full ordered list of events, so an extra event fails as surely as a lost
 * one. Material tests swap a renderer's material for a shared one and read its values back through
 * the renderer, where per-renderer overrides show up. The liquid tests follow a tilt transform
 * into shader values and into the pose of the surface object.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/collision_handler.h"
#include "foundation/scene/game_layers.h"
#include "foundation/scene/materials_manager.h"
#include "foundation/scene/particle_collision_handler.h"
#include "foundation/scene/polygon_collider_generator.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh_filter.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/scene/wobble.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

// --- Layers ----------------------------------------------------------------------

TEST(GameLayersTest, CheckLayerReadsOneBit) {
    // The first argument is a layer index and the second a mask. 8 is 1 << 3, so layer 3 is in the
    // mask and layer 4 is not, and 35 wraps to 3.
    EXPECT_TRUE(GameLayers::CheckLayer(3, 8));
    EXPECT_FALSE(GameLayers::CheckLayer(4, 8));
    EXPECT_TRUE(GameLayers::CheckLayer(35, 8));  // modulo 32
    // -1 wraps to layer 31. INT_MIN has just bit 31 set, while INT_MAX has all the bits except
    // that one, so the two calls must give opposite answers.
    EXPECT_TRUE(GameLayers::CheckLayer(-1, INT_MIN));
    EXPECT_FALSE(GameLayers::CheckLayer(-1, INT_MAX));
}

TEST(GameLayersTest, MasksFollowTheEngineLayerTable) {
    struct Case {
        const char* name;
        int (*mask)();
    };
    // Each row pairs a layer name with the function that returns its mask, so a function wired to
    // the wrong name shows up under that name in the failure text. A new layer needs a row here to
    // be covered.
    const Case cases[] = {
        {GameLayers::STATIC, &GameLayers::StaticLayer},
        {GameLayers::DYNAMIC, &GameLayers::DynamicLayer},
        {GameLayers::BALL, &GameLayers::BallLayer},
        {GameLayers::IGNORE_RAYCAST, &GameLayers::IgnoreRaycast},
        {GameLayers::VEHICLE, &GameLayers::VehicleLayer},
        {GameLayers::GROUND, &GameLayers::GroundLayer},
        {GameLayers::OBSTACLE, &GameLayers::ObstacleLayer},
        {GameLayers::CUTTABLE_FORWEARD, &GameLayers::CuttableForwardLayer},
        {GameLayers::CUTTABLE_BACKWARD, &GameLayers::CuttableBackwardLayer},
        {GameLayers::FRYING_PLANE_OBJECTS, &GameLayers::FryingPlaneObjectsLayer},
        {GameLayers::FRYING_PLANE, &GameLayers::FryingPlaneLayer},
        {GameLayers::PLATE, &GameLayers::PlateLayer},
        {GameLayers::PLATE_OBJECTS, &GameLayers::PlateObjectsLayer},
        {GameLayers::DEADLY, &GameLayers::DeadlyLayer},
        {GameLayers::GATES, &GameLayers::GatesLayer},
        {GameLayers::HOLE_GROUND, &GameLayers::HoleGround},
        {GameLayers::AVOID_GROUND, &GameLayers::AvoidGround},
        {GameLayers::VEHICLE_COLLIDER_ENVIRONMENTS, &GameLayers::VehicleColliderEnvironmentsLayer},
        {GameLayers::WALL, &GameLayers::WallLayer},
        {GameLayers::CONTAINER, &GameLayers::ContainerLayer},
    };
    for (const Case& c : cases) {
        const int index = engine::LayerMask::NameToLayer(c.name);
        // An unknown name gives a negative index, and shifting by that is undefined, so the test
        // stops here before building the expected mask.
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(c.mask(), 1 << index) << c.name;
        EXPECT_TRUE(GameLayers::CheckLayer(index, c.mask())) << c.name;
    }
    // The RealLayer functions return the layer index itself, not a mask. Passing one where a mask
    // is expected would select other layers.
    EXPECT_EQ(GameLayers::FryingPlaneObjectsRealLayer(),
              engine::LayerMask::NameToLayer("FryingPlaneObjects"));
    EXPECT_EQ(GameLayers::PlateObjectsRealLayer(), engine::LayerMask::NameToLayer("PlateObjects"));

    // This mask can be changed at run time and is shared by the whole process, so the old value is
    // kept and put back at the end for the tests that run later.
    const int button = GameLayers::ColliderButtonLayer();
    EXPECT_EQ(button, 1 << engine::LayerMask::NameToLayer("ColliderButton"));
    GameLayers::SetColliderButtonLayer(1 << 2);
    EXPECT_EQ(GameLayers::ColliderButtonLayer(), 4);
    GameLayers::SetColliderButtonLayer(button);
}

// --- Relays ----------------------------------------------------------------------------

class RelayTest : public testing::EngineTest {
protected:
    // Returns the body so that a test can move the ball and stop it afterwards. The ball is placed
    // before its collider and body are added, so physics does not see it at the origin first.
    engine::Rigidbody* DropBall(const Vector3& from) {
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform()->SetPosition(from);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        return ball->AddComponent<engine::Rigidbody>();
    }
};

TEST_F(RelayTest, TriggerRelayRaisesEnterAndExit) {
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // The zone is 1 high around the origin and the ball has radius 0.25, so it touches from a
    // centre height of 0.75 down to -0.75. Dropped from 2 it passes that span in well under a
    // second, and two seconds leave ample room.
    box->SetSize({2, 1, 2});
    box->SetIsTrigger(true);
    auto* relay = zone->AddComponent<TriggerHandler>();
    std::vector<std::string> events;
    relay->TriggerEnterEvent().AddListener([&](TriggerHandler* h, engine::Collider* other) {
        EXPECT_EQ(h, relay);
        events.push_back("enter " + other->GetGameObject()->GetName());
    });
    // The stay listener is there to catch unwanted events: the exact list expected below has no
    // stay entry, so a single one would fail the test.
    relay->TriggerStayEvent().AddListener(
        [&](TriggerHandler*, engine::Collider*) { events.push_back("stay"); });
    relay->TriggerExitEvent().AddListener([&](TriggerHandler*, engine::Collider* other) {
        events.push_back("exit " + other->GetGameObject()->GetName());
    });

    DropBall({0, 2, 0});
    engine::Engine::RunFor(2.0);  // falls through the zone
    EXPECT_EQ(events, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST_F(RelayTest, CollisionRelayRaisesEnterAndExit) {
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({4, 0.2f, 4});
    auto* relay = floor->AddComponent<CollisionHandler>();
    std::vector<std::string> events;
    relay->CollisionEnterEvent().AddListener([&](CollisionHandler* h, const engine::Collision& c) {
        // The relay passes itself as the first argument, so one listener can serve several relays
        // and tell them apart.
        EXPECT_EQ(h, relay);
        events.push_back("enter " + c.gameObject->GetName());
    });
    relay->CollisionStayEvent().AddListener(
        [&](CollisionHandler*, const engine::Collision&) { events.push_back("stay"); });
    relay->CollisionExitEvent().AddListener([&](CollisionHandler*, const engine::Collision& c) {
        events.push_back("exit " + c.gameObject->GetName());
    });

    engine::Rigidbody* ball = DropBall({0, 1, 0});
    engine::Engine::RunFor(1.5);
    // The ball has landed and lies on the floor by now. Resting contact must add neither a stay
    // nor a second enter.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Ball"}));
    // The ball is lifted clear of the floor and its speed is cleared so that the contact ends. In
    // 0.1 s it falls only about 5 cm from height 5, so it cannot land again and add another enter.
    ball->GetTransform()->SetPosition({0, 5, 0});
    ball->SetVelocity({0, 0, 0});
    engine::Engine::RunFor(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST_F(RelayTest, ParticleRelayPassesTheRecordsOfTheObjectHit) {
    GameObject* sprinkler = GameObject::Create("Sprinkler");
    auto* particles = sprinkler->AddComponent<engine::ParticleSystem>();
    auto* relay = sprinkler->AddComponent<ParticleCollisionHandler>();
    GameObject* plate = GameObject::Create("Plate");
    GameObject* cup = GameObject::Create("Cup");
    std::vector<std::pair<std::string, int>> heard;
    // The relay hands over the records together with their count. The two must agree, so a buffer
    // larger than the number of hits may not leak through to listeners.
    relay->ParticleCollisionRelayEvent().AddListener(
        [&](ParticleCollisionHandler* h, GameObject* other,
            const std::vector<engine::ParticleCollisionEvent>& records, int count) {
            EXPECT_EQ(h, relay);
            EXPECT_EQ(static_cast<int>(records.size()), count);
            heard.emplace_back(other->GetName(), count);
        });
    particles->Play();
    engine::ParticleCollisionEvent hit;
    hit.intersection = {1, 0, 0};
    // Hits are gathered per object until the engine steps. The two on the plate arrive as one call
    // with two records, followed by one call for the cup, in the order the objects were first hit.
    particles->ReportCollision(*plate, hit);
    particles->ReportCollision(*plate, hit);
    particles->ReportCollision(*cup, hit);
    engine::Engine::Step();
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"Plate", 2}, {"Cup", 1}}));
}

// --- Materials ---------------------------------------------------------------------------

class MaterialsTest : public testing::EngineTest {
protected:
    // A null material is accepted on purpose, for the test of a renderer with nothing to share.
    // Without a parent the object becomes a root.
    engine::MeshRenderer* MakeRenderer(const std::string& name, engine::Material* material,
                                       engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // The shared toon material is second in the list, so a lookup that just took the first entry
    // would be noticed. It is kept in the fixture for tests to compare against by pointer.
    MaterialsManager* MakeManager() {
        GameObject* go = GameObject::Create("MaterialsManager");
        auto* manager = go->AddComponent<MaterialsManager>();
        shared = engine::Material::Create("Kitchen/Toon", "ToonShared");
        manager->materials = {engine::Material::Create("Kitchen/Glass", "GlassShared"), shared};
        return manager;
    }
    engine::Material* shared = nullptr;
};

TEST_F(MaterialsTest, RenderersShareOneMaterialAndKeepTheirColours) {
    MaterialsManager* manager = MakeManager();
    // Red and blue use the same shader as the shared material, and that shader name is what the
    // manager matches on. The material names play no part.
    engine::Material* red = engine::Material::Create("Kitchen/Toon", "Red");
    red->SetColor("_TintColor", engine::Color::Red);
    red->SetFloat("_Shininess", 0.25f);
    red->SetFloat("_Unrelated", 9.0f);
    engine::Material* blue = engine::Material::Create("Kitchen/Toon", "Blue");
    blue->SetColor("_TintColor", engine::Color::Blue);
    engine::MeshRenderer* a = MakeRenderer("A", red);
    engine::MeshRenderer* b = MakeRenderer("B", blue);

    manager->Optimize(a);
    manager->Optimize(b);
    // Both renderers now point at the very same material, so each colour has to come from an
    // override on its own renderer. Writing it into the shared material would make the second call
    // recolour the first renderer.
    EXPECT_EQ(a->GetSharedMaterial(), shared);
    EXPECT_EQ(b->GetSharedMaterial(), shared);
    EXPECT_EQ(a->ResolveColor("_TintColor"), engine::Color::Red);
    EXPECT_EQ(b->ResolveColor("_TintColor"), engine::Color::Blue);
    EXPECT_EQ(a->ResolveFloat("_Shininess"), 0.25f);
    EXPECT_FALSE(b->ResolveFloat("_Shininess").has_value());  // blue never had it
    EXPECT_FALSE(a->ResolveFloat("_Unrelated").has_value());  // only the shading values travel
    // The lookup key is the shader name, while the result carries its own material name. An
    // unknown shader gives null.
    EXPECT_EQ(manager->FindMaterial("Kitchen/Glass")->GetName(), "GlassShared");
    EXPECT_EQ(manager->FindMaterial("Kitchen/None"), nullptr);
}

TEST_F(MaterialsTest, RenderersTheManagerCannotServeAreLeftAlone) {
    MaterialsManager* manager = MakeManager();
    engine::Material* other = engine::Material::Create("Kitchen/Water", "Water");
    engine::MeshRenderer* water = MakeRenderer("Water", other);
    engine::MeshRenderer* bare = MakeRenderer("Bare", nullptr);
    // Three cases must pass through unchanged: a shader the manager has no material for, a
    // renderer without a material, and no renderer at all.
    manager->Optimize(water);
    manager->Optimize(bare);
    manager->Optimize(nullptr);
    EXPECT_EQ(water->GetSharedMaterial(), other);
    // The override block must not be created either, not merely the material left in place.
    EXPECT_FALSE(water->HasPropertyBlock());
    EXPECT_EQ(bare->GetSharedMaterial(), nullptr);
}

TEST_F(MaterialsTest, TheOptimizerServesTheActiveRenderersBelowIt) {
    // The returned manager is not handed on, as the optimizer has to find it by itself in the
    // scene.
    MakeManager();
    GameObject* root = GameObject::Create("Dish");
    engine::Material* tinted = engine::Material::Create("Kitchen/Toon", "Tinted");
    tinted->SetColor("_TintColor", engine::Color::Green);
    engine::MeshRenderer* own = MakeRenderer("Own", tinted, root->GetTransform());
    engine::MeshRenderer* hidden = MakeRenderer("Hidden", tinted, root->GetTransform());
    // The child is hidden before the optimizer is added. It must keep its own material even though
    // its shader is one the manager serves.
    hidden->GetGameObject()->SetActive(false);
    root->AddComponent<MaterialsOptimizer>();
    engine::Engine::Step();
    // Nothing calls the manager directly here: adding the optimizer and running one engine step is
    // enough.
    EXPECT_EQ(own->GetSharedMaterial(), shared);
    EXPECT_EQ(own->ResolveColor("_TintColor"), engine::Color::Green);
    EXPECT_EQ(hidden->GetSharedMaterial(), tinted);
}

// --- Liquid surface -------------------------------------------------------------------------

class WobbleTest : public testing::EngineTest {};

TEST_F(WobbleTest, TiltedLiquidLevelsTheSurfaceAtTheFillHeight) {
    GameObject* liquidMesh = GameObject::Create("Liquid");
    liquidMesh->GetTransform()->SetPosition({1, 2, 3});
    auto* renderer = liquidMesh->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Kitchen/Liquid"));
    auto* wobble = liquidMesh->AddComponent<Wobble>();
    GameObject* surface = GameObject::Create("Surface", liquidMesh->GetTransform());
    wobble->waterSurfaceTransform = surface->GetTransform();
    GameObject* tilt = GameObject::Create("Tilt");
    // The tilt object stands 0.3 above the liquid at the same x and z, so the fill amount is
    // expected to be 2.3 - 2 = 0.3.
    tilt->GetTransform()->SetPosition({1, 2.3f, 3});
    tilt->GetTransform()->SetRotation(engine::math::Euler(0, 0, 10));
    engine::Engine::Step();

    wobble->SetLiquidTransform(tilt->GetTransform());
    EXPECT_NEAR(wobble->FillAmount(), 0.3f, 1e-5f);
    // The shader gets the fill amount with its sign turned, while FillAmount keeps it positive.
    EXPECT_NEAR(*renderer->ResolveFloat("_FillAmount"), -0.3f, 1e-5f);
    EXPECT_EQ(renderer->ResolveFloat("_WobbleX"), 0.0f);  // no wobble amplitude authored
    EXPECT_EQ(renderer->ResolveFloat("_WobbleZ"), 0.0f);
    // sin(10 deg) read as radians: about the same angle.
    const Vector3 e = surface->GetTransform()->GetEulerAngles();
    // The sine of 10 degrees is 0.1736, and that many radians is 9.95 degrees, hence the expected
    // value just short of 10 and the narrow tolerance that tells them apart.
    EXPECT_NEAR(e.z, 9.95f, 0.02f);
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    // The surface object ends at the position of the tilt object, in world space, although it is a
    // child of the liquid.
    const Vector3 p = surface->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.3f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
}

TEST_F(WobbleTest, WobbleAmplitudeTurnsWithTheLiquid) {
    GameObject* liquidMesh = GameObject::Create("Liquid");
    auto* renderer = liquidMesh->AddComponent<engine::MeshRenderer>();
    // No surface transform and no material are assigned in this test, so the shader values must
    // still reach the renderer without them.
    auto* wobble = liquidMesh->AddComponent<Wobble>();
    wobble->_wobbleAmount = {0.5f, 0, 0};
    GameObject* tilt = GameObject::Create("Tilt");
    tilt->GetTransform()->SetRotation(engine::math::Euler(0, 90, 0));
    wobble->SetLiquidTransform(tilt->GetTransform());
    // (0.5, 0, 0) turned 90 degrees about up points along -z.
    EXPECT_NEAR(*renderer->ResolveFloat("_WobbleX"), 0.0f, 1e-5f);
    EXPECT_NEAR(*renderer->ResolveFloat("_WobbleZ"), -0.5f, 1e-5f);
    // A fill amount set directly replaces the one SetLiquidTransform worked out from the heights.
    wobble->SetFillAmount(0.7f);
    EXPECT_EQ(wobble->FillAmount(), 0.7f);
}

}  // namespace
}  // namespace kitchen

namespace kitchen::testing {
namespace {

using PolygonColliderGeneratorTest = EngineTest;

// It only finds the flat collider and the mesh filter; the outline is left alone.
TEST_F(PolygonColliderGeneratorTest, LooksForTheFlatColliderAndTheMeshAndChangesNothing) {
    auto* go = engine::GameObject::Create("Outline");
    auto* generator = go->AddComponent<PolygonColliderGenerator>();
    // The parts are added one at a time, so each missing one is shown to give false before the
    // call succeeds with both present.
    EXPECT_FALSE(generator->Generate());
    auto* collider = go->AddComponent<engine::PolygonCollider2D>();
    collider->points = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    EXPECT_FALSE(generator->Generate()) << "no mesh filter";
    // The filter is given no mesh, and Generate still returns true: the result reports that the
    // components were found, not that an outline was made.
    go->AddComponent<engine::MeshFilter>();
    EXPECT_TRUE(generator->Generate());
    EXPECT_EQ(collider->points.size(), 3u);
}

}  // namespace
}  // namespace kitchen::testing
