/*
 * Tests the shared container base through TestVessel, whose unload is set by the test. BuildVessel
 * assembles a floor, a parent for the pieces and a switched-off detect volume, and wakes the
 * container only after its fields are set. The expected numbers follow from that geometry and from
 * a step of 1/60 s. HandOverTest stacks two such vessels, where a hand-over is finished either by
 * the last piece leaving the cup or by the cup's unload reporting its end, whichever comes first.
 */
#include "core/tableware/tableware_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "tests/core/tableware/tableware_fixture.h"

namespace kitchen::testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

// Linear, so that a move at half its time is at half its distance and expected positions can be
// worked out by hand.
const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

TranslateSettings Over(float seconds) {
    TranslateSettings s;
    s.duration = seconds;
    s.curve = kLinear;
    return s;
}

class TablewareContainerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = GameObject::Create("Level")->AddComponent<LevelDouble>();
        // The level has to be awake before a vessel is built, because the container looks it up as
        // it wakes.
        engine::Engine::Step();
    }

    engine::Transform* Marker(const Vector3& position, const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
        engine::Transform* t = GameObject::Create("Marker")->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        return t;
    }

    LevelDouble* level = nullptr;
};

TEST_F(TablewareContainerTest, WakesLoadingWithItsCollidersInactiveOnesIncluded) {
    VesselParts parts;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, &parts);
    EXPECT_EQ(vessel->GetState(), TablewareContainerState::Loading);
    // The colliders come in child order, Floor before Detect, and the Pieces object between them
    // has none. Index 1 is therefore the detect volume.
    ASSERT_EQ(vessel->ContainerColliders().size(), 2u) << "the floor and the switched-off detect volume";
    EXPECT_EQ(vessel->ContainerColliders()[1].Get(), parts.detect->GetComponent<engine::Collider>());
    vessel->Consume();
    EXPECT_EQ(level->optimizerDestroys, 1) << "the level was found when the vessel woke";
    EXPECT_FALSE(parts.pieces->GetGameObject()->ActiveSelf()) << "the eaten pieces are hidden";
}

TEST_F(TablewareContainerTest, ACloneOfALiveContainerStartsEmpty) {
    VesselParts parts;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, &parts);
    // Held ends up under Pieces, so it is copied with the hierarchy, but the list that names it
    // must not be.
    vessel->PutCookedObjectsInside({DropPiece("Held", {0, 1, 0})});
    vessel->SetTray(GameObject::Create("Tray")->AddComponent<Tray>());
    // Free differs from the waking state, so Loading on the copy shows a fresh start and not a
    // copied value.
    vessel->SetState(TablewareContainerState::Free);
    auto* copy = engine::Instantiate(vessel->GetGameObject())->GetComponent<TestVessel>();
    EXPECT_TRUE(copy->CookedObjects().empty());
    EXPECT_EQ(copy->Tray(), nullptr);
    EXPECT_EQ(copy->GetState(), TablewareContainerState::Loading);
    // Its own colliders, gathered when it woke (the copied piece is among them).
    ASSERT_FALSE(copy->ContainerColliders().empty());
    engine::Transform* floor = copy->GetTransform()->Find("Floor");
    EXPECT_EQ(copy->ContainerColliders()[0].Get(), floor->GetGameObject()->GetComponent<engine::Collider>());
    EXPECT_EQ(copy->ObjectParentTransform()->GetGameObject()->GetName(), "Pieces");
    EXPECT_NE(copy->ObjectParentTransform(), parts.pieces);
}

TEST_F(TablewareContainerTest, StatesShowTheirObjectsAndRaiseTheirEvent) {
    GameObject* lid = GameObject::Create("Lid");
    GameObject* steam = GameObject::Create("Steam");
    GameObject* shared = GameObject::Create("Shared");
    int loadingRaised = 0;
    // The infos are set while the vessel is still inactive, so they are in place when it wakes.
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, nullptr, [&](TestVessel& v) {
        TablewareContainerStateInfo loading;
        loading.state = TablewareContainerState::Loading;
        loading.activateObjects = {lid, shared};
        TablewareContainerStateInfo free;
        free.state = TablewareContainerState::Free;
        free.activateObjects = {steam, shared};
        v.tablewareContainerStateInfo = {loading, free};
    });
    // Added after the vessel has woken, so the count covers only the explicit SetState calls. The
    // vessel is already in Loading, which means that setting the current state again still raises
    // its event.
    vessel->tablewareContainerStateInfo[0].onActiveEvent.AddListener([&] { ++loadingRaised; });
    vessel->SetState(TablewareContainerState::Loading);
    EXPECT_EQ(loadingRaised, 1);
    EXPECT_TRUE(lid->ActiveSelf());
    EXPECT_TRUE(shared->ActiveSelf());
    EXPECT_FALSE(steam->ActiveSelf());

    // Both states list the shared object, so hiding what the old state showed must not undo what
    // the new one shows.
    vessel->SetState(TablewareContainerState::Free);
    EXPECT_FALSE(lid->ActiveSelf());
    EXPECT_TRUE(steam->ActiveSelf());
    EXPECT_TRUE(shared->ActiveSelf()) << "listed under the new state too";

    vessel->SetState(TablewareContainerState::Decoration);
    EXPECT_EQ(vessel->GetState(), TablewareContainerState::Decoration);
    EXPECT_FALSE(lid->ActiveSelf() || steam->ActiveSelf() || shared->ActiveSelf()) << "no info: all hidden";
    EXPECT_EQ(loadingRaised, 1);
}

