/*
 * Drives a grill and the pieces on it through the frame loop and compares the doneness and
 * over-fry each piece ends up showing. The fixture wires a grill to a trigger zone, and the tests
 * send pieces in and out by raising the zone's events themselves, with no physics involved.
 * Browning is read both from the piece and from its renderer's property block, which is where the
 * look is written. With linear curves, a 2 s browning and a 1 s over-fry, expected values follow
 * directly from the seconds run.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "stations/cooking/grill/grill.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

class GrillTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Grill");
        // The grill and its zone stay inactive until the trigger, curve and duration are in place;
        // activation at the end must come after all of them.
        go->SetActive(false);  // its fields are set before it wakes, as a template's are
        engine::GameObject* zone = engine::GameObject::Create("Zone", go->GetTransform());
        zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* trigger = zone->AddComponent<TriggerHandler>();
        grill = go->AddComponent<Grill>();
        grill->grillTrigger = trigger;
        grill->grillCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        grill->grillDuration = 2.0f;
        go->SetActive(true);
    }
    // A piece drawn with a material that has a doneness (or not).
    Grillable* Piece(float startPower = 0.0f, bool browns = true) {
        engine::GameObject* go = engine::GameObject::Create("Piece");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(engine::Vector3(0.2f)));
        auto* material = engine::Material::Create("Standard", "piece");
        // Without this property the material cannot show doneness, and the Grillable removes
        // itself once the piece is live, so callers passing false must not keep the returned
        // pointer past a frame.
        if (browns) material->SetFloat("_GrillPower", startPower);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        go->AddComponent<engine::BoxCollider>();
        auto* g = go->AddComponent<Grillable>();
        g->overfriedDuration = 1.0f;
        g->overfriedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        go->SetActive(true);
        return g;
    }
    void Enter(Grillable* g) {
        // Raises the event with the piece's own collider, as an overlap would, so neither
        // positions nor a physics step matter.
        grill->grillTrigger->TriggerEnterEvent().Invoke(grill->grillTrigger.Get(), g->GetComponent<engine::Collider>());
    }
    void Leave(Grillable* g) {
        grill->grillTrigger->TriggerExitEvent().Invoke(grill->grillTrigger.Get(), g->GetComponent<engine::Collider>());
    }
    static float Shown(Grillable* g, int id) {
        // Reads the per-renderer override, not the shared material, which keeps its starting value
        // throughout.
        engine::MaterialPropertyBlock block;
        g->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetFloat(id);
    }
    static void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame at 60 per second, so 2.1 s is 126
        // frames even if the product falls slightly short.
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) engine::Engine::Step();
    }
    Grill* grill = nullptr;
};

TEST_F(GrillTest, APieceBrownsInTheZoneAndGoesOnFromItsDonenessAfterLeaving) {
    EXPECT_FALSE(grill->IsOn()) << "off until started";
    grill->StartGrill();
    EXPECT_TRUE(grill->IsOn());
    Grillable* piece = Piece();
    Enter(piece);
    Run(0.5f);
    // Half a second of a 2 s linear browning gives 0.25; the tolerance covers a frame or two of
    // 1/120 each.
    EXPECT_NEAR(piece->CurrentGrillPower(), 0.25f, 0.02f);
    EXPECT_NEAR(Shown(piece, Grillable::GrillPowerId()), piece->CurrentGrillPower(), 1e-6f);
    Leave(piece);
    Run(1.0f);
    const float left = piece->CurrentGrillPower();
    EXPECT_NEAR(left, 0.25f, 0.02f) << "leaving stops the browning";
    Enter(piece);
    // The time still needed comes from the doneness actually reached: from 0.25 it is 1.5 s, plus
    // three frames of margin.
    Run(2.0f * (1.0f - left) + 0.05f);
    EXPECT_FLOAT_EQ(piece->CurrentGrillPower(), 1.0f) << "the rest of the duration finishes it";
    EXPECT_FALSE(piece->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetFloat("_GrillPower") > 0.0f)
        << "the shared material is never written";
}

TEST_F(GrillTest, ADonePieceGetsTheEndAtOnceAndSwitchingTheZoneOffLetsRunningGrillsFinish) {
    Grillable* done = Piece(1.0f);
    Enter(done);
    EXPECT_FLOAT_EQ(Shown(done, Grillable::GrillPowerId()), 1.0f) << "the first step runs at once";
    Grillable* piece = Piece();
    grill->StartGrill();
    Enter(piece);
    grill->StopGrill();
    // Browning from zero takes 2 s, so it can only end at 1 if the stop left this piece's run
    // alone.
    Run(2.1f);
    EXPECT_FLOAT_EQ(piece->CurrentGrillPower(), 1.0f);
}

TEST_F(GrillTest, OverfryReachesEveryPieceThatEverCameListedOnceAndSkipsDestroyedOnes) {
    Grillable* stays = Piece();
    Grillable* left = Piece();
    Grillable* gone = Piece();
    Grillable* added = Piece();
    Enter(stays);
    Enter(stays);
    Enter(left);
    Leave(left);
    Enter(gone);
    grill->AddGrillable(added);
    grill->AddGrillable(stays);
    engine::Destroy(gone->GetGameObject());
    engine::Engine::Step();
    // The list keeps the order of first arrival: the second entry and the later AddGrillable do
    // not move or repeat a piece, and leaving the zone does not remove it.
    EXPECT_EQ(grill->CurrentGrillables(), (std::vector<Grillable*>{stays, left, added}));
    grill->PlayOverfried();
    Run(0.5f);
    grill->PlayOverfried();
    // The first over-fry stands at 0.75 by now and the second at 0.25, so the value shown tells
    // which one wins.
    Run(0.25f);
    for (Grillable* g : {stays, left, added}) {
        // The later over-fry writes after the earlier one each frame.
        EXPECT_NEAR(Shown(g, Grillable::OverfriedPowerId()), 0.25f, 0.03f);
    }
    Run(1.0f);
    for (Grillable* g : {stays, left, added}) EXPECT_FLOAT_EQ(Shown(g, Grillable::OverfriedPowerId()), 1.0f);

    // Both setters are checked on pieces outside the zone, one that never entered and one that
    // left, since they work on the whole list.
    grill->SetGrillProgress(0.4f);
    grill->SetOverfriedProgress(0.1f);
    EXPECT_FLOAT_EQ(added->CurrentGrillPower(), 0.4f);
    EXPECT_FLOAT_EQ(Shown(left, Grillable::OverfriedPowerId()), 0.1f);
}

TEST_F(GrillTest, APieceWhoseMaterialCannotBrownDropsItsGrillable) {
    Grillable* plain = Piece(0.0f, false);
    // The object is fetched first because the Grillable itself is gone after the next frame.
    engine::GameObject* object = plain->GetGameObject();
    engine::Engine::Step();
    EXPECT_EQ(object->GetComponent<Grillable>(), nullptr);
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    Grillable* started = Piece(0.6f);
    EXPECT_FLOAT_EQ(started->CurrentGrillPower(), 0.6f) << "starts at the material's doneness";
}

}  // namespace
}  // namespace kitchen
