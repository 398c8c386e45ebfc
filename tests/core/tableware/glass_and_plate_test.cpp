/*
 * Runs the real glass and plate templates in a live engine and checks their starting state, drag
 * changes, unload animation, consuming and a full pour. Vessels are instantiated from templates
 * loaded by path, so the registration in SetUp must come first, and so must the level the vessels
 * call. Time passes only in engine steps, the first of which may run inside a call, so the checks
 * count steps. The last test joins the parts: pieces settle in the glass, are captured and end up
 * held by the plate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tableware_templates.h"
#include "core/tableware/glass.h"
#include "core/tableware/plate.h"
#include "engine/core/assets.h"
#include "engine/physics/physics.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "tests/core/tableware/tableware_fixture.h"

namespace kitchen::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

class GlassAndPlateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterTablewareTemplates();
        level = GameObject::Create("Level")->AddComponent<LevelDouble>();
        // One step lets the level wake before a vessel is made, as vessels look for it when they
        // wake.
        engine::Engine::Step();
    }

    template <class T>
    T* Make(const std::string& path, const Vector3& at) {
        auto* templ = engine::Assets::Load<GameObject>(path);
        // EXPECT, because gtest's ASSERT macros return no value and cannot stand in a function
        // that returns a pointer.
        EXPECT_NE(templ, nullptr) << path;
        GameObject* made = engine::Instantiate(templ, at, engine::Quaternion(1, 0, 0, 0));
        return made->GetComponent<T>();
    }

    // An ingredient: a small box with a body, registered as a live ingredient.
    engine::Rigidbody* Ingredient(const std::string& name, const Vector3& at) {
        engine::Rigidbody* body = DropPiece(name, at);
        body->GetGameObject()->AddComponent<Cuttable>();
        return body;
    }

    LevelDouble* level = nullptr;
};

TEST_F(GlassAndPlateTest, VesselsWakeInTheirOwnStates) {
    Glass* glass = Make<Glass>(content::kGlassPath, {0, 0, 0});
    Plate* plate = Make<Plate>(content::kPlatePath, {3, 0, 0});
    EXPECT_EQ(glass->GetState(), TablewareContainerState::Free);
    EXPECT_EQ(plate->GetState(), TablewareContainerState::Default);
    // One floor, four walls and one detect volume make six. The detect volume's object is
    // inactive, so the search has to include inactive children.
    EXPECT_GE(glass->ContainerColliders().size(), 6u) << "floor, four walls and the detect volume";
    EXPECT_FALSE(glass->DetectObjectsTriggerHandler()->GetGameObject()->ActiveSelf());
}

TEST_F(GlassAndPlateTest, DragChangesAlongTheCurveOnEveryLiveIngredient) {
    Plate* plate = Make<Plate>(content::kPlatePath, {0, 0, 0});
    plate->objectsDrag = MinMaxFloat(4, 4);
    plate->objectsAngularDrag = MinMaxFloat(2.05f, 2.05f);
    plate->changeDragCurve = kLinear;
    plate->changeDragDuration = 1.0f;
    // Neither ingredient is near the plate or held by it; being a live Cuttable is enough for the
    // drag change to reach it.
    engine::Rigidbody* a = Ingredient("A", {10, 0, 0});
    engine::Rigidbody* b = Ingredient("B", {12, 0, 0});
    a->SetDrag(0);
    a->SetAngularDrag(0.05f);
    b->SetDrag(2);

    plate->SetObjectsDrag();
    engine::Engine::Step(29);  // the first step ran inside the call
    // With the call's own step this is 30 steps of 1/60 s, half of the change. A is halfway from 0
    // to 4, and B, which starts at 2, is at 3: each body starts from its own drag.
    EXPECT_NEAR(a->GetDrag(), 2.0f, 0.01f);
    EXPECT_NEAR(a->GetAngularDrag(), 1.05f, 0.01f);
    EXPECT_NEAR(b->GetDrag(), 3.0f, 0.01f);
    // 61 steps in all, one past the full second, so the values must have landed on the target.
    engine::Engine::Step(31);
    EXPECT_FLOAT_EQ(a->GetDrag(), 4.0f);
    EXPECT_FLOAT_EQ(a->GetAngularDrag(), 2.05f);
    EXPECT_FLOAT_EQ(b->GetDrag(), 4.0f);

    plate->objectsDrag = MinMaxFloat(9, 9);
    plate->changeDragDuration = 0.0f;
    plate->SetObjectsDrag();
    EXPECT_FLOAT_EQ(a->GetDrag(), 9.0f) << "no duration: the target in the first step";

    // A move of the vessel stops the drag changes it runs.
    plate->objectsDrag = MinMaxFloat(1, 1);
    plate->changeDragDuration = 1.0f;
    plate->SetObjectsDrag();
    engine::Engine::Step(29);
    plate->TranslateTo(Vector3(0, 0, 1), TransformType::Current, TranslateSettings{}, {});
    // From 9 towards 1, half a second in, the drag is about 9 - 8 * 0.5 = 5. Another second must
    // not carry it on to 1.
    const float stopped = a->GetDrag();
    engine::Engine::RunFor(1.0);
    EXPECT_FLOAT_EQ(a->GetDrag(), stopped);
    EXPECT_NEAR(stopped, 5.0f, 0.1f);

    engine::Destroy(a->GetGameObject());
    engine::Destroy(b->GetGameObject());
    engine::Engine::Step();
    // Destroy takes effect at the step, so the list has to be empty here for the last call to test
    // the empty case.
    ASSERT_TRUE(CuttablesController::Cuttables().empty());
    plate->SetObjectsDrag();  // nothing to change
}

TEST_F(GlassAndPlateTest, UnloadPlaysItsAnimationAndCallsBackAtTheEndTween) {
    for (const std::string& path : {content::kGlassPath, content::kPlatePath}) {
        ServingVessel* vessel = Make<ServingVessel>(path, {0, 0, 0});
        engine::Transform* body = vessel->GetTransform()->Find("Body");
        ASSERT_NE(body, nullptr);
        int calls = 0;
        vessel->UnloadCookedObjects(nullptr, [&] { ++calls; });
        engine::Engine::Step(30);
        EXPECT_EQ(calls, 0) << path;
        EXPECT_GT(engine::math::Angle(body->GetRotation(), engine::Quaternion(1, 0, 0, 0)), 1.0f) << path;
        engine::Engine::RunFor(1.5);
        EXPECT_EQ(calls, 1) << path;
        // A listener left on the end event would fire again in the second unload and give 3 calls
        // instead of 2.
        EXPECT_EQ(vessel->eventTween->OnSetEndState().ListenerCount(), 0u) << path;
        // Again from the start.
        vessel->UnloadCookedObjects(nullptr, [&] { ++calls; });
        engine::Engine::RunFor(2.0);
        EXPECT_EQ(calls, 2) << path;
        engine::Destroy(vessel->GetGameObject());
    }
}

TEST_F(GlassAndPlateTest, AGlassIsDrunkAPlateIsEaten) {
    Glass* glass = Make<Glass>(content::kGlassPath, {0, 0, 0});
    Plate* plate = Make<Plate>(content::kPlatePath, {3, 0, 0});
    ASSERT_NE(glass->LiquidController(), nullptr);
    ASSERT_NE(glass->DecorationObjectTransform(), nullptr);
    glass->Consume();
    EXPECT_FALSE(glass->LiquidController()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(glass->ObjectParentTransform()->GetGameObject()->ActiveSelf()) << "the pieces stay";
    // Drinking hides the liquid and leaves the level alone, while eating hides the parent of the
    // pieces and calls the level once.
    EXPECT_EQ(level->optimizerDestroys, 0);
    plate->Consume();
    EXPECT_FALSE(plate->ObjectParentTransform()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(level->optimizerDestroys, 1);

    plate->PlayCompleteParticleSystem();
    EXPECT_TRUE(plate->completeParticleSystem->isPlaying());
    // A relay of the plate's that outlives it is left without the plate's listeners.
    auto* relay = GameObject::Create("Relay")->AddComponent<TriggerHandler>();
    // The relay is a separate root object, so it survives the plate. The listener added next is
    // the test's own, so a count of zero means the plate clears the whole event.
    plate->triggerHandler = relay;
    relay->TriggerEnterEvent().AddListener([](TriggerHandler*, engine::Collider*) {});
    engine::DestroyImmediate(plate->GetGameObject());
    EXPECT_EQ(relay->TriggerEnterEvent().ListenerCount(), 0u);
}

// Pieces fall into the glass, are captured, and pour out onto the plate
// below as the glass tips over.
TEST_F(GlassAndPlateTest, PiecesPourFromTheGlassOntoThePlateThroughRealPhysics) {
    Glass* glass = Make<Glass>(content::kGlassPath, {0, 2, 0});
    Plate* plate = Make<Plate>(content::kPlatePath, {0.6f, 0, 0});
    std::vector<engine::Rigidbody*> pieces;
    // Pieces 0.3 high start 0.4 apart, at 3.5, 3.9 and 4.3, so they do not overlap.
    for (int i = 0; i < 3; ++i)
        pieces.push_back(Ingredient("Piece" + std::to_string(i), {0, 3.5f + 0.4f * i, 0}));
    engine::Engine::RunFor(1.5);

    int captured = 0;
    glass->PutCookedObjectsInsideTrigger([&] { ++captured; });
    engine::Engine::RunFor(0.1);
    ASSERT_EQ(captured, 1);
    ASSERT_EQ(glass->CookedObjects().size(), 3u);
    glass->SetObjectsDrag();

    int handedOver = 0;
    plate->PutObjectsFromTablewareContainer(glass, [&] { ++handedOver; });
    engine::Engine::RunFor(3.0);
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(glass->CookedObjects().empty());
    EXPECT_EQ(plate->CookedObjects().size(), 3u);
    for (engine::Rigidbody* piece : pieces) {
        EXPECT_EQ(piece->GetTransform()->GetParent(), plate->ObjectParentTransform())
            << piece->GetGameObject()->GetName();
        EXPECT_GT(piece->GetDrag(), 1.0f) << "settled by the glass's drag change";
        EXPECT_LT(piece->GetTransform()->GetPosition().y, 1.0f) << "on the plate";
    }
}

}  // namespace
}  // namespace kitchen::testing