TEST_F(TablewareContainerTest, AnchorsPlaceAndTurnTheContainer) {
    engine::Transform* spout = nullptr;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, nullptr, [&](TestVessel& v) {
        spout = GameObject::Create("Spout", v.GetTransform())->GetTransform();
        spout->SetLocalPosition({1, 1, 0});
        v.unloadTransform = spout;
    });
    engine::Transform* self = vessel->GetTransform();
    // No engine step follows, so the started move does not overwrite the positions set by hand
    // below.
    vessel->TranslateTo(Marker({0, 0, 0}), TransformType::Unload, Over(1.0f), {});  // takes the Unload anchor
    vessel->SetPosition({5, 5, 5});
    // SetPosition places the current anchor, not the root. The spout sits at local (1, 1, 0), so
    // putting it at (5, 5, 5) leaves the container at (4, 4, 5).
    EXPECT_TRUE(Near(spout->GetPosition(), {5, 5, 5}));
    EXPECT_TRUE(Near(self->GetPosition(), {4, 4, 5}));
    vessel->SetRotation(math::Euler(0, 0, 90));
    EXPECT_NEAR(math::Angle(spout->GetRotation(), math::Euler(0, 0, 90)), 0.0f, 0.05f);
    EXPECT_TRUE(Near(self->GetPosition(), {4, 4, 5})) << "it turns about its own pivot";
    // The 90 degree turn about z swings the offset (1, 1, 0) to (-1, 1, 0), which leaves the spout
    // at (3, 5, 5).
    EXPECT_FALSE(Near(spout->GetPosition(), {5, 5, 5})) << "which moves an anchor off the pivot";
}

TEST_F(TablewareContainerTest, MovesTakeExactlyTheirDurationAndEndOnTheDefaultAnchor) {
    engine::Transform* spout = nullptr;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, nullptr, [&](TestVessel& v) {
        spout = GameObject::Create("Spout", v.GetTransform())->GetTransform();
        spout->SetLocalPosition({0, 1, 0});
        v.unloadTransform = spout;
    });
    int calls = 0;
    // The spout starts at (0, 1, 0), on the vessel's own y axis, so the turn about y does not
    // shift it and it travels straight along x.
    vessel->TranslateTo(Marker({10, 1, 0}, math::Euler(0, 90, 0)), TransformType::Unload, Over(1.0f),
                        [&] { ++calls; });
    engine::Engine::Step(29);  // the first step ran inside the call
    // 30 of 60 steps: halfway from x = 0 to x = 10.
    EXPECT_TRUE(Near(spout->GetPosition(), {5, 1, 0}, 0.01f));
    engine::Engine::Step(31);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Near(spout->GetPosition(), {10, 1, 0}));
    // Position() reads the current anchor. The spout is at (10, 1, 0) and the root at (10, 0, 0),
    // so a match with the root shows that the Unload anchor was dropped at the end.
    EXPECT_TRUE(Near(vessel->Position(), vessel->GetTransform()->GetPosition()))
        << "back on the Default anchor";

    struct Case {
        std::string name;
        float duration;
    };
    // A move runs its first step inside the call, and one step of 1/60 s already covers each of
    // these durations.
    for (const Case& c : {Case{"zero", 0.0f}, Case{"negative", -1.0f}, Case{"one frame", 1.0f / 60}}) {
        int now = 0;
        vessel->TranslateTo(Vector3(3, 0, 3), TransformType::Current, Over(c.duration), [&] { ++now; });
        EXPECT_EQ(now, 1) << c.name << ": lands inside the call";
        EXPECT_TRUE(Near(vessel->GetTransform()->GetPosition(), {3, 0, 3})) << c.name;
        // Back to the origin, so that the next case has to move the vessel again to pass.
        vessel->GetTransform()->SetPosition({0, 0, 0});
    }
}

