/*
 * Squeezes a dough bag held over a pan or a waffle and checks the drops, progress and events that
 * follow. The fixture builds the pan, the bag and its listeners anew for each test; a test then
 * sets a count, presses the bag and lets engine time run in ticks of a tenth of a second. A plain
 * bag counts down from its drops to an empty event, while a waffle bag counts up to a minimum and
 * goes on. The last test leaves the squeeze alone and turns the bag round in the middle of a move.
 */
#include <gtest/gtest.h>

#include "content/dough_templates.h"
#include "content/register_all.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "stations/cooking/dough/dough_bag.h"
#include "stations/cooking/dough/dough_container.h"
#include "stations/cooking/waffle_maker/waffle.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

// The authored bag over the authored pie pan, squeezed by hand.
class DoughBagTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        pan = engine::Instantiate(engine::Assets::Load<GameObject>(content::kPiePanPath))->GetComponent<DoughContainer>();
        space = GameObject::Create("Space");
        space->GetTransform()->SetPosition({0.0f, 1.6f, 0.0f});
        bag = content::BuildDoughBag(*space, {3.0f, 1.0f, 1.0f}, 2.6f, content::kDoughDropPath);
        bag->GetTransform()->SetLocalPosition(Vector3(0.0f));
        bag->OnBecomeEmpty().AddListener([this] { ++empties; });
        bag->OnMinProgressReached().AddListener([this] { ++minimums; });
    }
    // Ticks of the bag's squeeze (one every 0.1 s).
    static void Ticks(int n) { engine::Engine::RunFor(0.1 * n + 0.5 * engine::Engine::FrameTime()); }
    // Null entries in the list are skipped, so the result can be lower than the list's size.
    int Drops() const {
        int n = 0;
        for (const auto& d : bag->DoughDrops()) n += d ? 1 : 0;
        return n;
    }

    DoughContainer* pan = nullptr;
    GameObject* space = nullptr;
    DoughBag* bag = nullptr;
    int empties = 0;
    int minimums = 0;
};

TEST_F(DoughBagTest, AFullBagHeldOverThePanEmptiesAfterItsDropsOnce) {
    bag->SetDropsCount(100);
    bag->PointerDown(Vector3(0.0f));
    Ticks(25);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 0.25f);
    EXPECT_EQ(Drops(), 25);
    // 25 + 74 = 99 ticks leave one drop of the 100, so the empty event must wait for the tick
    // after these.
    Ticks(74);
    EXPECT_EQ(empties, 0);
    Ticks(1);
    EXPECT_EQ(empties, 1) << "ten seconds of holding empty a bag of 100";
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 1.0f);
    Ticks(10);
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(Drops(), 100) << "an empty bag makes no drop";
    for (const auto& d : bag->DoughDrops()) {
        const Vector3 p = d->GetTransform()->GetPosition();
        // Only the horizontal distance counts: x * x + z * z below 1.44 keeps a drop within 1.2 of
        // the vertical axis through the origin, whatever its height.
        EXPECT_LT(p.x * p.x + p.z * p.z, 1.2f * 1.2f) << "every drop falls into the pan";
    }
}

TEST_F(DoughBagTest, ANozzleOutsideThePanUsesDropsButMakesNone) {
    bag->SetDropsCount(10);
    bag->GetTransform()->SetPosition({5.0f, 1.6f, 0.0f});
    bag->PointerDown(Vector3(0.0f));
    // Four of ten drops are used although none is made: 6 remain and the progress is 4 / 10 = 0.4.
    Ticks(4);
    EXPECT_EQ(bag->CurrentDropsCount(), 6);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 0.4f);
    EXPECT_EQ(Drops(), 0);
}

TEST_F(DoughBagTest, AReleaseStopsTheDropsAndTheNextPressGoesOnFromTheSameCount) {
    bag->SetDropsCount(10);
    bag->PointerDown(Vector3(0.0f));
    Ticks(3);
    bag->PointerUp(Vector3(0.0f));
    EXPECT_FALSE(bag->IsSqueezing());
    // These five ticks pass with the bag released, so the count must stay at 10 - 3 = 7; the next
    // press then takes two more and leaves 5.
    Ticks(5);
    EXPECT_EQ(bag->CurrentDropsCount(), 7);
    bag->PointerDown(Vector3(0.0f));
    Ticks(2);
    EXPECT_EQ(bag->CurrentDropsCount(), 5);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 0.5f);
}

