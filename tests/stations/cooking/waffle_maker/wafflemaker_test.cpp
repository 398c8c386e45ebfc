/*
 * Tests the waffle machine apart from a played level: choosing a form, handing the waffle to a
 * plate, moving the lid and removing the dough. Each test starts from a new machine made from the
 * registered template, and Initialize has to run before there is a waffle. Completion is seen
 * through callbacks that count their calls, so a missing call fails as well as a doubled one.
 */
#include <gtest/gtest.h>

#include "content/register_all.h"
#include "content/tableware_templates.h"
#include "content/waffle_maker_templates.h"
#include "core/level/level_stage.h"
#include "core/tableware/plate.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "stations/cooking/waffle_maker/wafflemaker.h"
#include "stations/cooking/waffle_maker/wafflemaker_controller.h"
#include "tests/core/level/level_fixture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

class WafflemakerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The templates must be registered before the machine's can be loaded.
        content::RegisterAll();
        machine = engine::Instantiate(engine::Assets::Load<GameObject>(content::kWafflemakerPath))
                      ->GetComponent<Wafflemaker>();
    }
    Plate* PlateAt(const Vector3& unloadPoint) {
        auto* plate = engine::Instantiate(engine::Assets::Load<GameObject>(content::kPlatePath))->GetComponent<Plate>();
        // Moves the whole plate by the gap between the wanted point and its unload container. If
        // the container sat 0.2 above the plate's origin and the wanted height were 1, the origin
        // would go to 0.8.
        plate->GetTransform()->SetPosition(plate->GetTransform()->GetPosition() + unloadPoint -
                                           plate->UnloadContainerTransform()->GetPosition());
        return plate;
    }
    Wafflemaker* machine = nullptr;
};

TEST_F(WafflemakerTest, AFormIsPickedWithItsIronsAndAHiddenWaffle) {
    EXPECT_EQ(machine->GetState(), TablewareContainerState::Free);
    // A fixed seed makes the same form come up in each run.
    engine::Random::InitState(3);
    machine->Initialize();
    ASSERT_NE(machine->Waffle(), nullptr);
    EXPECT_FALSE(machine->Waffle()->MeshRenderer()->IsEnabled()) << "the waffle stays hidden until baked";
    EXPECT_TRUE(machine->Waffle()->GetTransform()->IsChildOf(machine->waffleParent.Get()));
    EXPECT_EQ(machine->bottomFormParent->GetChildCount(), 1);
    EXPECT_EQ(machine->topFormParent->GetChildCount(), 1);
    machine->PrepareWaffle();
    EXPECT_TRUE(machine->Waffle()->MeshRenderer()->IsEnabled());
}

TEST_F(WafflemakerTest, WithoutFormsNothingIsBuiltAndTheHandOverStillCompletes) {
    machine->waffleInfos.clear();
    machine->Initialize();
    EXPECT_EQ(machine->Waffle(), nullptr);
    EXPECT_EQ(machine->bottomFormParent->GetChildCount(), 0);
    engine::LogCapture logs;
    int calls = 0;
    // With no waffle to move, the callback still has to run within the call, or whoever waits for
    // the hand-over would not go on.
    machine->UnloadCookedObjects(PlateAt(Vector3(3.0f, 1.0f, 0.0f)), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logs.HasSubstring("no waffle")) << "a missing waffle is said";
}