TEST_F(TablewareContainerTest, ALaterMoveCancelsTheEarlierWhichNeverCallsBack) {
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0});
    int first = 0, second = 0;
    vessel->TranslateTo(Vector3(10, 0, 0), TransformType::Current, Over(1.0f), [&] { ++first; });
    engine::Engine::Step(10);
    // Starts about 1.8 along x, where the first move had got to: 11 steps out of 60 towards 10.
    vessel->TranslateTo(Vector3(0, 0, 10), TransformType::Current, Over(0.5f), [&] { ++second; });
    // Two seconds outlast both moves, so a first move still running would have called back by now.
    engine::Engine::RunFor(2.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Near(vessel->GetTransform()->GetPosition(), {0, 0, 10}));
}

TEST_F(TablewareContainerTest, PathMovesUseTheFirstThreeTransformsAndTheLastRotation) {
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0});
    const Vector3 a(0, 0, 10), b(10, 0, 10), c(10, 0, 0);
    struct Case {
        std::string name;
        std::vector<Vector3> points;
        Vector3 end;
    };
    const std::vector<Case> cases = {
        {"one transform goes straight", {a}, a},
        {"three make a cubic curve", {a, b, c}, c},
        {"a fourth only gives the rotation", {a, b, c, {50, 0, 50}}, c},
    };
    for (const Case& k : cases) {
        // The vessel is reused, so each case starts again from the origin with no turn.
        vessel->GetTransform()->SetPositionAndRotation({0, 0, 0}, Quaternion(1, 0, 0, 0));
        std::vector<engine::Transform*> path;
        // Each marker is turned 20 degrees further than the one before, so the final rotation
        // shows which marker supplied it: 20 for one, 60 for three, 80 for four. The fourth
        // marker's position (50, 0, 50) must not become the end point.
        for (const Vector3& p : k.points)
            path.push_back(Marker(p, math::Euler(0, 20.0f * (path.size() + 1), 0)));
        int calls = 0;
        vessel->TranslateTo(path, TransformType::Current, Over(0.5f), [&] { ++calls; });
        engine::Engine::RunFor(0.6);
        EXPECT_EQ(calls, 1) << k.name;
        EXPECT_TRUE(Near(vessel->GetTransform()->GetPosition(), k.end)) << k.name;
        EXPECT_NEAR(math::Angle(vessel->GetTransform()->GetRotation(), path.back()->GetRotation()), 0.0f,
                    0.05f)
            << k.name;
    }
    int calls = 0;
    // The vector type is spelled out because a bare {} could also initialise the Transform* taken
    // by another overload.
    vessel->TranslateTo(std::vector<engine::Transform*>{}, TransformType::Current, Over(0.5f),
                        [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "an empty path completes at once";
}

TEST_F(TablewareContainerTest, TriggerCapturesWhatLiesInsideForTwoPhysicsSteps) {
    VesselParts parts;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, &parts);
    // The floor's top is at 0.1, so a 0.3 cube rests with its centre at 0.25, inside the detect
    // volume that spans 0.1 to 1.1.
    engine::Rigidbody* a = DropPiece("A", {-0.5f, 1.0f, 0});
    engine::Rigidbody* b = DropPiece("B", {0.5f, 1.0f, 0});
    // This body and the bare collider below both hang inside the volume and do not fall, so it is
    // not their position that keeps them out.
    engine::Rigidbody* still = DropPiece("Still", {0, 0.6f, 0.5f}, true);
    GameObject* loose = GameObject::Create("NoBody");
    loose->GetTransform()->SetPosition({0, 0.6f, -0.5f});
    loose->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    engine::Engine::RunFor(1.0);  // the pieces settle on the floor

    int calls = 0;
    vessel->PutCookedObjectsInsideTrigger([&] { ++calls; });
    EXPECT_TRUE(parts.detect->GetGameObject()->ActiveSelf());
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(parts.detect->GetGameObject()->ActiveSelf()) << "the window closed";
    ASSERT_EQ(vessel->CookedObjects().size(), 2u) << "neither a kinematic body nor a bare collider";
    EXPECT_EQ(vessel->CookedObjects()[0].Get(), a);
    EXPECT_EQ(vessel->CookedObjects()[1].Get(), b);
    EXPECT_EQ(a->GetTransform()->GetParent(), parts.pieces);
    EXPECT_NE(still->GetTransform()->GetParent(), parts.pieces);

    // A piece falling in later is not taken.
    DropPiece("Late", {0, 1.5f, 0});
    // The late piece drops into the same space, but the detect object is inactive by now.
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(vessel->CookedObjects().size(), 2u);

    // Given lies far outside the volume: bodies passed directly need no trigger. Two held plus
    // Given make three, as A is already listed.
    vessel->PutCookedObjectsInside({a, DropPiece("Given", {5, 5, 5})});
    EXPECT_EQ(vessel->CookedObjects().size(), 3u) << "a body already held is not listed twice";
    vessel->RemoveCookedObjects();
    EXPECT_TRUE(vessel->CookedObjects().empty());
    EXPECT_EQ(a->GetTransform()->GetParent(), parts.pieces) << "the pieces keep their parent";
}

