/*
 * Checks how a skewer fills, empties and takes its coats, how its stand turns it, and how the
 * particle thrower aims and moves. The fixture builds a bare skewer from round numbers, Piece()
 * makes ingredients for it, and Frames() steps the engine so that slides and rotations can run.
 * What a call settles at once, such as the fill progress, is read before any step; what takes time
 * is read after enough frames to outlast it. The path test calls only static functions, so it
 * needs no fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "stations/serving/skewer.h"
#include "stations/serving/skewer/skewer_level_stage.h"
#include "stations/serving/skewer/skewer_particles_thrower.h"
#include "stations/serving/skewer/skewer_stand.h"
#include "stations/serving/skewer/skewer_breading_level_stage.h"
#include "stations/serving/skewer/skewer_thrower_level_stage.h"
#include "tests/stations/ingredients/cuttables/cuttable_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Vector3;

// A skewer along +x from the origin with a 1.2 fill length; pieces are
// kinematic boxes 0.3 long on the axis.
class SkewerTest : public CuttableTest {
protected:
    // The base set-up has to run first, since the objects below are created in the engine it
    // prepares. The start, tip and piece parent are all children of the skewer, so they move with
    // it when it is mounted elsewhere.
    void SetUp() override {
        CuttableTest::SetUp();
        auto* go = engine::GameObject::Create("Skewer");
        skewer = go->AddComponent<Skewer>();
        skewer->startTransform = engine::GameObject::Create("Start", go->GetTransform())->GetTransform();
        auto* tip = engine::GameObject::Create("Tip", go->GetTransform())->GetTransform();
        tip->SetLocalPosition({2.0f, 0.0f, 0.0f});
        skewer->tipTransform = tip;
        skewer->objectParentTransform = engine::GameObject::Create("Pieces", go->GetTransform())->GetTransform();
        // Fill is measured against this length and not against the 2.0 between start and tip: one
        // 0.3 piece gives 0.3 / 1.2 = 0.25.
        skewer->requiredFillLength = 1.2f;
        skewer->distanceBetweenIngredients = 0.05f;
        Skewer::AnimationInfo slide;
        // The frame counts in the tests rest on this duration: 10 frames cut a slide short, 40
        // outlast it.
        slide.duration = {0.5f, 0.5f};
        skewer->animationInfos = {slide};
    }
    Cuttable* Piece(const Vector3& at) {
        Cuttable* c = MakeIngredient(engine::MeshShapes::Box({0.3f, 0.2f, 0.2f}));
        // A dynamic body would fall while the frames run, and the position checks would then
        // measure gravity instead of the slide.
        c->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        c->GetTransform()->SetPosition(at);
        return c;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
    Skewer* skewer = nullptr;
};

// Fill grows by each piece's length plus one gap between neighbours, and it counts from the call,
// before the slide has ended. Two pieces give 0.3 + 0.05 + 0.3 = 0.65 of 1.2, about 0.54.
TEST_F(SkewerTest, PiecesFillByTheirLengthsAndGapsAndSlideToTheirSlots) {
    Cuttable* first = Piece({1.0f, 0.0f, 0.0f});
    Cuttable* second = Piece({1.5f, 0.0f, 0.0f});
    int arrived = 0;
    skewer->AddIngredient(first, [&] { ++arrived; });
    EXPECT_NEAR(skewer->FillProgress().Value(), 0.25f, 0.01f);
    skewer->AddIngredient(second, [&] { ++arrived; });
    EXPECT_NEAR(skewer->FillProgress().Value(), 0.65f / 1.2f, 0.01f);
    // The piece is already a child of the skewer's parent transform here, with no frame stepped
    // yet.
    EXPECT_EQ(first->GetTransform()->GetParent(), skewer->ObjectParentTransform());
    Frames(40);
    EXPECT_EQ(arrived, 2);
    // A slot is given by the piece's centre: the first spans 0 to 0.3, so its centre is 0.15; the
    // second starts after the gap at 0.35 and is centred on 0.5.
    EXPECT_NEAR(first->GetTransform()->GetPosition().x, 0.15f, 0.01f);
    EXPECT_NEAR(second->GetTransform()->GetPosition().x, 0.3f + 0.05f + 0.15f, 0.01f);
    // Eight pieces would measure 8 * 0.3 + 7 * 0.05 = 2.75, well over 1.2, so this shows that
    // progress stops at 1.
    for (int i = 0; i < 6; ++i) skewer->AddIngredient(Piece({1.0f, 0.0f, 0.5f}), nullptr);
    EXPECT_FLOAT_EQ(skewer->FillProgress().Value(), 1.0f);
}

TEST_F(SkewerTest, APieceAddedTwiceOrNoneCallsBackAndChangesNothing) {
    Cuttable* piece = Piece({1.0f, 0.0f, 0.0f});
    skewer->AddIngredient(piece, nullptr);
    const float fill = skewer->FillProgress().Value();
    int called = 0;
    // Both callbacks must have run by the time the calls return, as no frame is stepped before the
    // count. A caller that waits for the callback is thus released even when nothing was added.
    skewer->AddIngredient(piece, [&] { ++called; });
    skewer->AddIngredient(nullptr, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(skewer->IngredientInfos().size(), 1u);
    EXPECT_FLOAT_EQ(skewer->FillProgress().Value(), fill);
    // This piece was never on the skewer, so removing it must leave the list as it is.
    skewer->RemoveIngredient(Piece({0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(skewer->IngredientInfos().size(), 1u);
}

// Removal takes a piece out of the fill and detaches it, but does not close the hole it leaves. If
// its slide is still running, the slide ends where it is and its callback is dropped.
TEST_F(SkewerTest, ARemovedPieceLeavesTheOthersAndASlideCutShortNeverCallsBack) {
    Cuttable* a = Piece({1.0f, 0.0f, 0.0f});
    Cuttable* b = Piece({1.0f, 0.0f, 0.0f});
    Cuttable* c = Piece({1.0f, 0.0f, 0.0f});
    for (Cuttable* p : {a, b, c}) skewer->AddIngredient(p, nullptr);
    Frames(40);
    const Vector3 aAt = a->GetTransform()->GetPosition(), cAt = c->GetTransform()->GetPosition();
    skewer->RemoveIngredient(b);
    // Only one gap is counted for the two pieces left, although the hole of the third is still
    // between them: the fill falls from 1.0 / 1.2 to 0.65 / 1.2.
    EXPECT_NEAR(skewer->FillProgress().Value(), (0.6f + 0.05f) / 1.2f, 0.01f);
    EXPECT_NE(b->GetTransform()->GetParent(), skewer->ObjectParentTransform());
    Frames(5);
    // The comparison is exact on purpose of the rule: the remaining pieces are not laid out again,
    // not even by a small correction.
    EXPECT_EQ(a->GetTransform()->GetPosition(), aAt);
    EXPECT_EQ(c->GetTransform()->GetPosition(), cAt);

    Cuttable* sliding = Piece({1.5f, 0.0f, 0.0f});
    bool called = false;
    skewer->AddIngredient(sliding, [&] { called = true; });
    Frames(10);
    const Vector3 stopped = sliding->GetTransform()->GetPosition();
    skewer->RemoveIngredient(sliding);
    // Long enough for the whole slide to have ended, so a slide that was still alive would have
    // moved the piece and set the flag.
    Frames(40);
    EXPECT_FALSE(called);
    EXPECT_EQ(sliding->GetTransform()->GetPosition(), stopped);
}

// The piece lies 2 above the axis, so a line along the skewer does not cross it and its length has
// to come from its bounds.
TEST_F(SkewerTest, APieceOffTheAxisIsMeasuredByItsBoundsAndASkewerWithoutLengthStaysEmpty) {
    Cuttable* off = Piece({1.0f, 2.0f, 0.0f});
    skewer->AddIngredient(off, nullptr);
    EXPECT_NEAR(skewer->FillProgress().Value(), 0.25f, 0.02f) << "the bounds' 0.3 along the axis";
    // With the tip on the start the axis has no length and no direction. The next add must yield a
    // fill of 0, even though a piece was already counted.
    skewer->tipTransform->SetPosition(skewer->startTransform->GetPosition());
    skewer->AddIngredient(Piece({1.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_FLOAT_EQ(skewer->FillProgress().Value(), 0.0f);
}

// Progress is taken over all pieces together: with two equal pieces, one filled and one bare give
// 0.5. An empty skewer reads as 1, so a check for complete coating passes when there is nothing to
// coat.
TEST_F(SkewerTest, PaintProgressSumsTheCountersAndAFillCompletesIt) {
    EXPECT_FLOAT_EQ(skewer->GetPaintProgress(), 1.0f) << "nothing to coat";
    Cuttable* a = Piece({1.0f, 0.0f, 0.0f});
    Cuttable* b = Piece({1.0f, 0.0f, 0.0f});
    skewer->AddIngredient(a, nullptr);
    skewer->AddIngredient(b, nullptr);
    Frames(40);
    skewer->SetIngredientsPaintable(Skewer::TextureType::Breading);
    EXPECT_FLOAT_EQ(skewer->GetPaintProgress(), 0.0f);
    skewer->IngredientInfos()[0].ingredientPaintWrapper->Fill();
    EXPECT_NEAR(skewer->GetPaintProgress(), 0.5f, 1e-4f);
    skewer->FillAllIngredients();
    EXPECT_FLOAT_EQ(skewer->GetPaintProgress(), 1.0f);
    // A second coat starts every piece afresh.
    skewer->SetIngredientsPaintable(Skewer::TextureType::Roasting);
    EXPECT_FLOAT_EQ(skewer->GetPaintProgress(), 0.0f);
    int pending = 0;
    // With a null first argument the callback still runs, exactly once and before the call
    // returns.
    skewer->UnloadCookedObjects(nullptr, [&] { ++pending; });
    EXPECT_EQ(pending, 1);
}

// Starting twice must not stack two rotations, which would carry the mount past the expected 90
// degrees. Stopping leaves the angle as it is instead of turning the mount back.
TEST_F(SkewerTest, TheStandSpinsOnceAtItsSpeedAndKeepsItsAngleWhenStopped) {
    engine::Engine::SetFrameTime(0.1);
    auto* stand = engine::GameObject::Create("Stand")->AddComponent<SkewerStand>();
    stand->skewerParent = engine::GameObject::Create("Mount", stand->GetTransform())->GetTransform();
    stand->InstallSkewer(skewer, nullptr);
    EXPECT_EQ(skewer->GetTransform()->GetParent(), stand->skewerParent.Get());
    stand->StartSkewerRotation();
    stand->StartSkewerRotation();
    Frames(10);  // it turns from the frame after the start, 0.1 s a frame
    const auto yaw = [&] { return engine::math::EulerAngles(stand->skewerParent->GetLocalRotation()).y; };
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    stand->StopSkewerRotation();
    Frames(5);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
}

// The ray runs along +z from the thrower. It meets the near face of a box of size 1, so a target
// centred on z = 10 puts the marker at 9.5. A target at 40 is out of reach, and one on layer 0 is
// ignored however near it is.
TEST_F(SkewerTest, TheThrowersRayMovesItsMarkerOnlyOnCuttableForwardWithinItsReach) {
    auto* go = engine::GameObject::Create("Thrower");
    auto* thrower = go->AddComponent<SkewerParticlesThrower>();
    thrower->raycastStartPoint = go->GetTransform();
    thrower->raycastHitPoint = engine::GameObject::Create("Marker")->GetTransform();
    const int layer = engine::LayerMask::NameToLayer("CuttableForward");
    struct Case {
        float z;
        int layer;
        bool moves;
    };
    for (const Case& c : {Case{10.0f, layer, true}, Case{40.0f, layer, false}, Case{10.0f, 0, false}}) {
        auto* target = engine::GameObject::Create("Target");
        target->GetTransform()->SetPosition({0.0f, 0.0f, c.z});
        target->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f));
        target->SetLayer(c.layer);
        // Put back for each case, so that a marker left over from an earlier hit cannot pass for a
        // new one.
        thrower->raycastHitPoint->SetPosition({5.0f, 5.0f, 5.0f});
        // Playing twice must leave the thrower in the same state as playing once; a single Stop()
        // below still hides the marker.
        thrower->Play();
        thrower->Play();
        EXPECT_TRUE(thrower->IsThrowing());
        const Vector3 at = thrower->raycastHitPoint->GetPosition();
        if (c.moves)
            EXPECT_NEAR(at.z, c.z - 0.5f, 0.01f);
        else
            EXPECT_EQ(at, Vector3(5.0f, 5.0f, 5.0f));
        thrower->Stop();
        EXPECT_FALSE(thrower->raycastHitPoint->GetGameObject()->ActiveSelf());
        // The target has to be gone before the next case, or the near box would still be hit when
        // the far one is tried.
        engine::DestroyImmediate(target);
        Frames(1);
    }
}

// The point count picks the curve. At t = 0.5 the quadratic gives y = 0.5 * 2 = 1, and the cubic
// gives 0.375 * 3 + 0.375 * 3 = 2.25. Two points are refused with an exception.
TEST(SkewerPathTest, ThreePointsAreQuadraticFourCubicAndOthersThrow) {
    const std::vector<Vector3> three{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_NEAR(SkewerLevelStage::GetPosition(three, 0.5f).y, 1.0f, 1e-5f);
    const std::vector<Vector3> four{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
    EXPECT_NEAR(SkewerLevelStage::GetPosition(four, 0.5f).y, 2.25f, 1e-5f);
    EXPECT_EQ(SkewerLevelStage::GetPosition(four, 1.4f), Vector3(3, 0, 0)) << "the curve clamps";
    EXPECT_THROW(SkewerLevelStage::GetPosition({{0, 0, 0}, {1, 0, 0}}, 0.5f), std::runtime_error);
    // The rotation walks the control polygon and ends on the last point's.
    const engine::Quaternion r0(1, 0, 0, 0);
    const engine::Quaternion r1 = engine::math::Euler({0, 90, 0});
    const engine::Quaternion r2 = engine::math::Euler({0, 180, 0});
    // The third argument of GetRotation is a distance, not a fraction. The segments are 1 and 2
    // long, so 1.0 is the middle point at 90 degrees, 2.0 is halfway along the second segment at
    // 135, and 9.0 lies past the end at 3.
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    const std::vector<engine::Quaternion> turns{r0, r1, r2};
    EXPECT_NEAR(engine::math::EulerAngles(SkewerLevelStage::GetRotation(line, turns, 1.0f)).y, 90.0f, 0.5f);
    EXPECT_NEAR(engine::math::EulerAngles(SkewerLevelStage::GetRotation(line, turns, 2.0f)).y, 135.0f, 0.5f);
    const engine::Quaternion end = SkewerLevelStage::GetRotation(line, turns, 9.0f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(end, r2)), 1.0f, 1e-5f);
}

// The cylinder's arc and height pins, and the aim point on the segment.
TEST_F(SkewerTest, TheThrowerKeepsToItsArcAndHeightAndAimsAtTheSkewer) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<SkewerBreadingLevelStage>();
    auto* throwerObject = engine::GameObject::Create("Thrower");
    stage->thrower = throwerObject->AddComponent<SkewerParticlesThrower>();
    stage->movementCenterTransform = engine::GameObject::Create("Foot")->GetTransform();
    stage->lookAtBottomTransform = engine::GameObject::Create("Bottom")->GetTransform();
    stage->lookAtTopTransform = engine::GameObject::Create("Top")->GetTransform();
    stage->lookAtTopTransform->SetPosition({0.0f, 1.0f, 0.0f});
    stage->movementRadius = 1.0f;
    stage->movementHeight = 1.0f;
    stage->horizontalSpeed = 100.0f;
    stage->verticalSpeed = 1.0f;
    // Fixes the angle convention the rest of the test relies on: the point on the -z side is at
    // 270 degrees, the middle of the arc from 181 to 359.
    EXPECT_NEAR(SkewerThrowerLevelStage::GetPositionAngle({0.0f, 0.0f, -1.0f}), 270.0f, 1e-3f);
    throwerObject->GetTransform()->SetPosition(stage->GetPositionAtCylinder(270.0f, 0.5f));
    Frames(1);
    struct Case {
        Vector3 drag;
        float angle;
        float height;
    };
    // A drag without a press presses first and moves nothing.
    stage->Drag({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(SkewerThrowerLevelStage::GetPositionAngle(throwerObject->GetTransform()->GetPosition()), 270.0f, 0.01f);
    // Both drags overshoot, so the thrower ends on the limits. It is not put back between the
    // cases: the second drag starts from 359 degrees at height 1 and has the whole arc and height
    // to cross.
    for (const Case& c : {Case{{1000.0f, 1000.0f, 0.0f}, 359.0f, 1.0f}, Case{{-1000.0f, -2000.0f, 0.0f}, 181.0f, 0.0f}}) {
        stage->PointerDown(Vector3(0.0f));
        stage->Drag(c.drag);
        const Vector3 at = throwerObject->GetTransform()->GetPosition();
        EXPECT_NEAR(SkewerThrowerLevelStage::GetPositionAngle(at), c.angle, 0.01f);
        EXPECT_NEAR(at.y, c.height, 1e-4f);
        // The skewer segment runs from height 0 to 1, so at either limit it has a point level with
        // the thrower and the direction has no vertical part.
        const Vector3 aim = stage->GetThrowerForwardDirection(at);
        EXPECT_NEAR(aim.y, 0.0f, 1e-4f) << "the aim point stays on the segment";
        stage->PointerUp(Vector3(0.0f));
    }
}

}  // namespace
}  // namespace kitchen::testing
