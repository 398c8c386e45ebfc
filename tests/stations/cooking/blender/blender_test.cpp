/*
 * Tests the jug together with its hold controller: markers, press and release, vibration,
 * shrinking pieces and the pour into a glass. Pressing starts the motor and advances a timed event
 * that raises the liquid, and letting go stops the motor and, past a threshold, completes the
 * blend. Pieces reach the liquid through trigger events invoked by hand, and the pour is driven by
 * turning the liquid's transform. The tests count frames of a sixtieth of a second, so their
 * numbers depend on that step.
 */
#include "stations/cooking/blender/blender.h"

#include <gtest/gtest.h>

#include "engine/audio/handheld.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stations/cooking/blender/blender_controller.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

// A jug whose liquid is full at 1 in a cylinder 1.3 high, with its band
// markers, and a hold of 2 s whose fill follows the time.
class BlenderTest : public testing::EngineTest {
protected:
    // The root stays inactive until the references are wired and the controller is added, so the
    // components come alive with a complete jug.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Jug");
        root->SetActive(false);
        jug = root->AddComponent<Blender>();
        GameObject* liquidObject = GameObject::Create("Liquid", root->GetTransform());
        liquid = liquidObject->AddComponent<LiquidController>();
        liquid->maxFillAmount = MinMaxFloat(0.0f, 1.0f);
        liquid->cylinderHeight = 1.3f;
        liquid->cylinderRadius = 0.5f;
        liquid->cylinderTransform = liquidObject->GetTransform();
        liquid->rotateTransform = GameObject::Create("Surface")->GetTransform();
        jug->liquidController = liquid;
        auto marker = [root](const char* name) {
            return GameObject::Create(name, root->GetTransform())->GetTransform();
        };
        jug->perfectSpace = marker("Perfect");
        jug->correctSpaceMin = marker("Min");
        jug->correctSpaceMax = marker("Max");
        jug->correctSpaceMinMarker = marker("MinMarker");
        jug->correctSpaceMaxMarker = marker("MaxMarker");
        jug->blendTapticInfo = {HapticKind::Light, 0.2f, 0.1f, 0.0f};
        controller = root->AddComponent<BlenderController>();
        root->SetActive(true);
        desc.generalDuration = 2.0f;
        // A share of the hold, not seconds: 0.25 of 2 s is 0.5 s, or 30 frames.
        desc.minThreshold = 0.25f;
        desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        desc.perfectSpaceFactor = MinMaxFloat(0.5f, 0.6f);
        desc.correctSpaceFactor = MinMaxFloat(0.3f, 0.8f);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // A receiving glass with a liquid full at 2.
    LiquidController* Glass() {
        GameObject* glass = GameObject::Create("Glass");
        auto* target = glass->AddComponent<LiquidController>();
        target->maxFillAmount = MinMaxFloat(0.0f, 2.0f);
        return target;
    }
    // Turns the liquid's own transform, which is also its cylinder, so the pour sees the angle
    // while the jug's root stays still.
    void Tilt(float degrees) {
        liquid->GetTransform()->SetRotation(engine::math::Euler(0.0f, 0.0f, -degrees));
    }

    Blender* jug = nullptr;
    LiquidController* liquid = nullptr;
    BlenderController* controller = nullptr;
    ReleaseInTimeEventDesc desc;
};

// The expected numbers are shares times a scale of 1.2. The perfect band 0.4 to 0.6 has its middle
// at 0.5, giving a height of 0.6, and its width of 0.2 gives a size of 0.24. The correct band's
// ends, 0.2 and 0.8, land at 0.24 and 0.96.
TEST_F(BlenderTest, TheMarkersCoverTheBandsAtTheScale) {
    jug->SetPerfectSpaceFactor(MinMaxFloat(0.4f, 0.6f));
    jug->SetCorrectSpaceFactor(MinMaxFloat(0.2f, 0.8f));
    EXPECT_NEAR(jug->perfectSpace->GetLocalPosition().y, 0.6f, 1e-5f);
    EXPECT_NEAR(jug->perfectSpace->GetLocalScale().y, 0.24f, 1e-5f);
    EXPECT_NEAR(jug->correctSpaceMin->GetLocalPosition().y, 0.24f, 1e-5f);
    EXPECT_NEAR(jug->correctSpaceMax->GetLocalPosition().y, 0.96f, 1e-5f);
    EXPECT_NEAR(jug->correctSpaceMinMarker->GetLocalScale().y, 0.24f, 1e-5f);
    EXPECT_NEAR(jug->correctSpaceMaxMarker->GetLocalScale().y, 0.24f, 1e-5f);
}