// A cup above a plate: the cup's pieces, captured by its trigger, drop out
// through its floor when it unloads and fall on the plate.
class HandOverTest : public TablewareContainerTest {
protected:
    void SetUp() override {
        TablewareContainerTest::SetUp();
        // The cup stands 3 above the plate and in line with it, so what falls through its floor
        // lands on the plate.
        cup = BuildVessel<TestVessel>("Cup", {0, 3, 0}, &cupParts);
        plate = BuildVessel<TestVessel>("Plate", {0, 0, 0}, &plateParts);
    }

    // Pieces start at x = -0.6, 0 and 0.6. The floor reaches from -1 to 1, so at most three fit; a
    // fourth would start at 1.2 and miss it.
    void FillCup(int count) {
        for (int i = 0; i < count; ++i)
            pieces.push_back(DropPiece("Piece" + std::to_string(i), {-0.6f + 0.6f * i, 4, 0}));
        engine::Engine::RunFor(1.0);
        cup->PutCookedObjectsInsideTrigger({});
        engine::Engine::RunFor(0.1);
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(cup->CookedObjects().size(), static_cast<size_t>(count));
    }

    // The cup opens its floor; it reports the end of its unload after the
    // given time (never when negative).
    void UnloadAfter(float seconds) {
        // This only stores the behaviour, which runs when a hand-over makes the cup unload, so it
        // must be set before that. The floor opens first in each case, even when no report
        // follows.
        cup->unload = [this, seconds](std::function<void()> done) {
            cupParts.floor->SetEnabled(false);
            if (seconds < 0) return;
            if (seconds == 0) {
                done();
                return;
            }
            // done is captured by copy because the timer calls it after this function has
            // returned.
            engine::Rx::Timer(seconds).Subscribe([done] { done(); }).AddTo(cup);
        };
    }

    TestVessel* cup = nullptr;
    TestVessel* plate = nullptr;
    VesselParts cupParts, plateParts;
    std::vector<engine::Rigidbody*> pieces;
};

TEST_F(HandOverTest, CallsBackOnceAtTheLastExitWhenTheUnloadEndsLater) {
    FillCup(3);
    // The report comes 3 s in, long after the pieces have dropped out, so the call seen at 1.5 s
    // can only come from the exits.
    UnloadAfter(3.0f);
    int calls = 0;
    plate->PutObjectsFromTablewareContainer(cup, [&] { ++calls; });
    EXPECT_EQ(cup->GetState(), TablewareContainerState::Unloading);
    EXPECT_EQ(plate->GetState(), TablewareContainerState::Loading);
    EXPECT_EQ(calls, 0);

    engine::Engine::RunFor(1.5);
    EXPECT_EQ(calls, 1) << "the last piece has left the cup";
    EXPECT_TRUE(cup->CookedObjects().empty());
    ASSERT_EQ(plate->CookedObjects().size(), 3u);
    for (engine::Rigidbody* piece : pieces) {
        EXPECT_TRUE(plate->Holds(piece));
        EXPECT_EQ(piece->GetTransform()->GetParent(), plateParts.pieces)
            << "captured before it left: not the level's";
        EXPECT_TRUE(
            engine::Physics::GetIgnoreCollision(cupParts.floor, piece->GetComponent<engine::Collider>()));
        // 0.1 for the top of the floor plus 0.15 for half a piece.
        EXPECT_NEAR(piece->GetTransform()->GetPosition().y, 0.25f, 0.05f) << "lying on the plate";
    }
    // 1.5 s and 2.0 s together pass the report at 3 s.
    engine::Engine::RunFor(2.0);
    EXPECT_EQ(calls, 1) << "the end of the unload does not call again";
}