// A bag filled with no drops (or fewer) must still let its stage move on.
TEST_F(DoughBagTest, ABagFilledWithNoDropsIsEmptyAtTheFirstSqueeze) {
    for (int count : {0, -3}) {
        empties = 0;
        bag->SetDropsCount(count);
        // SetUp already put a listener on this event. Left beside the new one, it would make a
        // single event count as two.
        bag->OnBecomeEmpty().RemoveAllListeners();
        bag->OnBecomeEmpty().AddListener([this] { ++empties; });
        bag->PointerDown(Vector3(0.0f));
        Ticks(1);
        EXPECT_EQ(empties, 1) << count;
        Ticks(3);
        EXPECT_EQ(empties, 1) << count;
        // A count of zero or less gives no fraction to work out, so the progress is expected to go
        // straight to full.
        EXPECT_FLOAT_EQ(bag->Progress().Value(), 1.0f) << count;
        EXPECT_EQ(Drops(), 0);
        // Released here so that the second count starts with a press of its own.
        bag->PointerUp(Vector3(0.0f));
    }
}

class WaffleBagTest : public DoughBagTest {
protected:
    void SetUp() override {
        DoughBagTest::SetUp();
        // The base fixture has already built a plain bag, which is turned into a waffle bag here.
        // The waffle then goes below it at a height of 0.3, with a collider 1.5 wide and deep,
        // while the bag hangs at 1.6.
        bag->isWaffle = true;
        bag->dropTemplate = engine::Assets::Load<DoughDrop>(content::kWaffleDropPath);
        GameObject* go = GameObject::Create("Waffle");
        go->GetTransform()->SetPosition({0.0f, 0.3f, 0.0f});
        go->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 0.1f, 1.5f});
        go->AddComponent<Waffle>();
        // The pan below the waffle is something else the ray can meet.
        pan->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    }
};

TEST_F(WaffleBagTest, OnlyDropsOverTheWaffleCountTowardTheMinimum) {
    bag->SetMinDropsCount(60);
    bag->PointerDown(Vector3(0.0f));
    Ticks(30);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 0.5f);
    // At x = 3 the nozzle is over the pan that SetUp moved there, so there is still something
    // below it, only not the waffle.
    bag->GetTransform()->SetPosition({3.0f, 1.6f, 0.0f});
    Ticks(10);
    EXPECT_EQ(bag->CurrentDropsCount(), 30) << "drops off the waffle count nothing";
    EXPECT_EQ(Drops(), 30);
    bag->GetTransform()->SetPosition({0.0f, 1.6f, 0.0f});
    // The 30 drops counted earlier and these 29 make 59, one short of the minimum of 60, so the
    // event belongs to the next tick.
    Ticks(29);
    EXPECT_EQ(minimums, 0);
    Ticks(1);
    EXPECT_EQ(minimums, 1);
    Ticks(10);
    EXPECT_EQ(minimums, 1);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 1.0f);
    EXPECT_EQ(Drops(), 70) << "drops keep coming past the minimum";
    EXPECT_EQ(empties, 0) << "a waffle bag never runs out";
}

TEST_F(WaffleBagTest, NoMinimumIsReachedAtTheFirstTick) {
    bag->SetMinDropsCount(0);
    bag->PointerDown(Vector3(0.0f));
    Ticks(1);
    EXPECT_EQ(minimums, 1);
    EXPECT_FLOAT_EQ(bag->Progress().Value(), 1.0f);
}

TEST_F(DoughBagTest, AMoveBackStopsTheMoveInAndStartsFromWhereTheBagIs) {
    bag->GetTransform()->SetLocalPosition({3.0f, 1.0f, 1.0f});
    // Wakes where the template put it: that is where it goes back to.
    bag = content::BuildDoughBag(*space, {3.0f, 1.0f, 1.0f}, 2.6f, content::kDoughDropPath);
    const Vector3 start = bag->GetTransform()->GetPosition();
    const Vector3 work = bag->finishBagTransform->GetPosition();
    int in = 0, back = 0;
    engine::Engine::Step();
    bag->MoveBagToDoughSpace([&] { ++in; });
    engine::Engine::RunFor(0.2);
    const Vector3 midway = bag->GetTransform()->GetPosition();
    // The bag must be clearly between the two ends, or the turn below would test a move that had
    // not begun or was already over.
    EXPECT_FALSE(testing::Near(midway, start, 0.05f));
    EXPECT_FALSE(testing::Near(midway, work, 0.05f));
    bag->MoveBagBack([&] { ++back; });
    engine::Engine::Step();
    // One frame of the way back may already have moved the bag, hence the wide tolerance of 0.2.
    EXPECT_TRUE(testing::Near(bag->GetTransform()->GetPosition(), midway, 0.2f)) << "no jump";
    // Two seconds let the way back finish, and would also let the first move's callback show
    // itself if that move were still running.
    engine::Engine::RunFor(2.0);
    EXPECT_EQ(in, 0) << "the stopped move never calls back";
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(testing::Near(bag->GetTransform()->GetPosition(), start));
}

}  // namespace
}  // namespace kitchen
