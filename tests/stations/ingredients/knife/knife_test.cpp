/*
 * Exercises the knife at two levels. KnifeTest drives whole knives by pointer presses and by
 * raising the shared cut event, checking chop timing, the climb through the rage tiers and the
 * fly-in. CutterTest takes the cutter out of a knife and feeds its trigger callbacks by hand: Cut
 * arms it, entering objects are collected, a stay starts the cutting, and the callback delivers
 * the pieces over later frames. Time advances only through Engine::Step, so the tests count
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "content/cutting_stage_templates.h"
#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "core/settings/game_settings.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/knife/knife.h"
#include "stations/ingredients/knife/tirgger_cutter.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using Behavior = Knife::KnifeBehaviorType;

RageSettings Tier(int cuts, float animationTime, float angle = 0.0f) {
    RageSettings tier;
    tier.cutCountToNextRage = cuts;
    tier.animationTime = animationTime;
    tier.yAxisRotationAngle = angle;
    return tier;
}

// The authored chef's knife, free in the scene, and tomatoes made from the
// authored template.
class KnifeTest : public testing::EngineTest {
protected:
    // The three-tier ladder is written before any test makes a knife, since a knife examines its
    // tiers on creation.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        GameSettings::Instance()->knifeRageSettings.rageSettings = {Tier(5, 0.2f), Tier(5, 0.1f, 20.0f),
                                                                     Tier(5, 0.05f, 40.0f)};
    }
    static Knife* MakeKnife(const std::string& path = content::kKnifeChefPath) {
        return engine::Instantiate(engine::Assets::Load<GameObject>(path))->GetComponent<Knife>();
    }
    static Cuttable* Tomato(const Vector3& at) {
        auto* tomato = engine::Instantiate(
            engine::Assets::Load<GameObject>(content::IngredientTemplatePath(IngredientType::Tomato)));
        tomato->GetTransform()->SetPosition(at);
        auto* cuttable = tomato->GetComponent<Cuttable>();
        // Without gravity the tomato stays where the test puts it, however many frames pass.
        cuttable->CachedRigidbody()->SetUseGravity(false);
        return cuttable;
    }
    // The blade can touch things only while its trigger collider is enabled, so that flag shows
    // whether a chop is in progress.
    static bool Armed(Knife* knife) { return knife->cutter->collider->IsEnabled(); }
    // Converts seconds to frames at 60 a second. Adding 0.5 rounds to the nearest, so a product
    // slightly under a whole number does not lose a frame: 0.2 s gives 12 and 0.05 s gives 3.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
    // The condition is tested before each step, so nothing is stepped if it already holds. It is
    // tested once more at the end, so success on the last allowed frame still counts.
    static bool StepFramesUntil(const std::function<bool()>& condition, int frames = 60) {
        for (int i = 0; i < frames && !condition(); ++i) Engine::Step();
        return condition();
    }
};

TEST_F(KnifeTest, ChopsComeOnePeriodAfterThePressAtTheTiersPace) {
    struct Case {
        float animationTime;
        float period;
    };
    for (const Case& c : {Case{0.2f, 0.2f}, Case{0.1f, 0.1f}}) {
        Knife* knife = MakeKnife();
        knife->SetKnifeBehaviorType(Behavior::Cut);
        // Has to follow SetKnifeBehaviorType, because entering Cut puts the knife back on the
        // bottom tier and would override this pace.
        knife->SetNewRageSettings(Tier(5, c.animationTime));
        // The authored chop animation lasts 0.5 s.
        EXPECT_NEAR(knife->ChopPeriod(), c.period, 1e-5f);
        knife->PointerDown(Vector3(0.0f));
        // Stops one frame short of the period: 11 of 12 frames for 0.2 s, 5 of 6 for 0.1 s. The
        // next single step must arm the blade.
        Engine::Step(Frames(c.period) - 1);
        EXPECT_FALSE(Armed(knife)) << c.animationTime;
        Engine::Step(1);
        EXPECT_TRUE(Armed(knife)) << c.animationTime;
        knife->PointerUp(Vector3(0.0f));
        engine::DestroyImmediate(knife->GetGameObject());
    }
}

TEST_F(KnifeTest, AFingerLiftedBeforeThePeriodEndsChopsNothing) {
    Knife* knife = MakeKnife();
    knife->SetKnifeBehaviorType(Behavior::Cut);
    knife->PointerDown(Vector3(0.0f));
    // The bottom tier's period is 12 frames and the finger is lifted after 6. The following 60
    // frames would reveal a chop that had stayed scheduled.
    Engine::Step(Frames(0.1f));
    knife->PointerUp(Vector3(0.0f));
    Engine::Step(Frames(1.0f));
    EXPECT_FALSE(Armed(knife));
    EXPECT_FALSE(knife->IsChopping());
}

TEST_F(KnifeTest, CuttingStrokesClimbTheLadderAndTheLastTierOnlyRestartsTheCount) {
    Knife* knife = MakeKnife();
    knife->SetKnifeBehaviorType(Behavior::Cut);
    // The cut event is shared by all knives and passes the cutter that struck, so each knife has
    // to pick out its own strokes.
    Knife* other = MakeKnife();
    // Another knife's strokes do not count.
    for (int i = 0; i < 7; ++i) TirggerCutter::OnCut().Invoke(other->cutter.Get());
    EXPECT_EQ(knife->CutCounter(), 0);
    struct Step {
        int strokes;
        int tier;
        int counter;
    };
    // Each tier needs 5 strokes. Four leave the counter at 4, the fifth moves to tier 1 and clears
    // it, and five more reach tier 2. There the fifth stroke clears the counter but the tier stays
    // at 2.
    for (const Step& s : {Step{4, 0, 4}, Step{1, 1, 0}, Step{5, 2, 0}, Step{4, 2, 4}, Step{1, 2, 0}}) {
        for (int i = 0; i < s.strokes; ++i) TirggerCutter::OnCut().Invoke(knife->cutter.Get());
        EXPECT_EQ(knife->CurrentRageIndex(), s.tier);
        EXPECT_EQ(knife->CutCounter(), s.counter);
    }
    // The higher tier chops faster and turns the blade.
    EXPECT_NEAR(knife->ChopPeriod(), 0.05f, 1e-5f);
    // The blade turns over time, so half a second is given before measuring. A turn of 40 degrees
    // about the vertical axis makes the forward x equal to sin 40, about 0.643.
    Engine::Step(Frames(0.5f));
    const Vector3 forward = knife->rotateTransform->Forward();
    EXPECT_NEAR(forward.x, std::sin(glm::radians(40.0f)), 1e-3f);
    // A new chopping turn starts at the bottom again.
    knife->SetKnifeBehaviorType(Behavior::Cut);
    EXPECT_EQ(knife->CurrentRageIndex(), 0);
}

// Six strokes would be enough to climb a tier while cutting. In Clean mode no tier is active,
// which the index -1 expresses, and the physics collider is off.
TEST_F(KnifeTest, StrokesWhileScrapingDoNotClimb) {
    Knife* knife = MakeKnife();
    knife->SetKnifeBehaviorType(Behavior::Clean);
    for (int i = 0; i < 6; ++i) TirggerCutter::OnCut().Invoke(knife->cutter.Get());
    EXPECT_EQ(knife->CurrentRageIndex(), -1);
    EXPECT_FALSE(knife->physicsBoxCollider->IsEnabled());
}

TEST_F(KnifeTest, AnEmptyLadderWarnsAndChopsWithOneDefaultTier) {
    GameSettings::Instance()->knifeRageSettings.rageSettings.clear();
    // The capture must exist before the knife is made, because the warning is logged during
    // creation.
    engine::LogCapture log;
    Knife* knife = MakeKnife();
    EXPECT_TRUE(log.HasSubstring("has no rage tiers"));
    knife->SetKnifeBehaviorType(Behavior::Cut);
    EXPECT_EQ(knife->CurrentRageIndex(), 0);
    // Twelve strokes, more than two authored tiers would need, still leave the index at 0: the
    // default tier has none above it.
    for (int i = 0; i < 12; ++i) TirggerCutter::OnCut().Invoke(knife->cutter.Get());
    EXPECT_EQ(knife->CurrentRageIndex(), 0);
}

TEST_F(KnifeTest, AFlyInWithoutSpeedLandsAtOnce) {
    Knife* knife = MakeKnife();
    // Flight time cannot be derived from a speed of zero, so the knife is placed at the target and
    // the callback runs inside the call, before any frame is stepped.
    knife->showKnifeMoveVelocity = 0.0f;
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({3.0f, 0.0f, 1.0f});
    bool arrived = false;
    knife->MoveKnifeToCutSpace(target->GetTransform(), [&arrived] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_EQ(knife->GetTransform()->GetPosition(), Vector3(3.0f, 0.0f, 1.0f));
    // A negative speed is treated the same way. The flag is reset first so that it proves the
    // second callback ran.
    knife->moveToCleanBoardTransformSettings.velocity = -1.0f;
    arrived = false;
    knife->MoveKnifeToCleanTransform(target->GetTransform(), [&arrived] { arrived = true; });
    EXPECT_TRUE(arrived);
}

// A cutter alone, its trigger fed by hand.
class CutterTest : public KnifeTest {
protected:
    void SetUp() override {
        KnifeTest::SetUp();
        knife = MakeKnife();
        cutter = knife->cutter.Get();
        // One frame lets the new knife's components start before the cutter is used.
        Engine::Step();
    }
    std::vector<Cuttable*> Row(int count) {
        std::vector<Cuttable*> row;
        // Stacked up the vertical line that every blade plane of the knife holds.
        for (int i = 0; i < count; ++i) row.push_back(Tomato({0.0f, i * 3.0f, 0.0f}));
        Engine::Step(2);  // they may be cut from the frame after they start
        return row;
    }
    Knife* knife = nullptr;
    TirggerCutter* cutter = nullptr;
};

TEST_F(CutterTest, AStrokeCutsAtMostTenObjectsOnePerFrameAndCountsEachOnce) {
    std::vector<Cuttable*> row = Row(11);
    bool done = false;
    std::vector<Cuttable*> pieces;
    // Arms the cutter. The results are copied out because the callback runs some frames later,
    // after the last object has been cut.
    cutter->Cut(1.0f, 0.0f, [&](bool cut, const std::vector<Cuttable*>& p) {
        done = cut;
        pieces = p;
    });
    cutter->OnTriggerEnter(row[0]->CachedCollider());
    cutter->OnTriggerEnter(row[0]->CachedCollider());  // the same object again
    // Offers row[0] a third time along with the ten others. Repeats are ignored and the limit of
    // ten leaves out the last.
    for (Cuttable* c : row) cutter->OnTriggerEnter(c->CachedCollider());
    EXPECT_EQ(cutter->Collected().size(), 10u);
    // The stay callback closes the collecting: the trigger is switched off at once and the cutting
    // starts on the next frame.
    cutter->OnTriggerStay(row[0]->CachedCollider());
    EXPECT_FALSE(cutter->collider->IsEnabled());
    // These references turn null when their object is destroyed, which lets the loop count the cut
    // tomatoes without touching dead pointers.
    std::vector<engine::Ref<Cuttable>> refs(row.begin(), row.end());
    for (int frame = 1; frame <= 10; ++frame) {
        Engine::Step();
        int gone = 0;
        for (const auto& r : refs) gone += r ? 0 : 1;
        EXPECT_EQ(gone, frame) << "one cut a frame";
    }
    Engine::Step(2);
    EXPECT_TRUE(done);
    // Each of the ten tomatoes is replaced by two pieces.
    EXPECT_EQ(pieces.size(), 20u);
    EXPECT_TRUE(refs[10]) << "the eleventh stays whole";
    EXPECT_TRUE(cutter->Collected().empty());
}

TEST_F(CutterTest, ThePiecesOfACutFlyApartAlongTheBladeNormal) {
    std::vector<Cuttable*> row = Row(1);
    std::vector<Cuttable*> pieces;
    cutter->Cut(2.0f, 0.0f, [&](bool, const std::vector<Cuttable*>& p) { pieces = p; });
    cutter->OnTriggerEnter(row[0]->CachedCollider());
    // The blade plane passes through the tomato.
    knife->GetTransform()->SetPosition(row[0]->GetTransform()->GetPosition() - Vector3(0, 2.0f, 0));
    cutter->OnTriggerStay(row[0]->CachedCollider());
    // Waits for the callback, and stops the test if two pieces do not arrive, since both are
    // indexed below.
    ASSERT_TRUE(CutterTest::StepFramesUntil([&pieces] { return pieces.size() == 2; }));
    Engine::Step(2);
    const Vector3 normal = cutter->collider->GetTransform()->Forward();
    // The first piece comes from the side the normal points to and moves along it; the second
    // moves against it. Opposite signs of the dot product show that they separate.
    EXPECT_GT(glm::dot(pieces[0]->CachedRigidbody()->GetVelocity(), normal), 0.0f);
    EXPECT_LT(glm::dot(pieces[1]->CachedRigidbody()->GetVelocity(), normal), 0.0f);
}

TEST_F(CutterTest, AStrokeThatTouchedNothingStaysArmedAndReportsNoCut) {
    int calls = 0;
    int raised = 0;
    TirggerCutter::OnCut().Add([&raised](TirggerCutter*) { ++raised; });
    // Adds 100 for a cut and 1 for a miss, so a single number tells the outcomes apart. The 0
    // expected below means that the callback has not run at all.
    cutter->Cut(1.0f, 0.0f, [&calls](bool cut, const std::vector<Cuttable*>&) { calls += cut ? 100 : 1; });
    Engine::Step(5);
    EXPECT_TRUE(cutter->collider->IsEnabled());
    EXPECT_EQ(calls, 0);
    // An object that cannot be cut yet is not collected.
    Cuttable* fresh = Tomato({0.0f, 0.0f, 20.0f});
    // No frame is stepped after the tomato is made, unlike in Row, so it is not yet ready to be
    // cut and the armed trigger must pass over it.
    cutter->OnTriggerEnter(fresh->CachedCollider());
    EXPECT_TRUE(cutter->Collected().empty());
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace kitchen
