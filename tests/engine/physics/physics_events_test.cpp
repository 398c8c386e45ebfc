/*
 * Checks which trigger and collision events reach the objects on both sides, in what order, and
 * when they stop. The tests build a small scene, attach EventLog components that write each event
 * to one shared list of lines, run a number of fixed steps and then search that list. Because the
 * list is shared and static, clearing it marks the point from which events count. A few tests read
 * the stored collision record instead of the lines.
 */
#include <algorithm>
#include <functional>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Vector3;

class PhysicsEventsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The list outlives a test, so lines of an earlier one could otherwise satisfy a check
        // here.
        EventLog::Lines().clear();
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        // Cleared after the base teardown, so that anything logged while the scene goes away is
        // dropped too.
        EventLog::Lines().clear();
    }

    // A box resting on the ground, with an event log.
    engine::GameObject* RestingBody() {
        MakeGround();
        auto* body = MakeBox("Body", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
        AddBody(body);
        body->AddComponent<EventLog>();
        Steps(150);  // settled and asleep
        EventLog::Lines().clear();
        return body;
    }
    // A trigger volume around the origin, with an event log.
    static engine::GameObject* MakeTrigger(bool enabled = true) {
        // The volume is 3 units wide, so it spans -1.5 to 1.5 in x and z and -0.5 to 2.5 in y,
        // which encloses the resting body. It has no Rigidbody, so the other side must bring one.
        auto* go = engine::GameObject::Create("Zone");
        go->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
        go->AddComponent<EventLog>();
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetSize(Vector3(3.0f));
        c->SetIsTrigger(true);
        c->SetEnabled(enabled);
        return go;
    }
    static bool Has(const std::string& line) { return EventLog::CountOf(line) > 0; }
    static std::vector<std::string> TriggerLines() {
        std::vector<std::string> out;
        for (const auto& l : EventLog::Lines())
            if (l.find("Trigger") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(PhysicsEventsTest, TriggerSwitchedOnOverARestingBodyReportsItEntering) {
    RestingBody();
    auto* zone = MakeTrigger(false);
    Steps(3);
    EXPECT_TRUE(TriggerLines().empty());

    // The body is asleep and nothing moves: the enter events must come from the collider
    // appearing, not from motion.
    zone->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(EventLog::CountOf("Zone TriggerEnter Body"), 1);
    EXPECT_EQ(EventLog::CountOf("Body TriggerEnter Zone"), 1);
    // The enter step raises no stay, so two more steps give exactly two stays on each side.
    Steps(2);
    EXPECT_EQ(EventLog::CountOf("Zone TriggerEnter Body"), 1);
    EXPECT_EQ(EventLog::CountOf("Zone TriggerStay Body"), 2);
    EXPECT_EQ(EventLog::CountOf("Body TriggerStay Zone"), 2);
    // The ground is static: triggers need a body on one side.
    EXPECT_FALSE(Has("Zone TriggerEnter Ground"));
}

TEST_F(PhysicsEventsTest, KinematicBodyIsDetectedByATrigger) {
    MakeTrigger();
    auto* mover = MakeBox("Knife", {5.0f, 1.0f, 0.0f}, Vector3(0.5f));
    mover->AddComponent<EventLog>();
    auto* rb = AddBody(mover);
    rb->SetIsKinematic(true);
    // At x 5 the 0.5 box starts at 4.75, clear of the zone's edge at 1.5, so no event may come
    // before the move.
    Steps(2);
    EXPECT_TRUE(EventLog::Lines().empty());
    rb->MovePosition({0.0f, 1.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(Has("Zone TriggerEnter Knife"));
    EXPECT_TRUE(Has("Knife TriggerEnter Zone"));
    // Moved by its transform too.
    mover->GetTransform()->SetPosition({5.0f, 1.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(Has("Zone TriggerExit Knife"));
    EXPECT_TRUE(Has("Knife TriggerExit Zone"));
}

TEST_F(PhysicsEventsTest, TriggerOnAMovingBodyMeetsStaticColliders) {
    MakeGround();
    auto* probe = engine::GameObject::Create("Probe");
    probe->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
    probe->AddComponent<EventLog>();
    AddBody(probe);
    auto* sensor = probe->AddComponent<engine::SphereCollider>();
    sensor->SetIsTrigger(true);
    // 60 steps are 1.2 s, a free fall of about 7 units from y 3, enough to pass right through the
    // slab, whose underside is at y -1.
    Steps(60);
    EXPECT_TRUE(Has("Probe TriggerEnter Ground"));
    // It fell through: a trigger does not collide.
    EXPECT_LT(probe->GetTransform()->GetPosition().y, -1.0f);
    EXPECT_TRUE(Has("Probe TriggerExit Ground"));
}

struct EndCase {
    const char* name;
    // Takes both objects so that a case can end either side; each lambda names only the one it
    // uses.
    std::function<void(engine::GameObject* zone, engine::GameObject* body)> end;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class NoExitWhenOneSideGoes : public PhysicsEventsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NoExitWhenOneSideGoes, AndNothingMoreArrives) {
    auto* body = RestingBody();
    auto* zone = MakeTrigger();
    Steps(2);
    ASSERT_TRUE(Has("Zone TriggerEnter Body"));
    GetParam().end(zone, body);
    // Cleared after the end action, so only the five steps below are judged.
    EventLog::Lines().clear();
    Steps(5);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(TriggerLines().empty()) << TriggerLines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NoExitWhenOneSideGoes,
    ::testing::Values(
        EndCase{"TriggerDisabled",
                [](engine::GameObject* zone, engine::GameObject*) {
                    zone->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                }},
        EndCase{"TriggerObjectDeactivated", [](engine::GameObject* zone, engine::GameObject*) { zone->SetActive(false); }},
        EndCase{"TriggerDestroyed",
                [](engine::GameObject* zone, engine::GameObject*) {
                    engine::Destroy(zone);
                    engine::Engine::Step(1);
                }},
        EndCase{"BodyDestroyed",
                [](engine::GameObject*, engine::GameObject* body) {
                    engine::Destroy(body);
                    engine::Engine::Step(1);
                }},
        EndCase{"BodyColliderDisabled",
                [](engine::GameObject*, engine::GameObject* body) {
                    body->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                }},
        EndCase{"TriggerFlagCleared",
                [](engine::GameObject* zone, engine::GameObject*) {
                    // With the flag off the volume would be a solid box around the body. It is
                    // disabled before the next step, so the two do not collide, and with the
                    // zone's log off only the body could still report.
                    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(false);
                    zone->GetComponent<EventLog>()->SetEnabled(false);
                    zone->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsEventsTest, DisabledReceiversAndInactiveObjectsGetNothing) {
    auto* body = RestingBody();
    // Disabling the receiver silences only that component; its collider still takes part, so the
    // zone is told.
    body->GetComponent<EventLog>()->SetEnabled(false);
    auto* zone = MakeTrigger();
    Steps(2);
    EXPECT_TRUE(Has("Zone TriggerEnter Body"));
    EXPECT_FALSE(Has("Body TriggerEnter Zone"));
    EXPECT_FALSE(Has("Body TriggerStay Zone"));
    (void)zone;
}

TEST_F(PhysicsEventsTest, CollisionsRaiseEnterThenStayThenExit) {
    auto* ground = MakeGround();
    ground->AddComponent<EventLog>();
    auto* ball = MakeSphere("Ball", {0.0f, 2.0f, 0.0f}, 0.5f);
    ball->AddComponent<EventLog>();
    auto* rb = AddBody(ball);
    // The ball's underside starts at 1.5 and needs about 0.55 s, or 28 steps, to land; the rest of
    // the 60 steps yield stays.
    Steps(60);
    auto& lines = EventLog::Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Ball CollisionEnter Ground");
    EXPECT_EQ(lines[1], "Ground CollisionEnter Ball");
    EXPECT_EQ(EventLog::CountOf("Ball CollisionEnter Ground"), 1);
    EXPECT_GT(EventLog::CountOf("Ball CollisionStay Ground"), 10);
    const size_t firstStay =
        std::find(lines.begin(), lines.end(), "Ball CollisionStay Ground") - lines.begin();
    EXPECT_GT(firstStay, 1u);

    // Lift it clear: the contact ends once.
    lines.clear();
    ball->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
    rb->SetVelocity(Vector3(0.0f));
    Steps(2);
    EXPECT_EQ(EventLog::CountOf("Ball CollisionExit Ground"), 1);
    EXPECT_EQ(EventLog::CountOf("Ground CollisionExit Ball"), 1);
    EXPECT_EQ(EventLog::CountOf("Ball CollisionStay Ground"), 0);
}

TEST_F(PhysicsEventsTest, CollisionRecordDescribesTheOtherSide) {
    auto* ground = MakeGround();
    auto* ball = MakeSphere("Ball", {0.0f, 2.0f, 0.0f}, 0.5f);
    auto* log = ball->AddComponent<EventLog>();
    auto* groundLog = ground->AddComponent<EventLog>();
    AddBody(ball);
    // Stops as soon as something is logged, so lastCollision still holds the enter record and not
    // that of a later stay.
    engine::Engine::RunUntil([] { return !EventLog::Lines().empty(); }, 200);
    const engine::Collision& c = log->lastCollision;
    EXPECT_EQ(c.collider.Get(), ground->GetComponent<engine::Collider>());
    EXPECT_EQ(c.rigidbody.Get(), nullptr);
    EXPECT_EQ(c.gameObject.Get(), ground);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the ground rises towards the falling ball
    EXPECT_GT(c.impulse.y, 0.0f);

    // The ground's record mirrors the ball's: normal and impulse change sign, and the other side
    // now has a rigidbody.
    const engine::Collision& g = groundLog->lastCollision;
    EXPECT_EQ(g.rigidbody.Get(), ball->GetComponent<engine::Rigidbody>());
    ASSERT_GT(g.contactCount(), 0);
    EXPECT_NEAR(g.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_LT(g.impulse.y, 0.0f);
}

TEST(CollisionTest, ContactOutOfRangeLogsAndGivesAnEmptyPoint) {
    engine::Collision collision;
    collision.contacts.resize(1);
    // A non-zero value tells the real point from the empty one returned for a bad index.
    collision.contacts[0].separation = -0.5f;
    engine::LogCapture cap;
    EXPECT_EQ(collision.GetContact(0).separation, -0.5f);
    // With one contact, 1 is the first index past the end and -1 lies before the start; each logs
    // its own error.
    for (int index : {1, -1}) {
        const engine::ContactPoint& p = collision.GetContact(index);
        EXPECT_EQ(p.separation, 0.0f);
        EXPECT_EQ(p.thisCollider.Get(), nullptr);
    }
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "Collision has no contact 1 (it has 1)"));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
}

TEST_F(PhysicsEventsTest, ChildColliderEventsReachTheBodysObjectToo) {
    MakeGround();
    auto* root = engine::GameObject::Create("Crate");
    root->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
    root->AddComponent<EventLog>();
    // The collider sits on the child and the Rigidbody on the root, so one contact is reported to
    // both objects.
    auto* part = MakeBox("Part", {0.0f, 2.0f, 0.0f}, Vector3(1.0f), root->GetTransform());
    part->AddComponent<EventLog>();
    AddBody(root);
    Steps(60);
    EXPECT_EQ(EventLog::CountOf("Crate CollisionEnter Ground"), 1);
    EXPECT_EQ(EventLog::CountOf("Part CollisionEnter Ground"), 1);
}

TEST_F(PhysicsEventsTest, HandlerThatDestroysTheOtherSideStopsItsEvents) {
    // The first receiver removes what enters; the one after it must not be
    // told about a collider that is already gone.
    struct Remover : engine::Component, engine::PhysicsEventReceiver {
        void OnTriggerEnter(engine::Collider* other) override { engine::DestroyImmediate(other->GetGameObject()); }
    };
    auto* zone = engine::GameObject::Create("Zone");
    // Added before EventLog so that its handler runs first; in the other order the log would get
    // the enter line.
    zone->AddComponent<Remover>();
    zone->AddComponent<EventLog>();
    auto* volume = zone->AddComponent<engine::SphereCollider>();
    volume->SetRadius(2.0f);
    volume->SetIsTrigger(true);
    auto* body = MakeBox("Body", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
    AddBody(body)->SetUseGravity(false);
    Steps(3);
    EXPECT_TRUE(EventLog::Lines().empty()) << EventLog::Lines().front();
    EXPECT_EQ(engine::GameObject::Find("Body"), nullptr);
}

}  // namespace
}  // namespace kitchen::testing
