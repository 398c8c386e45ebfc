/*
 * Checks the pan that carries a pie: its bake, the arc that hands the pie to a plate, and the
 * fixing of loose pieces into it, followed by the drops' change of layer and the progress of
 * covered zones. The pan tests build their own pans and pieces from templates and advance the
 * engine by hand, so their results depend on how many frames have run. The zone tests have a
 * separate fixture that calls the trigger handlers directly, with no physics step in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dough_templates.h"
#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "content/tableware_templates.h"
#include "core/tableware/plate.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/scene/game_layers.h"
#include "stations/cooking/dough/dough_container.h"
#include "stations/cooking/dough/dough_drop.h"
#include "stations/cooking/dough/dough_level_progress_checker.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

class DoughContainerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }

    DoughContainer* Pan(const Vector3& at = Vector3(0.0f)) {
        GameObject* go = engine::Instantiate(engine::Assets::Load<GameObject>(content::kPiePanPath));
        go->GetTransform()->SetPosition(at);
        return go->GetComponent<DoughContainer>();
    }

    // A loose piece of the ingredient at the world point.
    GameObject* Piece(const Vector3& at, bool kinematic = false) {
        GameObject* go =
            engine::Instantiate(engine::Assets::Load<GameObject>(content::IngredientTemplatePath(IngredientType::Tomato)));
        go->GetTransform()->SetPosition(at);
        go->GetTransform()->SetLocalScale(Vector3(0.4f));
        // This flag decides whether PreparePie may take the piece: moving bodies are taken and
        // kinematic ones are left.
        go->GetComponent<engine::Rigidbody>()->SetIsKinematic(kinematic);
        return go;
    }
};

TEST_F(DoughContainerTest, ThePanWakesFreeWithThePieUnbaked) {
    DoughContainer* pan = Pan();
    EXPECT_EQ(pan->GetState(), TablewareContainerState::Free);
    EXPECT_EQ(pan->bakePieAnimation->CurrentTime(), 0.0f);
    EXPECT_FALSE(pan->_renderTextureCamera->IsEnabled());
    // The camera is on only between StartInteract and StopInteract, and both take effect at once,
    // with no frame run in between.
    pan->StartInteract();
    EXPECT_TRUE(pan->_renderTextureCamera->IsEnabled());
    pan->StopInteract();
    EXPECT_FALSE(pan->_renderTextureCamera->IsEnabled());
}

// The bake look is one second long: it lasts as many seconds as the oven's duration.
TEST_F(DoughContainerTest, TheBakeLastsItsLengthTimesTheDuration) {
    // One duration is longer than the one-second look and one is shorter: the look plays at a
    // fifth of its speed over 5 s and at double speed over 0.5 s. Half way through either, its
    // time is 0.5.
    for (float duration : {5.0f, 0.5f}) {
        // The engine is reset and the content registered again for each duration, so that the
        // second bake plays on a new pan.
        engine::Engine::Reset();
        content::RegisterAll();
        DoughContainer* pan = Pan();
        MTweens::MTweenAnimation* bake = pan->bakePieAnimation.Get();
        pan->BakePie(duration);
        engine::Engine::RunFor(duration * 0.5);
        EXPECT_NEAR(bake->CurrentTime(), 0.5f, 0.05f) << "half way through a bake of " << duration << " s";
        // The extra 0.05 s keeps a frame's rounding from leaving the animation just short of its
        // end.
        engine::Engine::RunFor(duration * 0.5 + 0.05);
        EXPECT_FLOAT_EQ(bake->CurrentTime(), bake->Duration()) << duration;
    }
}

TEST_F(DoughContainerTest, ABakeOfNoTimeShowsThePieBakedAtOnce) {
    DoughContainer* pan = Pan();
    // A duration of zero gives no speed to play at, so the animation must stand at its end without
    // a frame being run.
    pan->BakePie(0.0f);
    EXPECT_FLOAT_EQ(pan->bakePieAnimation->CurrentTime(), pan->bakePieAnimation->Duration());
    // The amount is a share of the animation's length and can also take it backwards, here from
    // the end to a quarter.
    pan->SetBakeFillAmount(0.25f);
    EXPECT_FLOAT_EQ(pan->bakePieAnimation->CurrentTime(), 0.25f * pan->bakePieAnimation->Duration());
}

// The parameter pairs the pan's scale with the velocity that the pie is expected to have when it
// is let go.
class PieLiftTest : public DoughContainerTest,
                    public ::testing::WithParamInterface<std::pair<Vector3, Vector3>> {};

// A pan whose pie stands at (0, 1, 0) lifts it into a plate whose unload point
// is at (10, 1, 0) through (0, 19, 0) and (10, 19, 0), and lets it fall at the
// path's end tangent in the pan's frame.
TEST_P(PieLiftTest, ThePieFollowsTheArcIntoTheReceiverAndFallsOutOfIt) {
    const auto [panScale, velocity] = GetParam();
    DoughContainer* pan = Pan();
    pan->GetTransform()->SetLocalScale(panScale);
    pan->moveOutPieDuration = 2.0f;
    pan->moveOutPieHeight = 18.0f;
    engine::Transform* pie = pan->Pie();
    // Shifts the pan by whatever brings the pie to (0, 1, 0), so the pie's own place in the pan
    // and the pan's scale do not alter the start of the path.
    pan->GetTransform()->SetPosition(pan->GetTransform()->GetPosition() + Vector3(0.0f, 1.0f, 0.0f) -
                                     pie->GetPosition());
    // Kinematic, so the piece does not fall away by itself before and during the ride.
    GameObject* tomato = Piece(pie->GetPosition() + Vector3(0.0f, 0.3f, 0.0f), true);
    tomato->GetTransform()->SetParent(pie, true);

    auto* plate = engine::Instantiate(engine::Assets::Load<GameObject>(content::kPlatePath))->GetComponent<Plate>();
    // The plate is shifted in the same way, by its unload point instead of its origin, which puts
    // the end of the path at (10, 1, 0).
    plate->GetTransform()->SetPosition(plate->GetTransform()->GetPosition() + Vector3(10.0f, 1.0f, 0.0f) -
                                       plate->UnloadContainerTransform()->GetPosition());

    int calls = 0;
    Vector3 fall(0.0f);
    engine::Engine::Step();
    pan->UnloadCookedObjects(plate, [&] {
        ++calls;
        // The velocity is read inside the callback, because gravity would change it in the physics
        // steps that follow.
        fall = pie->GetGameObject()->GetComponent<engine::Rigidbody>()->GetVelocity();
    });
    // Half way along, a cubic curve weighs its four points 1, 3, 3, 1 over 8: x = (3 * 10 + 10) /
    // 8 = 5 and y = (1 + 57 + 57 + 1) / 8 = 14.5.
    engine::Engine::RunFor(1.0 - engine::Engine::FrameTime());
    // The first step ran inside the call, so this frame is the half way.
    EXPECT_TRUE(testing::Near(pie->GetPosition(), Vector3(5.0f, 14.5f, 0.0f), 0.3f));
    EXPECT_EQ(calls, 0);
    // With the step made inside the call, this comes to two frames short of the two seconds, so
    // the callback must still be waiting.
    engine::Engine::RunFor(1.0 - 2 * engine::Engine::FrameTime());
    EXPECT_EQ(calls, 0);
    // A frame's rounding either side of the two seconds.
    engine::Engine::RunFor(3 * engine::Engine::FrameTime());
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(testing::Near(fall, velocity, 1e-3f));
    EXPECT_EQ(pie->GetParent(), plate->ObjectParentTransform());
    EXPECT_FALSE(tomato->GetComponent<Cuttable>()->CachedCollider()->IsEnabled())
        << "the pie's pieces ride in it without touching the receiver";
}

// The end tangent of a cubic is three times its last leg: 3 * (1 - 19) = -54 downwards. In a pan
// of scale 2 it is expected to double to -108.
INSTANTIATE_TEST_SUITE_P(PanFrames, PieLiftTest,
                         ::testing::Values(std::pair{Vector3(1.0f), Vector3(0.0f, -54.0f, 0.0f)},
                                           std::pair{Vector3(2.0f), Vector3(0.0f, -108.0f, 0.0f)}));

TEST_F(DoughContainerTest, AHandOverWithNoPieOnlyCallsBack) {
    DoughContainer* pan = Pan();
    engine::DestroyImmediate(pan->Pie()->GetGameObject());
    int calls = 0;
    // The receiver is null as well. The callback must run inside the call, as no frame follows
    // before the check.
    pan->UnloadCookedObjects(nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

// The oven fixes what lies loose in the pan into the pie over three physics
// steps: moving bodies only, and only what is inside.
TEST_F(DoughContainerTest, PreparingThePieFixesTheLoosePiecesInThePanIntoIt) {
    DoughContainer* pan = Pan(Vector3(0.0f, 0.0f, 0.0f));
    engine::Engine::Step();
    const Vector3 top = pan->Pie()->GetPosition() + Vector3(0.0f, 0.35f, 0.0f);
    // Both pieces lie at the same height, 0.4 to either side of the pie's middle, so being
    // kinematic is what sets them apart.
    GameObject* loose = Piece(top + Vector3(-0.4f, 0.0f, 0.0f));
    GameObject* fixed = Piece(top + Vector3(0.4f, 0.0f, 0.0f), true);
    GameObject* outside = Piece(Vector3(6.0f, 0.5f, 0.0f));
    pan->PreparePie();
    // Eight engine steps leave room for the three physics steps and for the trigger to be switched
    // off afterwards.
    engine::Engine::Step(8);
    EXPECT_EQ(loose->GetTransform()->GetParent(), pan->Pie());
    EXPECT_TRUE(loose->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_NE(fixed->GetTransform()->GetParent(), pan->Pie()) << "a kinematic body is not taken";
    EXPECT_NE(outside->GetTransform()->GetParent(), pan->Pie());
    EXPECT_FALSE(outside->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(pan->DetectObjectsTriggerHandler()->GetGameObject()->ActiveSelf()) << "the trigger is off again";
    // This piece is loose and inside the pan, so only its late arrival can keep it out of the pie.
    GameObject* late = Piece(top);
    engine::Engine::Step(5);
    EXPECT_NE(late->GetTransform()->GetParent(), pan->Pie()) << "nothing is taken after the third step";
}

TEST_F(DoughContainerTest, ADropTakesItsResultLayerAfterAThirdOfASecond) {
    const int cakePan = engine::LayerMask::NameToLayer(GameLayers::CAKE_PAN);
    // The layer has to exist, or the first case below would expect a number that is no layer.
    ASSERT_GE(cakePan, 0);
    struct Case {
        std::string layer;
        int expected;
    };
    // A name that no layer carries must leave the drop on layer 0, where it began, and not on an
    // invalid index.
    for (const Case& c : {Case{GameLayers::CAKE_PAN, cakePan}, Case{"No Such Layer", 0}}) {
        GameObject* go = GameObject::Create("Drop");
        // Held inactive until resultLayer is set, so that the drop already has its layer name when
        // it wakes.
        go->SetActive(false);
        go->AddComponent<DoughDrop>()->resultLayer = c.layer;
        go->SetActive(true);
        // Stops two frames before the settle time, when the layer must be unchanged; the three
        // frames run next end one frame past it.
        engine::Engine::RunFor(DoughDrop::kSettleSeconds - 2 * engine::Engine::FrameTime());
        EXPECT_EQ(go->GetLayer(), 0) << c.layer;
        engine::Engine::RunFor(3 * engine::Engine::FrameTime());
        EXPECT_EQ(go->GetLayer(), c.expected) << c.layer;
    }
}

// Four zones fed enter and exit reports by hand.
class CoverageTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Coverage");
        // The checker stays inactive until its list of zones is filled, so it wakes with all four
        // in place.
        go->SetActive(false);
        checker = go->AddComponent<DoughLevelProgressChecker>();
        for (int i = 0; i < 4; ++i) {
            GameObject* z = GameObject::Create("Zone", go->GetTransform());
            z->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            zones.push_back(z->AddComponent<TriggerHandler>());
            checker->levelTriggerHandlers.emplace_back(zones.back());
        }
        for (int i = 0; i < 6; ++i)
            drops.push_back(GameObject::Create("Drop")->AddComponent<engine::SphereCollider>());
        go->SetActive(true);
        checker->OnOperationComplete().AddListener([this] { ++completions; });
    }
    DoughLevelProgressChecker* checker = nullptr;
    std::vector<TriggerHandler*> zones;
    std::vector<engine::Collider*> drops;
    int completions = 0;
};

// Progress is the number of covered zones over all zones, so one of four gives 0.25 however many
// drops lie in it. A zone is uncovered only when the last drop that entered it has left.
TEST_F(CoverageTest, EachZoneCountsOnceWhileAColliderIsInIt) {
    zones[0]->OnTriggerEnter(drops[0]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.25f);
    zones[0]->OnTriggerEnter(drops[1]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.25f) << "a second drop in a covered zone adds nothing";
    zones[0]->OnTriggerExit(drops[0]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.25f) << "the zone still holds a drop";
    zones[0]->OnTriggerExit(drops[1]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.0f) << "the last drop leaving uncovers the zone";
    zones[1]->OnTriggerExit(drops[2]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.0f) << "a drop never seen entering changes nothing";
    // This handler is not in the checker's list, so a drop entering it must not count as a covered
    // zone.
    TriggerHandler* stranger = GameObject::Create("Stranger")->AddComponent<TriggerHandler>();
    stranger->TriggerEnterEvent().AddListener([](TriggerHandler*, engine::Collider*) {});
    stranger->OnTriggerEnter(drops[3]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 0.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(CoverageTest, CoveringEveryZoneCompletesOnceAndStopsCounting) {
    for (int i = 0; i < 4; ++i) zones[static_cast<size_t>(i)]->OnTriggerEnter(drops[static_cast<size_t>(i)]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 1.0f);
    EXPECT_EQ(completions, 1);
    // If counting went on, this exit would lower the progress to 0.75 and the next entry would
    // complete a second time.
    zones[2]->OnTriggerExit(drops[2]);
    zones[2]->OnTriggerEnter(drops[5]);
    EXPECT_FLOAT_EQ(checker->Progress().Value(), 1.0f) << "nothing is counted after completion";
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace kitchen
