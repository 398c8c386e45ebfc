/*
 * Tests the liquid by itself: how entering pieces make its colour, how the fill is limited and
 * when a tilted jug pours. The fixture builds a jug with one renderer, one wobble and a trigger
 * whose events the tests invoke directly, so no physics contact is needed. Two colours have to be
 * kept apart: the mix, which changes as soon as a piece enters, and the shown colour in the
 * renderer's property block, which follows over the next frames. Tilting and pouring are likewise
 * taken up in a frame, so those checks come after a step.
 */
#include "stations/cooking/blender/liquid_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A jug 2 high and 0.5 wide: the cylinder's base at the origin, a liquid
// renderer, a wobble, the surface transform and a trigger volume.
class LiquidControllerTest : public testing::EngineTest {
protected:
    // Wired while the jug is inactive and switched on last, so the liquid starts with its
    // renderer, wobble and trigger in place. Being switched on does not activate the liquid: it
    // takes pieces in only after Activate.
    void SetUp() override {
        EngineTest::SetUp();
        jug = GameObject::Create("Jug");
        jug->SetActive(false);
        liquid = jug->AddComponent<LiquidController>();
        liquid->defaultColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        liquid->defaultTransparency = 0.3f;
        liquid->maxFillAmount = MinMaxFloat(0.0f, 2.0f);
        liquid->cylinderHeight = 2.0f;
        liquid->cylinderRadius = 0.5f;
        liquid->cylinderTransform = jug->GetTransform();
        GameObject* body = GameObject::Create("Body", jug->GetTransform());
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(1.0f)));
        renderer = body->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create("Standard", "liquid"));
        wobble = body->AddComponent<Wobble>();
        liquid->wobbles = {wobble};
        // Created without a parent, so the jug's tilt does not turn it as well. Its position and
        // rotation are what the liquid sets.
        liquid->rotateTransform = GameObject::Create("Surface")->GetTransform();
        GameObject* zone = GameObject::Create("Zone", jug->GetTransform());
        zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        trigger = zone->AddComponent<TriggerHandler>();
        liquid->liquidTriggerHandler = trigger;
        jug->SetActive(true);
    }

    // A piece of size (1, 1, depth), so its volume is the depth.
    Cuttable* Piece(float depth, const Color& color, float transparency = 0.0f, float weight = 1.0f,
                    bool kinematic = false) {
        // A piece counts in the mix by volume times weight, so depth and weight are the two ways
        // to change its share.
        GameObject* go = GameObject::Create("Piece");
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::MeshShapes::Box(Vector3(1.0f, 1.0f, depth)));
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(kinematic);
        auto* c = go->AddComponent<Cuttable>();
        c->liquidColor = color;
        c->liquidTransparency = transparency;
        c->liquidWeight = weight;
        return c;
    }
    // Calls the event's listeners directly, which works even while the trigger object is switched
    // off. Whether a piece gets in then depends on the liquid having subscribed.
    void Enter(Cuttable* c) {
        trigger->TriggerEnterEvent().Invoke(trigger, c->GetComponent<engine::Collider>());
    }
    void Leave(Cuttable* c) {
        trigger->TriggerExitEvent().Invoke(trigger, c->GetComponent<engine::Collider>());
    }
    // Reads what the renderer has been given, not the mix the liquid is heading for.
    Color ShownColor() const {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor(LiquidController::TintColorID());
    }
    float ShownTransparency() const {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(LiquidController::TransparencyID());
    }
    // Tilts the jug about z by the degrees.
    void Tilt(float degrees) {
        // The step belongs to the tilt: the liquid works out its angle and the pour in its update,
        // so without it the checks would see the previous angle.
        jug->GetTransform()->SetRotation(engine::math::Euler(0.0f, 0.0f, degrees));
        engine::Engine::Step();
    }

    GameObject* jug = nullptr;
    LiquidController* liquid = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    Wobble* wobble = nullptr;
    TriggerHandler* trigger = nullptr;
};

