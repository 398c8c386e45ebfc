/*
 * Drives single decoration tools by hand under a plain test stage, and checks how much their
 * bottles and shakers put out and where it ends up. Make builds a tool from its authored template
 * and hooks its progress events to a shared journal; StartOverDish then steps the engine until the
 * container reports ready, and the tests press only after that. Time is counted in frames, 6 to a
 * tenth of a second and 60 to a second. The last test needs no tool: it calls the trigger and
 * collision callbacks of particles and blobs directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/decoration_templates.h"
#include "content/register_all.h"
#include "content/tableware_templates.h"
#include "core/tableware/plate.h"
#include "core/tableware/tray.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "stations/serving/decorations/food_decoration_with_particles.h"
#include "stations/serving/decorations/food_decoration_with_sauce.h"
#include "stations/serving/decorations/shaker_blob.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

// A stage whose dish is the game's plate, and the hot dish's authored tools
// made under it, as a decoration stage makes them.
class ContainerToolTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        stage = engine::GameObject::Create("Stage")->AddComponent<testing::TestStage>();
        engine::GameObject* dishObject =
            engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kPlatePath), stage->GetTransform());
        dish = dishObject->GetComponent<Plate>();
        stage->tablewareContainer = dish;
    }
    // Returns an initialized tool that has not been started. Passing withDish as false clears the
    // stage's container before Initialize, and it stays cleared for the rest of the test. Progress
    // is written as "min Ketchup" or "max Ketchup", so one journal can tell several tools apart.
    template <class Tool>
    Tool* Make(const std::string& name, bool withDish = true) {
        const auto* original = engine::Assets::Load<Tool>(content::DecorationToolPath("HotDish", name));
        Tool* tool = engine::Instantiate(original, stage->GetTransform(), false);
        if (!withDish) stage->tablewareContainer = nullptr;
        tool->Initialize(nullptr, stage, true, FoodDecorationValueType::Default);
        tool->OnMinProgressReached().Add([this](IFoodDecoration* d) { journal.push_back("min " + Name(d)); });
        tool->OnMaxProgressReached().Add([this](IFoodDecoration* d) { journal.push_back("max " + Name(d)); });
        return tool;
    }
    static std::string Name(IFoodDecoration* d) { return EnumToString(d->IngredientType()); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
    // Starts the tool and waits until its container is over the dish.
    bool StartOverDish(BaseFoodDecorationWithContainer* tool) {
        bool ready = false;
        tool->StartDecoration([&ready] { ready = true; });
        // Gives up after 120 frames, 2 s, so a tool that never reports ready fails the caller's
        // assertion instead of hanging the test.
        for (int i = 0; i < 120 && !ready; ++i) engine::Engine::Step();
        return ready;
    }

    testing::TestStage* stage = nullptr;
    Plate* dish = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ContainerToolTest, ABottleDropsAtOnceAndEveryTenthOfASecondReportingAt30AndEmptyAt100) {
    auto* tool = Make<FoodDecorationWithSauce>("Ketchup");
    ASSERT_TRUE(StartOverDish(tool));
    EXPECT_EQ(tool->CurrentState(), FoodDecorationState::Active);
    EXPECT_EQ(dish->GetState(), TablewareContainerState::Decoration);
    SauceContainer* bottle = tool->Bottle();
    bottle->PointerDown(Vector3(0.0f));
    EXPECT_EQ(bottle->CurrentDropsCount(), 1) << "one at the press";
    EXPECT_TRUE(tool->IsUsed());
    EXPECT_TRUE(bottle->IsInTargetArea().Value()) << "the nozzle is over the dish";
    Steps(6);
    EXPECT_EQ(bottle->CurrentDropsCount(), 2);
    while (bottle->CurrentDropsCount() < 29) engine::Engine::Step();
    // Stopped at exactly 29 drops, one short of the 30 that count as enough, so an early report
    // would show here.
    EXPECT_TRUE(journal.empty());
    while (bottle->CurrentDropsCount() < 30) engine::Engine::Step();
    EXPECT_EQ(journal, std::vector<std::string>{"min Ketchup"});
    // The remaining 70 drops take 70 * 6 = 420 frames; 480 leave a second in which a bottle that
    // ignored its limit would go past 100.
    Steps(60 * 8);
    EXPECT_EQ(bottle->CurrentDropsCount(), 100);
    EXPECT_TRUE(bottle->IsEmpty());
    EXPECT_EQ(journal, (std::vector<std::string>{"min Ketchup", "max Ketchup"}));
    ASSERT_NE(bottle->CurrentSpline(), nullptr);
    EXPECT_EQ(bottle->CurrentSpline()->ControlPointsCount(), 100) << "every drop is a point of the line";
}

TEST_F(ContainerToolTest, EachPressAndEachCrossingOfTheDishsEdgeStartsALineAndDropsBesideTheDishGo) {
    auto* tool = Make<FoodDecorationWithSauce>("Ketchup");
    ASSERT_TRUE(StartOverDish(tool));
    SauceContainer* bottle = tool->Bottle();
    bottle->PointerDown(Vector3(0.0f));
    engine::Spline* first = bottle->CurrentSpline();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetTransform()->IsChildOf(dish->GetTransform())) << "lines over the dish travel with it";
    bottle->PointerUp(Vector3(0.0f));
    EXPECT_EQ(bottle->CurrentSpline(), nullptr);
    bottle->PointerDown(Vector3(0.0f));
    EXPECT_NE(bottle->CurrentSpline(), first) << "a new press, a new line";

    // Off the dish's edge the drops fall beside it.
    bottle->mover->SetEnable(false);
    // With the mover disabled the bottle stays where it is put. Four units to the side is past the
    // dish's edge, and the drag that follows is sent with the bottle already there.
    bottle->GetTransform()->SetPosition(dish->GetTransform()->GetPosition() + Vector3(4.0f, 0.9f, 0.0f));
    bottle->Drag(Vector3(0.0f));
    EXPECT_FALSE(bottle->IsInTargetArea().Value());
    engine::Spline* beside = bottle->CurrentSpline();
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->GetTransform()->GetParent(), stage->GetTransform());
    Steps(6);  // one put-out period
    bottle->PointerUp(Vector3(0.0f));
    ASSERT_EQ(beside->ControlPointsCount(), 1);
    // Both are about to be destroyed by the engine, and a Ref turns false when its target is gone,
    // where the raw pointers could not be tested.
    engine::Ref<engine::Transform> drop(beside->ControlPoints()[0]);
    engine::Ref<engine::Spline> line(beside);
    // Brackets the one second: after 59 frames the drop still has its collider, after 61 it has
    // none. The 60 frames that follow bring the total to 121, just past the 120 of two seconds.
    Steps(59);
    EXPECT_NE(drop->GetComponent<SauceComponent>()->collider.Get(), nullptr);
    Steps(2);
    EXPECT_EQ(drop->GetComponent<SauceComponent>()->collider.Get(), nullptr) << "it falls through after 1 s";
    Steps(60);
    EXPECT_FALSE(drop) << "and is gone after 2 s";
    EXPECT_FALSE(line) << "with the line it was the last point of";
}

TEST_F(ContainerToolTest, AContainerPutAwayKeepsItsCountAndAToolWithoutADishFinishesUnused) {
    auto* tool = Make<FoodDecorationWithSauce>("Ketchup");
    ASSERT_TRUE(StartOverDish(tool));
    SauceContainer* bottle = tool->Bottle();
    bottle->PointerDown(Vector3(0.0f));
    Steps(60 * 3);
    bottle->PointerUp(Vector3(0.0f));
    const int count = bottle->CurrentDropsCount();
    bool away = false;
    tool->StopDecoration([&away] { away = true; });
    for (int i = 0; i < 120 && !away; ++i) engine::Engine::Step();
    ASSERT_TRUE(away);
    EXPECT_EQ(tool->CurrentState(), FoodDecorationState::Inactive);
    ASSERT_TRUE(StartOverDish(tool));
    bottle->PointerDown(Vector3(0.0f));
    bottle->PointerUp(Vector3(0.0f));
    // Only the new press adds to the old count, so a restart neither refills the bottle nor
    // reports the minimum a second time.
    EXPECT_EQ(bottle->CurrentDropsCount(), count + 1);
    EXPECT_EQ(journal, std::vector<std::string>{"min Ketchup"}) << "heard once";

    auto* alone = Make<FoodDecorationWithSauce>("Mayo", false);
    bool finished = false;
    alone->StartDecoration([&finished] { finished = true; });
    // Checked with no engine step in between: without a dish the callback runs inside
    // StartDecoration itself.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(alone->IsUsed());
    EXPECT_NE(alone->CurrentState(), FoodDecorationState::Active);
}

TEST_F(ContainerToolTest, AShakersLastPortionIsCutToWhatIsLeft) {
    auto* tool = Make<FoodDecorationWithParticles>("Salt");
    ASSERT_TRUE(StartOverDish(tool));
    ParticlesShaker* shaker = tool->Shaker();
    // Replaces the authored amounts before the first press. Portions must come out as 5 here, so
    // the upper 6 is not drawn; 8 particles count as enough and 12 empty the shaker. The counts
    // run 5, then 10, which crosses 8 and reports the minimum, then 12, because only 2 are left
    // for the third portion.
    shaker->particlesPortionSize = MinMaxInt(5, 6);
    shaker->particlesCount = MinMaxInt(8, 12);
    shaker->PointerDown(Vector3(0.0f));
    EXPECT_EQ(shaker->CurrentParticlesCount(), 5);
    Steps(6);
    EXPECT_EQ(shaker->CurrentParticlesCount(), 10);
    EXPECT_EQ(journal, std::vector<std::string>{"min Salt"});
    Steps(6);
    EXPECT_EQ(shaker->CurrentParticlesCount(), 12);
    EXPECT_TRUE(shaker->IsEmpty());
    Steps(12);
    EXPECT_EQ(shaker->CurrentParticlesCount(), 12);
    EXPECT_EQ(journal, (std::vector<std::string>{"min Salt", "max Salt"}));
}

TEST_F(ContainerToolTest, ParticlesJoinTheDishOrLieOnTheTrayAndABlobSplashesOnce) {
    auto* tray = engine::GameObject::Create("Tray")->AddComponent<Tray>();
    auto* trayZone = tray->GetGameObject()->AddComponent<engine::BoxCollider>();
    auto* dishZone = engine::GameObject::Create("Zone", dish->GetTransform())->AddComponent<engine::BoxCollider>();
    engine::GameObject* home = engine::GameObject::Create("Home");

    auto* particleObject = engine::GameObject::Create("Bit", home->GetTransform());
    auto* particle = particleObject->AddComponent<ShakerParticle>();
    particle->rigidBody = particleObject->AddComponent<engine::Rigidbody>();
    engine::Engine::Step();
    particle->OnTriggerEnter(trayZone);
    EXPECT_EQ(particle->GetTransform()->GetParent(), tray->GetTransform());
    particle->OnTriggerExit(trayZone);
    EXPECT_EQ(particle->GetTransform()->GetParent(), home->GetTransform());
    particle->OnTriggerEnter(dishZone);
    EXPECT_TRUE(particle->IsInsideTableware());
    EXPECT_TRUE(dish->Holds(particle->rigidBody.Get()));
    particle->OnTriggerEnter(trayZone);
    EXPECT_TRUE(particle->GetTransform()->IsChildOf(dish->GetTransform())) << "in the dish, the tray does not take it";
    // The tray's zone was entered last and never left, yet leaving the dish sends the particle
    // home and not to the tray.
    particle->OnTriggerExit(dishZone);
    EXPECT_FALSE(dish->Holds(particle->rigidBody.Get()));
    EXPECT_EQ(particle->GetTransform()->GetParent(), home->GetTransform());

    auto* blobObject = engine::GameObject::Create("Blob");
    auto* blob = blobObject->AddComponent<ShakerBlob>();
    blob->rigidBody = blobObject->AddComponent<engine::Rigidbody>();
    blob->freezeAfterCollisioDelay = 0.2f;
    ShakerBlob::Animation spread;
    // Equal ends of each range remove the chance from the result. The delay and the spread both
    // take 0.2 s, 12 frames, so the 20 steps below outlast them.
    spread.scale = MinMaxVector3(Vector3(2.0f, 0.5f, 2.0f), Vector3(2.0f, 0.5f, 2.0f));
    spread.duration = MinMaxFloat(0.2f, 0.2f);
    blob->spillAnimations = {spread};
    engine::Engine::Step();
    blob->OnCollisionEnter(engine::Collision{});
    Steps(20);
    EXPECT_TRUE(blob->IsSpilled());
    EXPECT_TRUE(blob->rigidBody->IsKinematic()) << "frozen after its delay";
    EXPECT_NEAR(blob->GetTransform()->GetLossyScale().x, 2.0f, 1e-3f);
    // Set back to 1 by hand so that a second splash, which would stretch it to 2 again, could be
    // seen.
    blob->GetTransform()->SetLocalScale(Vector3(1.0f));
    blob->OnCollisionEnter(engine::Collision{});
    Steps(20);
    EXPECT_NEAR(blob->GetTransform()->GetLossyScale().x, 1.0f, 1e-3f) << "no second splash";
}

}  // namespace
}  // namespace kitchen