TEST_F(BlenderTest, AReleaseBeforeTheThresholdPausesTheHoldAndALaterOneEndsItOnce) {
    controller->SetReleaseInTimeEvent(1.3f, desc);
    int completions = 0;
    controller->OnBlendComplete().AddListener([&completions] { ++completions; });
    controller->PointerDown(Vector3(0.0f));
    EXPECT_TRUE(jug->IsBlending());
    // Just short of the threshold, a quarter of the time.
    Run(29);
    // 29 of 120 frames is about 0.242, one frame short of the threshold.
    EXPECT_LT(controller->GetReleaseInTimeEvent()->RelativeProgress().Value(), 0.25f);
    controller->PointerUp(Vector3(0.0f));
    // An early release only pauses: the motor stops, the progress stays and no listener is called.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(jug->IsBlending());
    const float paused = liquid->FillAmount();
    Run(30);
    EXPECT_FLOAT_EQ(liquid->FillAmount(), paused) << "nothing rises while let go";
    controller->PointerDown(Vector3(0.0f));
    Run(30);
    // 29 frames from the first press and 30 from this one make 59 of 120. The 30 idle frames
    // between them do not count.
    EXPECT_NEAR(liquid->FillAmount(), 59.0f / 120.0f, 0.01f) << "the next press goes on from the same time";
    controller->PointerUp(Vector3(0.0f));
    // At about 0.49 the release is past the threshold, and the completion is raised inside
    // PointerUp, with no step needed.
    EXPECT_EQ(completions, 1);
    controller->PointerDown(Vector3(0.0f));
    Run(5);
    controller->PointerUp(Vector3(0.0f));
    EXPECT_EQ(completions, 1) << "the listeners are gone after the judgement";
}

// The hold lasts 120 frames, so 130 run past its end. The completion is raised before that frame's
// fill is written, so a listener reads about 119/120, or 0.992, and the fill reaches 1 just after.
// Code that judges by the fill depends on this order.
TEST_F(BlenderTest, HoldingToTheEndEndsTheHoldOnThePreviousFramesFill) {
    controller->SetReleaseInTimeEvent(1.3f, desc);
    float judged = -1.0f;
    controller->OnBlendComplete().AddListener([&] { judged = liquid->FillAmount(); });
    controller->PointerDown(Vector3(0.0f));
    Run(130);
    EXPECT_FALSE(jug->IsBlending()) << "the motor stops without a release";
    EXPECT_GT(judged, 0.98f);
    EXPECT_LT(judged, 1.0f) << "judged before the last frame's fill";
    EXPECT_FLOAT_EQ(liquid->FillAmount(), 1.0f);
}

TEST_F(BlenderTest, StoppingTheMotorCancelsTheVibrationItScheduled) {
    controller->SetReleaseInTimeEvent(1.3f, desc);
    controller->PointerDown(Vector3(0.0f));
    // Three frames are 0.05 s. The release comes below the threshold, so the hold is only paused
    // and can be pressed again.
    Run(3);
    controller->PointerUp(Vector3(0.0f));
    Run(60);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0) << "a hold shorter than the start delay never vibrates";

    controller->PointerDown(Vector3(0.0f));
    Run(30);
    // The counter runs on over the whole test, so the check after the release compares with this
    // value.
    const int during = engine::Handheld::VibrateCount();
    EXPECT_GE(during, 2) << "one at the start delay, then every 0.1 s";
    // By now 33 of 120 frames are held, about 0.275, so this release completes the blend, while
    // the first only paused it. The vibration has to stop either way.
    controller->PointerUp(Vector3(0.0f));
    Run(60);
    // One extra vibration is allowed around the release. A repeat left running would add many in
    // these 60 frames.
    EXPECT_LE(engine::Handheld::VibrateCount(), during + 1) << "the repeating vibration ends with the hold";
}