TEST_F(HandOverTest, CallsBackOnceAtTheEndOfTheUnloadWhenItComesFirst) {
    FillCup(2);
    // Zero makes the cup report inside the hand-over call, while the pieces are still in it.
    UnloadAfter(0.0f);
    int calls = 0;
    plate->PutObjectsFromTablewareContainer(cup, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(calls, 1) << "the exits do not call again";
    EXPECT_EQ(plate->CookedObjects().size(), 2u) << "the plate still catches them";
}

TEST_F(HandOverTest, AnEmptyCupCompletesWhenItsUnloadEnds) {
    // Nothing can leave an empty cup, so the report alone can finish the hand-over. The checks at
    // 0.4 s and 0.6 s lie on either side of it.
    UnloadAfter(0.5f);
    int calls = 0;
    plate->PutObjectsFromTablewareContainer(cup, [&] { ++calls; });
    engine::Engine::RunFor(0.4);
    EXPECT_EQ(calls, 0);
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(HandOverTest, UncapturedPiecesEndInTheLevel) {
    FillCup(2);
    // Without a detect relay the plate has no way to catch the pieces, so those leaving the cup go
    // to the level instead.
    plate->detectObjectsTriggerHandler = nullptr;
    UnloadAfter(-1.0f);  // never reports: only the exits finish the hand-over
    int calls = 0;
    plate->PutObjectsFromTablewareContainer(cup, [&] { ++calls; });
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(plate->CookedObjects().empty());
    for (engine::Rigidbody* piece : pieces)
        EXPECT_EQ(piece->GetTransform()->GetParent(), level->GetTransform());
}

TEST_F(TablewareContainerTest, IgnoresCollisionsWithTheLiveIngredientsItDoesNotHold) {
    VesselParts parts;
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0}, &parts);
    // Cuttable is what makes a body count as a live ingredient. Both bodies share one starting
    // point, which does not matter because the engine is not stepped here.
    auto makeIngredient = [](const std::string& name) {
        engine::Rigidbody* body = DropPiece(name, {0, 5, 0});
        body->GetGameObject()->AddComponent<Cuttable>();
        return body;
    };
    engine::Rigidbody* held = makeIngredient("Held");
    engine::Rigidbody* other = makeIngredient("Other");
    vessel->PutCookedObjectsInside({held});
    vessel->IgnoreCollisionForAllCookedObjects(true);
    auto* otherCollider = other->GetComponent<engine::Collider>();
    auto* heldCollider = held->GetComponent<engine::Collider>();
    // The held piece has to keep colliding, or it would drop through the vessel that carries it.
    // The loop covers the switched-off detect volume too.
    for (const auto& own : vessel->ContainerColliders()) {
        EXPECT_TRUE(engine::Physics::GetIgnoreCollision(own.Get(), otherCollider));
        EXPECT_FALSE(engine::Physics::GetIgnoreCollision(own.Get(), heldCollider));
    }
    vessel->IgnoreCollisionForAllCookedObjects(false);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(parts.floor, otherCollider));
}

TEST_F(TablewareContainerTest, TrayRidesWithTheContainerUntilDetached) {
    // The table gives the vessel a parent, so the detach check can tell that parent from the scene
    // root, where the tray began.
    GameObject* table = GameObject::Create("Table");
    TestVessel* vessel = BuildVessel<TestVessel>("Vessel", {0, 0, 0});
    vessel->SetParent(table->GetTransform());
    EXPECT_EQ(vessel->GetTransform()->GetParent(), table->GetTransform());
    vessel->AttachTray();  // no tray: nothing
    auto* tray = GameObject::Create("Tray")->AddComponent<Tray>();
    tray->GetTransform()->SetPosition({0, -0.1f, 0});
    vessel->SetTray(tray);
    vessel->AttachTray();
    vessel->TranslateTo(Vector3(2, 0, 0), TransformType::Current, Over(0.0f), {});
    // The tray keeps its offset of (0, -0.1, 0) from the vessel. A zero duration lands inside the
    // call, so no step is needed.
    EXPECT_TRUE(Near(tray->GetTransform()->GetPosition(), {2, -0.1f, 0}));
    vessel->DetachTray();
    EXPECT_EQ(tray->GetTransform()->GetParent(), table->GetTransform());
    // Once detached, the tray stays at x = 2 while the vessel goes on to 4.
    vessel->TranslateTo(Vector3(4, 0, 0), TransformType::Current, Over(0.0f), {});
    EXPECT_TRUE(Near(tray->GetTransform()->GetPosition(), {2, -0.1f, 0}));
}

}  // namespace
}  // namespace kitchen::testing