TEST_F(LiquidControllerTest, TheMixIsWeightedByVolumeAndWeightAndTheShownColourEasesTowardIt) {
    EXPECT_FALSE(trigger->GetGameObject()->ActiveSelf()) << "the trigger is off while inactive";
    liquid->Activate();
    EXPECT_TRUE(trigger->GetGameObject()->ActiveSelf());
    ExpectColorNear(liquid->LiquidColor(), liquid->defaultColor);
    std::vector<Cuttable*> entered;
    liquid->OnTriggerEnter().AddListener([&entered](Cuttable* c) { entered.push_back(c); });

    Cuttable* red = Piece(1.0f, Color(1, 0, 0, 1), 0.2f);
    Cuttable* blue = Piece(3.0f, Color(0, 0, 1, 1), 0.6f);
    Enter(red);
    Enter(blue);
    EXPECT_EQ(entered, (std::vector<Cuttable*>{red, blue}));
    // Volumes 1 and 3 give shares of 1/4 and 3/4. The transparency follows the same shares: 0.2 x
    // 1/4 + 0.6 x 3/4 = 0.5.
    ExpectColorNear(liquid->LiquidColor(), Color(0.25f, 0.0f, 0.75f, 1.0f));
    EXPECT_NEAR(liquid->LiquidTransparency(), 0.5f, 1e-5f);

    // A heavier piece counts for more of the mix.
    Enter(Piece(1.0f, Color(0, 1, 0, 1), 0.0f, 4.0f));
    // The green piece has volume 1 and weight 4, so it counts 4 beside 1 and 3, out of 8.
    ExpectColorNear(liquid->LiquidColor(), Color(1.0f / 8.0f, 4.0f / 8.0f, 3.0f / 8.0f, 1.0f));

    const Color before = ShownColor();
    engine::Engine::Step();
    const Color after = ShownColor();
    EXPECT_GT(after.g, before.g) << "the shown colour moves toward the mix";
    // Two seconds of frames, after which the easing has closed the gap to within a thousandth.
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    ExpectColorNear(ShownColor(), liquid->LiquidColor(), 1e-3f);
    EXPECT_NEAR(ShownTransparency(), liquid->LiquidTransparency(), 1e-3f);
}

// The list of pieces and the record of colours are separate. Leaving or being destroyed takes a
// piece off the list, but what it gave to the mix stays.
TEST_F(LiquidControllerTest, EntriesAreCountedOncePerArrivalAndOnlyFromMovingIngredients) {
    Cuttable* red = Piece(1.0f, Color(1, 0, 0, 1));
    Enter(red);
    EXPECT_TRUE(liquid->Cuttables().empty()) << "an inactive liquid takes nothing in";
    liquid->Activate();
    // A second activation must not make one arrival count twice.
    liquid->Activate();
    Enter(red);
    Enter(red);
    ASSERT_EQ(liquid->Cuttables().size(), 1u) << "entering twice without leaving counts once";
    Cuttable* blue = Piece(1.0f, Color(0, 0, 1, 1));
    Enter(blue);
    // Equal halves show that the repeated entry of red was not recorded. Counted twice, red would
    // hold two thirds.
    ExpectColorNear(liquid->LiquidColor(), Color(0.5f, 0.0f, 0.5f, 1.0f));

    Leave(red);
    EXPECT_EQ(liquid->Cuttables().size(), 1u);
    SCOPED_TRACE("leaving keeps the colour's share");
    ExpectColorNear(liquid->LiquidColor(), Color(0.5f, 0.0f, 0.5f, 1.0f));
    // After a real exit the same piece counts as a new arrival: two records of red and one of
    // blue.
    Enter(red);
    // Coming back adds a second record.
    ExpectColorNear(liquid->LiquidColor(), Color(2.0f / 3.0f, 0.0f, 1.0f / 3.0f, 1.0f));

    engine::Destroy(blue->GetGameObject());
    engine::Engine::Step();
    // Red is the one left. The list drops the destroyed piece, and the mix is unchanged.
    EXPECT_EQ(liquid->Cuttables().size(), 1u) << "a destroyed piece leaves the list";
    ExpectColorNear(liquid->LiquidColor(), Color(2.0f / 3.0f, 0.0f, 1.0f / 3.0f, 1.0f));

    // With volume 5 this green piece would dominate the mix if it were taken in.
    Enter(Piece(5.0f, Color(0, 1, 0, 1), 0.0f, 1.0f, true));
    EXPECT_EQ(liquid->Cuttables().size(), 1u) << "a kinematic body never enters";
    GameObject* plain = GameObject::Create("Spoon");
    plain->AddComponent<engine::BoxCollider>();
    plain->AddComponent<engine::Rigidbody>();
    trigger->TriggerEnterEvent().Invoke(trigger, plain->GetComponent<engine::Collider>());
    EXPECT_EQ(liquid->Cuttables().size(), 1u) << "nor anything that is not an ingredient";

    liquid->Deactivate();
    EXPECT_FALSE(trigger->GetGameObject()->ActiveSelf());
    // The liquid also lets go of its listener, so switching the trigger object off is not the only
    // thing that keeps pieces out.
    EXPECT_EQ(trigger->TriggerEnterEvent().ListenerCount(), 0u);
}

