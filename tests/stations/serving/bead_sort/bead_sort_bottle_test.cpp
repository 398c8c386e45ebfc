/*
 * Checks the bead-sorting bottle by itself, without its stage: drawing beads in, letting them go,
 * changing colour and moving. SetUp wires a small bottle by hand and clones it two units above the
 * origin, and the tests then place beads under it and call its methods directly. The calls follow
 * one order: Initialize and SetActiveObjectsID in SetUp, then StartInteract, PointerDown, some
 * frames for the physics to act, and PointerUp. What the bottle did is read back from the beads'
 * InUse flag and parent and from HeldObjects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/serving/bead_sort/bead_sort_bottle.h"
#include "tests/stations/serving/bead_sort/bead_sort_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

// Ids, not colour values: the bottle takes beads whose id equals its active one.
constexpr int kRed = 11;
constexpr int kBlue = 12;

class BeadSortBottleTest : public testing::BeadSortTest {
protected:
    void SetUp() override {
        BeadSortTest::SetUp();
        engine::Assets::RegisterTemplate("test/bottle", [](engine::GameObject& root) {
            root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            // The mover keeps the bottle at its parent's height, inside the area.
            auto* mover = root.AddComponent<Mover>();
            mover->restrictiveArea.areaWidth = 10.0f;
            mover->restrictiveArea.areaDepth = 10.0f;
            // This is the template's own component. The fixture's bottle member is the clone made
            // further down.
            auto* bottle = root.AddComponent<BeadSortBottle>();
            engine::GameObject* nozzle = engine::GameObject::Create("Nozzle", root.GetTransform());
            nozzle->GetTransform()->SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
            bottle->objectsParent = nozzle->GetTransform();
            engine::GameObject* suction = engine::GameObject::Create("Suction", root.GetTransform());
            // With the bottle's root at a height of 2 the trigger's centre is at 0.5, and its box,
            // 1.5 high, reaches from -0.25 to 1.25.
            suction->GetTransform()->SetLocalPosition(Vector3(0.0f, -1.5f, 0.0f));
            auto* box = suction->AddComponent<engine::BoxCollider>();
            box->SetSize(Vector3(1.0f, 1.5f, 1.0f));
            box->SetIsTrigger(true);
            bottle->triggerHandler = suction->AddComponent<TriggerHandler>();
            engine::GameObject* outside = engine::GameObject::Create("Outside", root.GetTransform());
            outside->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
            outside->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f));
            bottle->outsideCollider = outside;
            // Five units per second; the waits in the move test are worked out from this speed.
            bottle->transformSettings.velocity = 5.0f;
        });
        board = engine::GameObject::Create("Board")->GetTransform();
        home = engine::GameObject::Create("BottleRoot")->GetTransform();
        home->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
        bottle = engine::Instantiate(engine::Assets::Load<engine::GameObject>("test/bottle"), home)->GetComponent<BeadSortBottle>();
        bottle->Initialize(board);
        red = Colour(1.0f, 0.0f, 0.0f);
        // The bottle is handed the address of red, which is a fixture member and so outlives
        // SetUp.
        bottle->SetActiveObjectsID(kRed, &red);
    }

    // Under the nozzle, inside the suction.
    static Vector3 Below(float x) { return Vector3(x, 0.8f, 0.0f); }

    // Beads that the bottle lets go end up under this transform.
    engine::Transform* board = nullptr;
    // Parent of the bottle, so the bottle's local positions are measured from here.
    engine::Transform* home = nullptr;
    BeadSortBottle* bottle = nullptr;
    MaterialProperties red;
};

TEST_F(BeadSortBottleTest, APressBeforeTheWorkingPoseDoesNothing) {
    BeadSortObject* bead = Bead(kRed, Below(0.0f));
    // StartInteract has not been called, so the press must change nothing even though a matching
    // bead lies within reach.
    bottle->PointerDown(Vector3(0.0f));
    Frames(3);
    EXPECT_EQ(bottle->CurrentActivatableState().Value(), ActivatableState::None);
    EXPECT_FALSE(bottle->triggerHandler->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bottle->outsideCollider->ActiveSelf());
    EXPECT_FALSE(bead->InUse().Value());
}

TEST_F(BeadSortBottleTest, HeldBeadsArePulledToTheNozzleAtTheSameRateWhateverTheirMass) {
    // Mirrored places at -0.3 and 0.3 put both beads at the same distance from the nozzle, so
    // their speeds can be compared directly.
    BeadSortObject* light = Bead(kRed, Below(-0.3f));
    BeadSortObject* heavy = Bead(kRed, Below(0.3f));
    // A hundred times the template's mass of 0.05, so a pull applied as the same plain force to
    // both would leave this bead far slower.
    heavy->GetComponent<engine::Rigidbody>()->SetMass(5.0f);
    bottle->StartInteract();
    EXPECT_TRUE(bottle->outsideCollider->ActiveSelf());
    bottle->PointerDown(Vector3(0.0f));
    // Ten frames are about 0.167 s, or 8.3 physics steps. By then a bead has covered about 0.3 of
    // the 0.76 units to the nozzle, so it is still speeding up when its velocity is read.
    Frames(10);
    ASSERT_EQ(bottle->HeldObjects().size(), 2u);
    for (BeadSortObject* bead : {light, heavy}) {
        EXPECT_TRUE(bead->InUse().Value());
        EXPECT_EQ(bead->GetTransform()->GetParent(), bottle->objectsParent.Get()) << "held at the nozzle";
    }
    const Vector3 vl = light->GetComponent<engine::Rigidbody>()->GetVelocity();
    const Vector3 vh = heavy->GetComponent<engine::Rigidbody>()->GetVelocity();
    EXPECT_GT(vl.y, 0.5f) << "pulled up towards the nozzle";
    EXPECT_NEAR(engine::math::Magnitude(vl), engine::math::Magnitude(vh), 0.01f * engine::math::Magnitude(vl));
    // Eight or nine steps of 0.02 s at 20 units per second squared.
    EXPECT_NEAR(engine::math::Magnitude(vl), 20.0f * 0.02f * 8.5f, 20.0f * 0.02f * 1.5f);

    bottle->PointerUp(Vector3(0.0f));
    EXPECT_EQ(bottle->CurrentActivatableState().Value(), ActivatableState::Inactive);
    EXPECT_TRUE(bottle->HeldObjects().empty());
    for (BeadSortObject* bead : {light, heavy}) {
        EXPECT_FALSE(bead->InUse().Value());
        EXPECT_EQ(bead->GetTransform()->GetParent(), board) << "let go onto the board";
    }
    EXPECT_FALSE(bottle->triggerHandler->GetGameObject()->ActiveSelf());
}

TEST_F(BeadSortBottleTest, TheSuctionTakesOnlyLooseUsableBeadsOfTheBottlesColour) {
    struct Case {
        const char* name;
        int id;
        bool counted;
        bool usable;
        bool held;
    };
    const Case cases[] = {
        {"loose, its colour", kRed, false, true, true},
        {"counted by its container", kRed, true, true, false},
        {"another colour", kBlue, false, true, false},
        {"flying back", kRed, false, false, false},
    };
    // Called once for the whole table; each case then makes its own press and release.
    bottle->StartInteract();
    for (const Case& c : cases) {
        BeadSortObject* bead = Bead(c.id, Below(0.0f));
        bead->SetInsideCurrentContainer(c.counted);
        bead->SetCanBeUsed(c.usable);
        bottle->PointerDown(Vector3(0.0f));
        Frames(3);
        EXPECT_EQ(bead->InUse().Value(), c.held) << c.name;
        EXPECT_EQ(bottle->HeldObjects().size(), c.held ? 1u : 0u) << c.name;
        // Letting go, destroying the bead and stepping a frame leaves the suction empty, so no
        // case sees the bead of the one before.
        bottle->PointerUp(Vector3(0.0f));
        engine::DestroyImmediate(bead->GetGameObject());
        Frames(1);
    }
}

TEST_F(BeadSortBottleTest, ANewColourKeepsTheBeadsHeldAndTakesOnlyItsOwnFromThen) {
    std::vector<int> raised;
    // Added after SetUp has chosen red, so the list holds only the change to blue.
    bottle->ActiveObjectEvent().AddListener([&raised](int id, engine::Color) { raised.push_back(id); });
    BeadSortObject* first = Bead(kRed, Below(-0.3f));
    bottle->StartInteract();
    bottle->PointerDown(Vector3(0.0f));
    Frames(3);
    const MaterialProperties blue = Colour(0.0f, 0.0f, 1.0f);
    // The pointer stays down through the change, so the beads made below meet a suction that is
    // already running.
    bottle->SetActiveObjectsID(kBlue, &blue);
    EXPECT_EQ(raised, std::vector<int>{kBlue});
    BeadSortObject* redLater = Bead(kRed, Below(0.3f));
    BeadSortObject* blueLater = Bead(kBlue, Below(0.0f));
    Frames(3);
    EXPECT_TRUE(first->InUse().Value()) << "still held";
    EXPECT_FALSE(redLater->InUse().Value());
    EXPECT_TRUE(blueLater->InUse().Value());
}

TEST_F(BeadSortBottleTest, TheBottleMovesToAPoseAtItsSpeedAndWithoutOneAtOnce) {
    engine::Transform* pose = engine::GameObject::Create("Pose", home)->GetTransform();
    pose->SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
    pose->SetLocalRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    bool arrived = false;
    bottle->MoveTo(pose, [&arrived] { arrived = true; });
    // The pose is 5 units away. After 30 frames the bottle is halfway, and the 33 frames of the
    // next wait bring the total to 1.05 s, just past the full second.
    Seconds(0.5f);
    EXPECT_FALSE(arrived) << "five units at five per second";
    Seconds(0.55f);
    EXPECT_TRUE(arrived);
    EXPECT_LT(engine::math::Distance(bottle->GetTransform()->GetPosition(), pose->GetPosition()), 1e-4f);

    // Zero and negative speeds are treated alike. No frame is stepped in this loop, so the
    // callback must have run before MoveTo returns.
    for (float velocity : {0.0f, -2.0f}) {
        bottle->transformSettings.velocity = velocity;
        arrived = false;
        // This overload takes a position local to the parent, which is why the check reads
        // GetLocalPosition.
        bottle->MoveTo(Vector3(3.0f, 0.0f, 0.0f), [&arrived] { arrived = true; });
        EXPECT_TRUE(arrived) << "no speed lands at once: " << velocity;
        EXPECT_LT(engine::math::Distance(bottle->GetTransform()->GetLocalPosition(), Vector3(3.0f, 0.0f, 0.0f)), 1e-4f);
        // Back to the start, or the second speed would begin at its target and prove nothing.
        bottle->GetTransform()->SetLocalPosition(Vector3(0.0f));
    }
}

}  // namespace
}  // namespace kitchen