// With the authored height 18 and a plate 3 units aside at the same height,
// the waffle peaks three quarters of the height up half way, then lands.
TEST_F(WafflemakerTest, TheWaffleFliesAlongAHighArcOntoTheReceiver) {
    machine->Initialize();
    machine->moveOutPieHeight = 18.0f;
    machine->moveOutPieDuration = 2.0f;
    engine::Transform* waffle = machine->Waffle()->GetTransform();
    const Vector3 from = waffle->GetPosition();
    Plate* plate = PlateAt(from + Vector3(3.0f, 0.0f, 0.0f));
    engine::Engine::Step();
    int calls = 0;
    machine->UnloadCookedObjects(plate, [&] { ++calls; });
    // The flight takes its first step inside UnloadCookedObjects, so one frame less leads to the
    // middle of the 2 s flight: 1.5 of 3 units across and 0.75 * 18 = 13.5 up.
    engine::Engine::RunFor(1.0 - engine::Engine::FrameTime());
    EXPECT_TRUE(testing::Near(waffle->GetPosition(), from + Vector3(1.5f, 13.5f, 0.0f), 0.3f));
    engine::Engine::RunFor(1.0 + 2 * engine::Engine::FrameTime());
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(waffle->IsChildOf(plate->ObjectParentTransform()));
    EXPECT_FALSE(machine->_gridGenerator->GetGameObject()->ActiveSelf()) << "the batter surface is gone";
}

TEST_F(WafflemakerTest, AFrameLongerThanTheFlightLandsTheWaffleAtOnce) {
    machine->Initialize();
    // Half a frame is shorter than the first step taken inside the call, so the waffle lands and
    // the callback runs without a further Step.
    machine->moveOutPieDuration = 0.5f * static_cast<float>(engine::Engine::FrameTime());
    Plate* plate = PlateAt(Vector3(3.0f, 1.0f, 0.0f));
    engine::Engine::Step();
    int calls = 0;
    machine->UnloadCookedObjects(plate, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(testing::Near(machine->Waffle()->GetTransform()->GetPosition(), Vector3(3.0f, 1.0f, 0.0f)));
}

TEST_F(WafflemakerTest, TheLidOpensAtOnceOrAtTheEndOfItsAnimation) {
    int opened = 0;
    machine->Open(true, [&] { ++opened; });
    EXPECT_EQ(opened, 1) << "at once, in the same call";
    int closed = 0;
    auto* controller = machine->GetComponent<WafflemakerController>();
    controller->OnClosed().AddListener([&] { ++closed; });
    controller->StartInteract();
    EXPECT_EQ(closed, 0);
    engine::Engine::RunFor(machine->CloseAnimation()->Duration() + 0.05);
    EXPECT_EQ(closed, 1);
    // Whoever wants to hear of another close has to add the listener again.
    controller->StartInteract();
    engine::Engine::RunFor(machine->CloseAnimation()->Duration() + 0.05);
    EXPECT_EQ(closed, 1) << "the listeners go with the first close";
}

// The dough sinks over its duration in a routine of the stage, which stops it where it is when it goes.
TEST_F(WafflemakerTest, TheDoughSinksFlatUnlessItsStageGoes) {
    for (bool stageGoes : {false, true}) {
        // Reset takes the machine from SetUp with it, so the templates are registered again and a
        // new machine replaces the old pointer before it is used.
        engine::Engine::Reset();
        content::RegisterAll();
        machine = engine::Instantiate(engine::Assets::Load<GameObject>(content::kWafflemakerPath))
                      ->GetComponent<Wafflemaker>();
        auto* stage = GameObject::Create("Stage")->AddComponent<testing::TestStage>();
        engine::Transform* surface = machine->_gridGenerator->GetTransform();
        machine->RemoveDough(stage);
        // Half the height gone after 0.75 s puts the whole sinking at about 1.5 s, so one more
        // second is past its end. If the stage goes, the routine stops with it and the surface
        // keeps its half height and stays active.
        engine::Engine::RunFor(0.75);
        const float halfWay = surface->GetLocalScale().y;
        EXPECT_NEAR(halfWay, 0.5f, 0.05f);
        if (stageGoes) engine::Destroy(stage->GetGameObject());
        engine::Engine::RunFor(1.0);
        if (stageGoes) {
            EXPECT_NEAR(surface->GetLocalScale().y, halfWay, 0.02f);
            EXPECT_TRUE(surface->GetGameObject()->ActiveSelf());
        } else {
            EXPECT_FLOAT_EQ(surface->GetLocalScale().y, 0.0f);
            EXPECT_FALSE(surface->GetGameObject()->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace kitchen
