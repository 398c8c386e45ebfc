/*
 * Sends strokes across a row of tomato ingredients and checks which of them get cut. World x
 * positions become screen points through the camera, and these go either straight to
 * StrokeCutPlanes and StrokeCut or into the pointer methods of SwipeCut and Cutter. SwipeCut cuts
 * while the pointer moves, provided its threshold is passed; Cutter waits until the pointer is
 * lifted. The engine is stepped after tomatoes are placed and again after a gesture, before the
 * final count is taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "core/camera/camera_controller.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/swipe/cutter.h"
#include "stations/ingredients/swipe/stroke_cut.h"
#include "stations/ingredients/swipe/swipe_cut.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

// A camera looking straight down at a row of tomatoes along x.
class SwipeTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        GameObject* go = GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
        go->GetTransform()->SetRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
        camera = go->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        controller = go->AddComponent<CameraController>();
        controller->currentCamera = camera;
    }
    // Gravity is off and the body is kinematic, so the tomato stays at the x where the sampled
    // rays expect it.
    Cuttable* Tomato(float x) {
        auto* go = engine::Instantiate(
            engine::Assets::Load<GameObject>(content::IngredientTemplatePath(IngredientType::Tomato)));
        go->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        auto* cuttable = go->GetComponent<Cuttable>();
        cuttable->CachedRigidbody()->SetUseGravity(false);
        cuttable->CachedRigidbody()->SetIsKinematic(true);
        return cuttable;
    }
    Vector3 Screen(float x) const {
        const Vector3 p = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
        return {p.x, p.y, 0.0f};
    }
    // Counts the ingredients that are not parts of a cut one, so the number falls by one for each
    // whole tomato cut, however many pieces appear.
    static int Whole() {
        int n = 0;
        for (Cuttable* c : CuttablesController::Cuttables()) n += c->IsPart() ? 0 : 1;
        return n;
    }
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(SwipeTest, RaysSampleTheStrokeWithoutItsEndAndCutEachIngredientOnce) {
    struct Case {
        std::vector<float> tomatoes;
        size_t cuts;
    };
    // Five rays from x = -4 toward 6: at -4, -2, 0, 2 and 4; 6 is never sampled.
    for (const Case& c : {Case{{-4, -2, 0, 2, 4}, 5}, Case{{6}, 0}, Case{{-4, 5.5f}, 1}}) {
        // Walks a copy of the list, because destroying an ingredient can change the list while the
        // loop runs.
        for (Cuttable* old : std::vector<Cuttable*>(CuttablesController::Cuttables()))
            engine::DestroyImmediate(old->GetGameObject());
        for (float x : c.tomatoes) Tomato(x);
        engine::Engine::Step(2);
        // The rays are (6 - (-4)) / 5 = 2 apart, so in the last case the final ray at x = 4 misses
        // the tomato at 5.5, while the one at -4 is hit by the first ray.
        EXPECT_EQ(StrokeCutPlanes(*camera, Screen(-4.0f), Screen(6.0f), 5).size(), c.cuts);
    }
}

TEST_F(SwipeTest, ATomatoMetByManyRaysIsCutOnceByTheFirst) {
    Cuttable* wide = Tomato(0.0f);
    wide->GetTransform()->SetLocalScale(Vector3(6.0f, 1.0f, 1.0f));
    engine::Engine::Step(2);
    const auto planes = StrokeCutPlanes(*camera, Screen(-2.0f), Screen(2.0f), 5);
    ASSERT_EQ(planes.size(), 1u);
    // The rays fall at -2, -1.2, -0.4, 0.4 and 1.2. A plane within 0.6 of x = -2 fits the first
    // ray and rules out the second, which is 0.8 away.
    EXPECT_NEAR(planes[0].plane.GetDistanceToPoint(Vector3(-2.0f, 0.0f, 0.0f)), 0.0f, 0.6f);
    const auto cuts = StrokeCut(*camera, Screen(-2.0f), Screen(2.0f), 5);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].pieces.size(), 2u);
}

TEST_F(SwipeTest, ASlowSwipeNeverCutsAndAPressStartsAFreshStroke) {
    Tomato(0.0f);
    engine::Engine::Step(2);
    auto* swipe = GameObject::Create("Swipe")->AddComponent<SwipeCut>();
    swipe->cameraController = controller;
    swipe->swipeThreshold = 1000.0f;
    swipe->PointerDown(Screen(-3.0f));
    // The drags pass over the tomato at 0, so the threshold of 1000 is what keeps it whole.
    for (float x = -3.0f; x <= 3.0f; x += 0.5f) swipe->Drag(Screen(x));
    engine::Engine::Step();
    EXPECT_EQ(Whole(), 1);
    // The last drag ended at 3. A press at -1 and a move to -0.8 samples only
    // that short way; reaching back to 3 would have crossed the tomato.
    swipe->swipeThreshold = 1.0f;
    swipe->PointerDown(Screen(-1.0f));
    swipe->Drag(Screen(-0.8f));
    engine::Engine::Step();
    EXPECT_EQ(Whole(), 1);
    swipe->Drag(Screen(0.0f));
    engine::Engine::Step();
    EXPECT_EQ(Whole(), 0) << "a stroke onto it cuts";
}

TEST_F(SwipeTest, TheLineCutterCutsAlongTheWholeStrokeWhenLifted) {
    Tomato(-2.0f);
    Tomato(2.0f);
    engine::Engine::Step(2);
    auto* cutter = GameObject::Create("Cutter")->AddComponent<Cutter>();
    cutter->cameraController = controller;
    cutter->PointerDown(Screen(-4.0f));
    cutter->Drag(Screen(0.0f));
    cutter->Drag(Screen(4.0f));
    EXPECT_TRUE(cutter->IsDragging());
    // The stroke has already passed over both tomatoes, but neither is cut until PointerUp.
    EXPECT_EQ(Whole(), 2);
    cutter->PointerUp(Screen(4.0f));
    engine::Engine::Step();
    EXPECT_FALSE(cutter->IsDragging());
    EXPECT_EQ(Whole(), 0);
}

}  // namespace
}  // namespace kitchen