// With only a weightless piece the total weight is zero, and an average over it would be not a
// number. The liquid keeps its colour and transparency instead.
TEST_F(LiquidControllerTest, WeightlessEntriesLeaveTheColourAsItWas) {
    liquid->Activate();
    Enter(Piece(1.0f, Color(1, 0, 0, 1), 0.9f, 0.0f));
    ExpectColorNear(liquid->LiquidColor(), liquid->defaultColor);
    EXPECT_FLOAT_EQ(liquid->LiquidTransparency(), 0.3f);
    engine::Engine::Step();
    EXPECT_FALSE(std::isnan(ShownColor().r) || std::isnan(ShownTransparency()));
    Enter(Piece(1.0f, Color(0, 0, 1, 1), 0.1f, 1.0f));
    // The default colour is no part of the average: the first piece with weight sets the whole
    // mix.
    ExpectColorNear(liquid->LiquidColor(), Color(0, 0, 1, 1));
}

TEST_F(LiquidControllerTest, TheFillIsClampedToItsRange) {
    struct Case {
        float asked, stored;
    };
    // Values below, inside, at the end of and above the range of 0 to 2. The wobble must receive
    // the limited value, not the one asked for.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.7f, 0.7f}, Case{2.0f, 2.0f}, Case{3.5f, 2.0f}}) {
        liquid->SetFillAmount(c.asked);
        EXPECT_FLOAT_EQ(liquid->FillAmount(), c.stored) << c.asked;
        EXPECT_FLOAT_EQ(wobble->FillAmount(), c.stored) << c.asked;
    }
    // Writing the field goes round the setter, so OnFillChange has to be called to apply it.
    liquid->fillAmount = 1.25f;
    liquid->OnFillChange();
    EXPECT_FLOAT_EQ(liquid->FillAmount(), 1.25f);
}

