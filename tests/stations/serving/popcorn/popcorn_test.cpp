/*
 * Exercises the cob, its kernels, the peeler, the frying pan and the cooking stage one at a time,
 * without booting the game. Small cobs are built in code, contacts are made by calling the trigger
 * handlers directly, and time passes only through stepped frames of a fixed length. A kernel's
 * path runs from the cob's grains list, through loosening, into the pan, where it cooks and is
 * replaced by popcorn. The peeler tests also write the control type into the shared GameSettings
 * instance, so each case sets it before stroking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/game_settings.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "stations/serving/popcorn/corn.h"
#include "stations/serving/popcorn/corn_frying_pan.h"
#include "stations/serving/popcorn/corn_peeler.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {
namespace {

class PopcornTest : public EngineTest {
protected:
    // A cob with count kernels, each a kinematic trigger.
    Corn* MakeCorn(int count) {
        // The kernels are listed before Initialize runs, so the cob starts from its full count.
        // With a count of 0 it starts out finished.
        auto* go = engine::GameObject::Create("Corn");
        auto* corn = go->AddComponent<Corn>();
        for (int i = 0; i < count; ++i) corn->grains.emplace_back(MakeGrain(go->GetTransform()));
        corn->Initialize();
        return corn;
    }
    static CornGrain* MakeGrain(engine::Transform* parent) {
        // The collider and body go on before the CornGrain, so both exist by the time it is added.
        // The tests read them back through CachedCollider and CachedRigidbody.
        auto* g = engine::GameObject::Create("Grain", parent);
        g->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        g->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return g->AddComponent<CornGrain>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
};

TEST_F(PopcornTest, TheCobsProgressIsTheShareLoosenedAndAllFallAtOnce) {
    Corn* corn = MakeCorn(40);
    // Loosening takes a kernel out of grains, so the ten are copied out first. Walking the list by
    // index while it shrinks would skip kernels.
    std::vector<CornGrain*> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(corn->grains[size_t(i)].Get());
    for (CornGrain* g : ten) corn->PillGrain(g);
    // 10 of 40 kernels are loose, which is 0.25. The share is of the starting count, not of the 30
    // still on the cob.
    EXPECT_FLOAT_EQ(corn->PillProgress().Value(), 0.25f);
    corn->PillGrain(ten[0]);
    EXPECT_FLOAT_EQ(corn->PillProgress().Value(), 0.25f) << "a kernel already loose changes nothing";
    // A loose kernel becomes a solid, simulated body and leaves the cob's transform, so it no
    // longer turns with the cob.
    EXPECT_FALSE(ten[0]->CachedCollider()->IsTrigger());
    EXPECT_FALSE(ten[0]->CachedRigidbody()->IsKinematic());
    EXPECT_NE(ten[0]->GetTransform()->GetParent(), corn->GetTransform());
    corn->PillAllGrains();
    EXPECT_FLOAT_EQ(corn->PillProgress().Value(), 1.0f);
    EXPECT_TRUE(corn->grains.empty());
    EXPECT_FLOAT_EQ(MakeCorn(0)->PillProgress().Value(), 1.0f) << "a bare cob has nothing left to loosen";
}

TEST_F(PopcornTest, LooseningFeedbackPlaysAtMostEveryFifthOfASecond) {
    Corn* corn = MakeCorn(4);
    engine::Engine::SetFrameTime(0.1);
    Frames(1);
    // grains[0] is a new kernel at each call, because the one before has left the list. All three
    // calls therefore really loosen something, and only the feedback is held back.
    corn->PillGrain(corn->grains[0].Get());
    const double first = corn->LastPillFeedbackTime();
    Frames(1);
    corn->PillGrain(corn->grains[0].Get());
    EXPECT_DOUBLE_EQ(corn->LastPillFeedbackTime(), first) << "0.1 s later";
    Frames(1);
    corn->PillGrain(corn->grains[0].Get());
    EXPECT_GT(corn->LastPillFeedbackTime(), first) << "0.2 s later";
}

TEST_F(PopcornTest, TheCobTurnsByTheCurveOfTheFactorWhileRotating) {
    Corn* corn = MakeCorn(1);
    corn->maxRotationSpeed = 120.0f;
    struct Case {
        float factor;
        float speed;
    };
    // The speed keeps the sign of the factor and scales with the maximum: 0.5 of 120 is 60 degrees
    // a second, and -0.5 turns the other way.
    for (const Case& c : {Case{0.5f, 60.0f}, Case{-0.5f, -60.0f}, Case{1.0f, 120.0f}, Case{0.0f, 0.0f}}) {
        corn->UpdateRotationSpeed(c.factor);
        EXPECT_FLOAT_EQ(corn->CurrentRotationSpeed(), c.speed) << c.factor;
    }
    engine::Engine::SetFrameTime(0.1);
    corn->UpdateRotationSpeed(0.5f);
    corn->StartRotation();
    // Starting twice must not turn the cob twice as fast. Ten frames of 0.1 s at 60 degrees a
    // second give 60 degrees, where two rotations running together would give 120.
    corn->StartRotation();
    Frames(10);
    EXPECT_NEAR(engine::math::EulerAngles(corn->GetTransform()->GetLocalRotation()).y, 60.0f, 0.5f);
    corn->StopRotation();
    // Three more frames would add 18 degrees if the rotation were still running.
    Frames(3);
    EXPECT_NEAR(engine::math::EulerAngles(corn->GetTransform()->GetLocalRotation()).y, 60.0f, 0.5f);
}

TEST_F(PopcornTest, AKernelPopsAfterItsCookingTimeSinceItLastFellIn) {
    auto* pan = engine::GameObject::Create("Pan")->AddComponent<CornFryingPan>();
    auto* grainObject = engine::GameObject::Create("Kernel");
    CornGrain* grain = MakeGrain(grainObject->GetTransform());
    engine::Collider* collider = grain->CachedCollider();
    engine::Engine::SetFrameTime(0.1);
    // The Ref turns false once the kernel is destroyed, which the raw pointer cannot show.
    engine::Ref<CornGrain> alive(grain);
    pan->OnTriggerEnter(collider);
    Frames(5);
    // Leaving the pan drops the half second already cooked. After falling back in, the kernel
    // survives 0.9 s, 1.4 s in the pan altogether, so the time is counted from the last entry.
    pan->OnTriggerExit(collider);
    EXPECT_FALSE(pan->IsCooking(grain));
    pan->OnTriggerEnter(collider);
    // A repeated entry of the same kernel is counted once.
    pan->OnTriggerEnter(collider);
    EXPECT_EQ(pan->CookingCount(), 1);
    Frames(9);
    EXPECT_TRUE(alive) << "0.9 s after falling back in";
    Frames(2);
    EXPECT_FALSE(alive) << "popped 1 s after falling back in";
    EXPECT_EQ(pan->CookingCount(), 0);
}

// What the pan catches rides with it: the kernel goes under its pieces and
// the popcorn it becomes is one of its cooked objects, which its tip pours.
TEST_F(PopcornTest, TheKernelsThePanCatchesAndTheirPopcornAreCarriedWithIt) {
    auto* pan = engine::GameObject::Create("Pan")->AddComponent<CornFryingPan>();
    pan->objectParentTransform = engine::GameObject::Create("Pieces", pan->GetTransform())->GetTransform();
    // The template is registered under its path before Load asks for it. Its root carries a
    // Rigidbody.
    engine::Assets::RegisterTemplate("test/popcorn",
                                     [](engine::GameObject& root) { root.AddComponent<engine::Rigidbody>(); });
    pan->popcornTemplates = {engine::Assets::Load<engine::GameObject>("test/popcorn")};
    CornGrain* grain = MakeGrain(engine::GameObject::Create("Cob")->GetTransform());
    pan->OnTriggerEnter(grain->CachedCollider());
    EXPECT_EQ(grain->GetTransform()->GetParent(), pan->ObjectParentTransform());
    pan->CreatePopcorn(grain);
    ASSERT_EQ(pan->CookedObjects().size(), 1u);
    EXPECT_EQ(pan->CookedObjects()[0]->GetTransform()->GetParent(), pan->ObjectParentTransform());
    int calls = 0;
    pan->UnloadCookedObjects(nullptr, [&calls] { ++calls; });
    // No frame is stepped between the call and this check, so the callback has to run inside
    // UnloadCookedObjects itself.
    EXPECT_EQ(calls, 1) << "with no tip authored the pan calls back at once";
}

TEST_F(PopcornTest, WithTheNewControlOnlyADownwardStrokeLoosens) {
    Corn* corn = MakeCorn(3);
    auto* peeler = engine::GameObject::Create("Peeler")->AddComponent<CornPeeler>();
    peeler->Initialize(corn);
    struct Case {
        CornPeelerControlType control;
        float movement;
        bool loosens;
    };
    // Three kernels are enough: only the last two cases loosen one, so the counts before each
    // stroke are 3, 3, 3 and 2, and grains[0] exists each time. A movement of exactly 0 does not
    // count as downward.
    for (const Case& c : {Case{CornPeelerControlType::New, 0.5f, false}, Case{CornPeelerControlType::New, 0.0f, false},
                          Case{CornPeelerControlType::New, -0.5f, true},
                          Case{CornPeelerControlType::Default, 0.5f, true}}) {
        GameSettings::Instance()->cornPeelerControlType = c.control;
        const size_t before = corn->grains.size();
        // The movement is handed over before the contact, since the peeler judges the contact by
        // the latest stroke.
        peeler->ProcessVerticalMovement(c.movement);
        peeler->OnTriggerEnter(corn->grains[0]->CachedCollider());
        EXPECT_EQ(corn->grains.size(), c.loosens ? before - 1 : before) << c.movement;
    }
}

TEST_F(PopcornTest, TheCobRunsFastestAtEitherEndOfTheArcAndStandsInItsMiddle) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<PopcornCookingLevelStage>();
    struct Case {
        float angle;
        float factor;
    };
    // 270 lies midway between 181 and 359, so the factor there is 0. Angles beyond the arc are
    // held at its ends: 100 gives -1 and 400 gives 1.
    for (const Case& c : {Case{181.0f, -1.0f}, Case{359.0f, 1.0f}, Case{270.0f, 0.0f}, Case{100.0f, -1.0f},
                          Case{400.0f, 1.0f}})
        EXPECT_NEAR(stage->SpeedFactor(c.angle), c.factor, 1e-4f) << c.angle;
    // An arc without width has no share to measure, so the factor must come out as 0 and not as a
    // division by zero.
    stage->movementAngle = {200.0f, 200.0f};
    EXPECT_FLOAT_EQ(stage->SpeedFactor(200.0f), 0.0f) << "an arc whose ends meet";
}

}  // namespace
}  // namespace kitchen::testing