// The motor's state at the moment of entry decides a piece's fate. One enters before the start,
// one during the blend and one after the stop, and only the middle one shrinks.
TEST_F(BlenderTest, WhatFallsInWhileTheMotorRunsShrinksAwayAndKeepsItsColour) {
    GameObject* zone = GameObject::Create("Zone", liquid->GetTransform());
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* trigger = zone->AddComponent<TriggerHandler>();
    liquid->liquidTriggerHandler = trigger;
    liquid->Activate();
    auto piece = [](const engine::Color& color) {
        GameObject* go = GameObject::Create("Piece");
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(0.2f)));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard"));
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* c = go->AddComponent<Cuttable>();
        c->liquidColor = color;
        // Returned as a reference rather than a pointer, so the test can see whether the piece has
        // been destroyed.
        return engine::Ref<Cuttable>(c);
    };
    auto enter = [trigger](Cuttable* c) {
        trigger->TriggerEnterEvent().Invoke(trigger, c->GetComponent<engine::Collider>());
    };
    engine::Ref<Cuttable> still = piece(engine::Color::Red);
    enter(still.Get());
    jug->StartBlend();
    engine::Ref<Cuttable> blended = piece(engine::Color::Blue);
    enter(blended.Get());
    ASSERT_TRUE(blended);
    // The child appears during the entry itself, before any step. The shrinking scales this child,
    // and the piece's root no longer carries the renderer.
    engine::Transform* mesh = blended->GetTransform()->Find("Mesh");
    ASSERT_NE(mesh, nullptr) << "its look moved into a child that shrinks alone";
    EXPECT_EQ(blended->GetComponent<engine::MeshRenderer>(), nullptr);
    Run(15);
    // 15 frames are 0.25 s, half of the shrinking time, so the scale must be clearly below 1 by
    // now.
    EXPECT_LT(mesh->GetLocalScale().x, 0.75f);
    Run(25);
    // 40 frames in all are 0.67 s, past the half second.
    EXPECT_FALSE(blended) << "shrunk away in half a second";
    EXPECT_TRUE(still) << "what came in with the motor stopped stays";
    EXPECT_EQ(liquid->Cuttables().size(), 1u);
    // Red and blue have the same size and default weight, so each holds half of the mix. The blue
    // half remains after its piece is destroyed.
    EXPECT_NEAR(liquid->LiquidColor().b, 0.5f, 1e-4f) << "the blended piece's colour stays in the mix";
    jug->StopBlend();
    engine::Ref<Cuttable> late = piece(engine::Color::Green);
    enter(late.Get());
    Run(40);
    EXPECT_TRUE(late) << "nothing shrinks once the motor stops";
}

TEST_F(BlenderTest, ThePourFillsTheGlassToTheJugsShareInStepWithTheTilt) {
    struct Case {
        const char* name;
        MinMaxFloat correct;
        float jugFill;
        float startTilt;
        float glassFull;
    };
    const Case cases[] = {
        // A quarter of the band's middle (0.5) at 0.125: a quarter of the glass.
        {"share", {0.2f, 0.8f}, 0.125f, 0.0f, 0.5f},
        // At the middle or over it: a full glass.
        {"full", {0.2f, 0.8f}, 0.9f, 0.0f, 2.0f},
        // A band whose middle is at 0 or below pours the full level.
        {"empty band", {-0.4f, 0.4f}, 0.1f, 0.0f, 2.0f},
        // Already past the unloaded angle when the delay ends: the share at once.
        {"full tilt", {0.2f, 0.8f}, 0.25f, 90.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A liquid pours only once in its life, so each case needs a newly built jug.
        SetUp();
        jug->SetCorrectSpaceFactor(c.correct);
        liquid->SetFillAmount(c.jugFill);
        LiquidController* glass = Glass();
        GameObject* receiver = GameObject::Create("Receiver");
        // The least that can receive a pour: a tableware container that also offers its liquid.
        // Its own unload stays empty, since this side only takes liquid in.
        struct GlassContainer : TablewareContainer, ILiquidContainer {
            engine::Ref<kitchen::LiquidController> liquid;
            kitchen::LiquidController* LiquidController() const override { return liquid.Get(); }
            void UnloadCookedObjects(ITablewareContainer*, std::function<void()>) override {}
        };
        auto* container = receiver->AddComponent<GlassContainer>();
        container->liquid = glass;
        int done = 0;
        // Asked for before the tilt, so the unload is already waiting when the liquid starts to
        // pour.
        jug->UnloadCookedObjects(container, [&done] { ++done; });
        // Enough to start the pour even for low fills. At 70 degrees the rim's low point is
        // 1.3cos(70) - 0.5sin(70), about -0.03, while a fill of 0.125 stands at about 0.04.
        Tilt(c.startTilt > 0.0f ? 80.0f : 70.0f);
        Run(1);
        ASSERT_TRUE(liquid->IsUnloadingStart());
        // The last case goes on to 90 degrees while the delay still runs. The 20 frames then
        // outlast the delay.
        Tilt(c.startTilt > 0.0f ? c.startTilt : 70.0f);
        Run(20);
        if (c.startTilt > 0.0f) {
            EXPECT_NEAR(glass->FillAmount(), c.glassFull, 1e-4f);
            EXPECT_EQ(done, 1);
            TearDown();
            continue;
        }
        EXPECT_NEAR(glass->FillAmount(), 0.0f, 1e-5f) << "no rise before the tilt moves on";
        // Halfway from 70 to 87 degrees: half the share.
        Tilt(78.5f);
        // (78.5 - 70) / (87 - 70) is 8.5 / 17, exactly a half. The rise is measured from the angle
        // at which the pour began, not from upright.
        Run(1);
        EXPECT_NEAR(glass->FillAmount(), c.glassFull * 0.5f, 1e-3f);
        EXPECT_EQ(done, 0);
        Tilt(88.0f);
        Run(1);
        EXPECT_EQ(done, 1) << "the end of the pour finishes the unload";
        EXPECT_NEAR(glass->FillAmount(), c.glassFull, 1e-3f);
        TearDown();
    }
}

}  // namespace
}  // namespace kitchen