TEST_F(LiquidControllerTest, AnUprightJugPoursOnlyWhenFilledAboveItsRim) {
    int starts = 0;
    liquid->OnUnloadStart().AddListener([&starts] { ++starts; });
    // The cylinder is 2 high, so the range must reach beyond it. With the fixture's limit of 2 the
    // later fill of 2.1 would be cut back to the rim and never pour.
    liquid->maxFillAmount = MinMaxFloat(0.0f, 3.0f);
    liquid->SetFillAmount(2.0f);
    engine::Engine::Step();
    EXPECT_EQ(starts, 0) << "a fill at the rim stays in";
    EXPECT_FLOAT_EQ(liquid->RotateAngle(), 0.0f);
    // Upright, the surface lies at the fill's height on the jug's axis, with no rotation of its
    // own.
    EXPECT_NEAR(glm::length(liquid->rotateTransform->GetPosition() - Vector3(0, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::math::Angle(liquid->rotateTransform->GetRotation(), engine::Quaternion(1, 0, 0, 0)),
                0.0f, 1e-3f);
    liquid->SetFillAmount(2.1f);
    engine::Engine::Step();
    EXPECT_EQ(starts, 1) << "a fill above the rim pours even upright";
}

// Start and finish are each raised once however often the jug is tilted again. Listeners can rely
// on one pair of calls for each liquid.
TEST_F(LiquidControllerTest, TiltingAHalfFullJugPoursOnceInItsLife) {
    int starts = 0, finishes = 0;
    liquid->OnUnloadStart().AddListener([&starts] { ++starts; });
    liquid->OnUnloadFinish().AddListener([&finishes] { ++finishes; });
    liquid->SetFillAmount(1.0f);
    // Half full, 2 high and 0.5 wide: the rim's low point drops below the
    // level once 2cos(t) - 0.5sin(t) < cos(t), past about 63 degrees.
    Tilt(30.0f);
    EXPECT_NEAR(liquid->RotateAngle(), 30.0f, 1e-3f);
    EXPECT_EQ(starts, 0);
    // The fill of 1 is measured along the jug's axis, so at 30 degrees its height is 1 x cos(30),
    // about 0.87.
    EXPECT_NEAR(liquid->rotateTransform->GetPosition().y, std::cos(30.0f * engine::math::Deg2Rad), 1e-4f)
        << "the surface centre sits up the axis at the fill";
    Tilt(70.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 0);
    // About 0.68 - 0.47 = 0.21. The unpoured level would stand at cos(70), about 0.34, which is
    // above the rim, so the surface is held down to the rim.
    const float rimLow =
        2.0f * std::cos(70.0f * engine::math::Deg2Rad) - 0.5f * std::sin(70.0f * engine::math::Deg2Rad);
    EXPECT_NEAR(liquid->rotateTransform->GetPosition().y, rimLow, 1e-4f)
        << "while pouring it sits on the low point of the rim";
    // 86 and 87.2 degrees lie on either side of the angle at which the pour finishes.
    Tilt(86.0f);
    EXPECT_EQ(finishes, 0);
    Tilt(87.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(wobble->GetGameObject()->ActiveSelf()) << "the surface goes with the last of the liquid";
    // Going upright and past the end angle twice more must not start another pour.
    Tilt(0.0f);
    Tilt(90.0f);
    Tilt(20.0f);
    Tilt(95.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
}

// Before activation the renderer gets the told values unchanged. After it the liquid eases toward
// its own mix, here the default grey since nothing has entered, and writes over them on each
// update.
TEST_F(LiquidControllerTest, APassiveLiquidShowsWhatItWasToldAndAnActiveOneItsMix) {
    liquid->SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    liquid->SetTransparency(0.7f);
    engine::Engine::Step();
    ExpectColorNear(ShownColor(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(ShownTransparency(), 0.7f);
    ExpectColorNear(liquid->Color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(liquid->Transparency(), 0.7f);

    liquid->Activate();
    engine::Engine::Step();
    EXPECT_GT(ShownColor().r, 0.1f) << "the smoothing writes its own colour over it";

    GameObject* stream = GameObject::Create("Stream");
    auto* particles = stream->AddComponent<engine::ParticleSystem>();
    auto* first = stream->AddComponent<engine::ParticleSystemRenderer>();
    GameObject* drops = GameObject::Create("Drops", stream->GetTransform());
    // A system below the first one, to check that the colour reaches the children's renderers and
    // not just the one passed in.
    drops->AddComponent<engine::ParticleSystem>();
    auto* second = drops->AddComponent<engine::ParticleSystemRenderer>();
    liquid->SetParticleColor(particles, Color(0.2f, 0.4f, 0.6f, 0.5f), 0.35f);
    for (engine::ParticleSystemRenderer* r : {first, second}) {
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        // The alpha given was 0.5 but 1 is expected: for particles the see-through part is carried
        // by the separate transparency value. SetColor above keeps its alpha.
        ExpectColorNear(block.GetColor(LiquidController::TintColorID()), Color(0.2f, 0.4f, 0.6f, 1.0f));
        EXPECT_FLOAT_EQ(block.GetFloat(LiquidController::TransparencyID()), 0.35f);
    }
}

}  // namespace
}  // namespace kitchen
