/*
 * Checks the tweens that write a single kind of value, such as a position, a scale, a colour, a
 * shader property or a place on a curve. Some tests apply a factor directly to a stopped tween
 * through a subclass that makes the update method public. Others start a run, often with a static
 * helper that adds or reuses the component, and then step the engine. One frame is 0.25 s, so two
 * frames stand halfway through a run of one second, and a run needs one more frame after its last
 * movement to report its arrival.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "engine/util/math.h"
#include "foundation/curves/bezier.h"
#include "foundation/curves/bezier_spline.h"
#include "foundation/tweens/mb_tween_bezier_curve.h"
#include "foundation/tweens/mb_tween_bezier_spline_mover.h"
#include "foundation/tweens/mb_tween_canvas_group.h"
#include "foundation/tweens/mb_tween_color.h"
#include "foundation/tweens/mb_tween_fov.h"
#include "foundation/tweens/mb_tween_position.h"
#include "foundation/tweens/mb_tween_rect_transform.h"
#include "foundation/tweens/mb_tween_rotation.h"
#include "foundation/tweens/mb_tween_scale.h"
#include "foundation/tweens/mb_tween_shader.h"
#include "foundation/tweens/mb_tween_sprite_animation.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace kitchen::Quenth;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Lets a test apply a factor directly.
template <class T>
class Probe : public T {
public:
    using T::UpdateTweenWithFactor;
};

class TweenMembersTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A quarter second is exact in binary, so sums of frames carry no rounding. It is set
        // after the base set-up so that the base cannot replace it.
        engine::Engine::SetFrameTime(0.25);
    }
};

// An idle member on a new object (with a UI rectangle when asked).
template <class T>
Probe<T>* Make(bool ui = false) {
    auto* go = engine::GameObject::Create("member");
    // The rectangle goes on before the tween, so the object already has a RectTransform when the
    // tween wakes. The tests that cast GetTransform() rely on it being there.
    if (ui) go->AddComponent<engine::RectTransform>();
    auto* t = go->AddComponent<Probe<T>>();
    // Stopped at once, so that engine frames do not apply factors of their own while a test
    // applies them by hand.
    t->Stop();
    return t;
}

engine::Sprite* MakeSprite(const std::string& name) {
    // No texture is needed, since the tests compare sprites by pointer.
    return engine::Sprite::Create(name, nullptr, engine::Rect{0, 0, 8, 8});
}

TEST_F(TweenMembersTest, SpriteFramesShareTheRunEqually) {
    auto* t = Make<MBTweenSpriteAnimation>(true);
    auto* image = t->GetGameObject()->AddComponent<engine::Image>();
    t->targetImage = image;
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 4; ++i) {
        auto* s = MakeSprite("frame" + std::to_string(i));
        sprites.push_back(s);
        t->sprites.emplace_back(s);
    }
    struct Case {
        float factor;
        int sprite;
    };
    // With four sprites the index is the factor times four, rounded down: 0.24 gives 0.96 and
    // sprite 0, 0.25 gives sprite 1, 0.74 gives 2.96 and sprite 2. At 1 and above, and below 0,
    // the tween shows sprite 0, so the index stays within the list.
    const Case cases[] = {{0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.5f, 2}, {0.74f, 2}, {0.75f, 3},
                          {0.99f, 3}, {1.0f, 0}, {1.2f, 0}, {-0.1f, 0}};
    for (const auto& c : cases) {
        t->UpdateTweenWithFactor(c.factor);
        EXPECT_EQ(t->currentSpriteIndex, c.sprite) << c.factor;
        EXPECT_EQ(image->GetSprite(), sprites[static_cast<size_t>(c.sprite)]) << c.factor;
    }
}

TEST_F(TweenMembersTest, UndershootingCurveHoldsTheFirstSprite) {
    auto* t = Make<MBTweenSpriteAnimation>(true);
    auto* image = t->GetGameObject()->AddComponent<engine::Image>();
    t->targetImage = image;
    auto* a = MakeSprite("a");
    auto* b = MakeSprite("b");
    t->sprites = {a, b};
    t->easingMethod = EasingMethod::Curve;
    // Dips below zero before rising to 1.
    t->curve = engine::AnimationCurve({{0.0f, 0.0f, -4.0f, -4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Guards the set-up: the step below applies the curve at 0.25, and the test has a meaning only
    // if that value is negative. Scaled by the sprite count, it would point before the first
    // sprite.
    ASSERT_LT(t->curve.Evaluate(0.25f), 0.0f);
    t->SetEndState(0.0f, 1.0f);
    engine::Engine::Step(1);
    EXPECT_EQ(t->currentSpriteIndex, 0);
    EXPECT_EQ(image->GetSprite(), a);
}

// Factor 1.1 shows which members pass their end and which stop there.
TEST_F(TweenMembersTest, ClampedAndUnclampedMembers) {
    struct Case {
        const char* name;
        bool clamped;
        std::function<float(float)> run;
    };
    // Each entry builds a new object, applies the factor and returns one number scaled so that 0
    // is the start and 1 the end. A tween that passes its end therefore returns the factor itself,
    // and a clamped one returns 1 for 1.1.
    const std::vector<Case> cases = {
        {"position", false,
         [](float k) {
             auto* t = Make<MBTweenPosition>();
             t->target = t->GetTransform();
             // Just the end is set. The start keeps its default, which has to be zero for factor
             // 0.5 to read as 0.5.
             t->endPosition = Vector3(1, 0, 0);
             t->UpdateTweenWithFactor(k);
             return t->GetTransform()->GetLocalPosition().x;
         }},
        {"global position", false,
         [](float k) {
             auto* t = Make<MBTweenPositionGlobal>();
             t->target = t->GetTransform();
             t->endPosition = Vector3(0, 1, 0);
             t->UpdateTweenWithFactor(k);
             return t->GetTransform()->GetPosition().y;
         }},
        {"rect position", false,
         [](float k) {
             auto* t = Make<MBTweenRectTransformPosition>(true);
             // The cast gives null for a plain transform, which is why Make is called with true
             // here.
             auto* rt = dynamic_cast<engine::RectTransform*>(t->GetTransform());
             t->target = rt;
             t->endPosition = Vector2(1, 0);
             t->UpdateTweenWithFactor(k);
             return rt->GetAnchoredPosition().x;
         }},
        {"ui position", false,
         [](float k) {
             auto* t = Make<MBTweenUIPosition>(true);
             auto* rt = dynamic_cast<engine::RectTransform*>(t->GetTransform());
             t->target = rt;
             t->endPosition = Vector2(0, 1);
             t->UpdateTweenWithFactor(k);
             return rt->GetAnchoredPosition().y;
         }},
        {"scale", false,
         [](float k) {
             auto* t = Make<MBTweenScale>();
             t->target = t->GetTransform();
             t->startScale = Vector3(0.0f);
             t->endScale = Vector3(1.0f);
             t->UpdateTweenWithFactor(k);
             return t->Scale().z;
         }},
        {"rect size", true,
         [](float k) {
             auto* t = Make<MBTweenRectTransformSize>(true);
             auto* rt = dynamic_cast<engine::RectTransform*>(t->GetTransform());
             t->target = rt;
             t->startSize = Vector2(0.0f);
             t->endSize = Vector2(1.0f);
             t->UpdateTweenWithFactor(k);
             return rt->GetSizeDelta().x;
         }},
        {"fov", true,
         [](float k) {
             auto* t = Make<MBTweenFOV>();
             auto* cam = t->GetGameObject()->AddComponent<engine::Camera>();
             t->target = cam;
             t->startFOV = 0.0f;
             t->endFOV = 1.0f;
             t->UpdateTweenWithFactor(k);
             return cam->fieldOfView;
         }},
        {"color", true,
         [](float k) {
             auto* t = Make<MBTweenColor>();
             auto* m = engine::Material::Create("Standard");
             t->materials = {m};
             t->startColor = Color(0, 0, 0, 1);
             // Red, green and blue all run from 0 to 1, so reading blue alone is enough.
             t->endColor = Color(1, 1, 1, 1);
             t->UpdateTweenWithFactor(k);
             return m->GetColor().b;
         }},
        {"shader float", true,
         [](float k) {
             auto* t = Make<MBTweenShaderFloat>();
             auto* r = t->GetGameObject()->AddComponent<engine::Renderer>();
             t->renderers = {r};
             t->propertyName = "_Cut";
             t->endParam = 1.0f;
             t->UpdateTweenWithFactor(k);
             engine::MaterialPropertyBlock b;
             // The tween writes to the renderer's property block, so the value is read from there
             // and not from a material.
             r->GetPropertyBlock(b);
             return b.GetFloat("_Cut");
         }},
        {"rotation", true,
         [](float k) {
             auto* t = Make<MBTweenRotation>();
             // No target is set, because this tween turns its own object. Dividing by 40 brings
             // the angle back to the common scale: factor 0.5 gives 20 degrees, and 20 / 40 = 0.5.
             t->endRotation = Vector3(0, 40, 0);
             t->UpdateTweenWithFactor(k);
             return engine::math::EulerAngles(t->GetTransform()->GetLocalRotation()).y / 40.0f;
         }},
        {"rotation eulers", true,
         [](float k) {
             auto* t = Make<MBTweenRotationEulers>();
             // A start other than zero shows that both ends count: factor 0.5 gives 10 + 0.5 x 40
             // = 30 degrees, and (30 - 10) / 40 = 0.5. Without the clamp, 1.1 would give 54
             // degrees.
             t->startRotation = Vector3(0, 10, 0);
             t->endRotation = Vector3(0, 50, 0);
             t->UpdateTweenWithFactor(k);
             return (engine::math::EulerAngles(t->GetTransform()->GetLocalRotation()).y - 10.0f) / 40.0f;
         }},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.run(0.5f), 0.5f, 1e-4f) << c.name;
        // Inside the range both kinds agree, so it takes a factor past 1, as an overshooting curve
        // can produce, to tell them apart.
        EXPECT_NEAR(c.run(1.1f), c.clamped ? 1.0f : 1.1f, 1e-4f) << c.name;
    }
}

TEST_F(TweenMembersTest, CanvasGroupAndColorReachTheirTargets) {
    auto* g = Make<MBTweenCanvasGroup>(true);
    auto* group = g->GetGameObject()->AddComponent<engine::CanvasGroup>();
    g->target = group;
    // No delay and a length of one second, so the two frames below bring alpha halfway.
    g->SetEndState(0.0f, 1.0f);
    engine::Engine::Step(2);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);

    // The colour tween finds its graphic on its target when it wakes.
    auto* labelGo = engine::GameObject::Create("label");
    auto* image = labelGo->AddComponent<engine::Image>();
    auto* go = engine::GameObject::Create("tint");
    // Kept inactive while it is set up, so the tween wakes with its target in place. On an active
    // object it would wake before target is assigned and find no graphic.
    go->SetActive(false);
    auto* c = go->AddComponent<MBTweenColor>();
    c->target = labelGo;
    auto* m = engine::Material::Create("Standard");
    c->materials = {m};
    c->startColor = Color(0, 0, 0, 1);
    c->endColor = Color(1, 0, 0, 1);
    go->SetActive(true);
    EXPECT_EQ(c->uiGraphicElement.Get(), image);
    // The jump needs no frame, and one factor writes both outputs: the graphic found on the target
    // and the material in the list.
    c->SetEndStateImmediately();
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(m->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(c->Color(), Color(1, 0, 0, 1));
}

TEST_F(TweenMembersTest, MoveToStartsFromTheCurrentPositionWithFreshEvents) {
    auto* go = engine::GameObject::Create("mover");
    go->GetTransform()->SetLocalPosition(Vector3(2, 0, 0));
    MBTweenPosition::MoveTo(go->GetTransform(), Vector3(4, 0, 0), 1.0f);
    auto* t = go->GetComponent<MBTweenPosition>();
    ASSERT_NE(t, nullptr);
    int stale = 0;
    t->OnEndStateSet.AddListener([&] { ++stale; });
    // Half of the run has passed: 2 + 0.5 x (4 - 2) = 3. It has not ended, so the listener has had
    // no call when the next MoveTo replaces the run.
    engine::Engine::Step(2);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 3.0f);
    // A second call reuses the component, starts where the object stands and
    // drops the listeners of the first.
    MBTweenPosition::MoveTo(go->GetTransform(), Vector3(0, 0, 0), 0.5f);
    EXPECT_EQ(go->GetComponents<MBTweenPosition>().size(), 1u);
    // Half a second takes two frames, and the third is the one that raises the end event. With
    // fewer frames, stale would stay 0 even if the old listener were still attached.
    engine::Engine::Step(3);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(stale, 0);

    // The global mover reports each world position.
    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform()->SetPosition(Vector3(0, 10, 0));
    auto* child = engine::GameObject::Create("child", parent->GetTransform());
    MBTweenPositionGlobal::MoveTo(child->GetTransform(), Vector3(0, 12, 0), 1.0f);
    std::vector<float> ys;
    // Set after MoveTo, because that call adds the component. The child starts at world height 10,
    // so the two frames report 10 + 0.25 x 2 = 10.5 and 10 + 0.5 x 2 = 11.
    child->GetComponent<MBTweenPositionGlobal>()->OnUpdateValue = [&](const Vector3& p) { ys.push_back(p.y); };
    engine::Engine::Step(2);
    EXPECT_EQ(ys, (std::vector<float>{10.5f, 11.0f}));
}

TEST_F(TweenMembersTest, RotateToStartsFromTheObjectsOwnRotation) {
    auto* go = engine::GameObject::Create("turner");
    go->GetTransform()->SetLocalRotation(engine::math::Euler(0, 90, 0));
    MBTweenRotation* t = MBTweenRotation::RotateTo(go->GetTransform(), Vector3(0, 180, 0), 1.0f);
    ASSERT_NE(t, nullptr);
    // The start is read from the object's current rotation, so half of the run stands at 90 + 0.5
    // x 90 = 135 degrees.
    EXPECT_NEAR(t->startRotation.y, 90.0f, 1e-3f);
    engine::Engine::Step(2);
    EXPECT_NEAR(engine::math::EulerAngles(go->GetTransform()->GetLocalRotation()).y, 135.0f, 1e-2f);

    auto* go2 = engine::GameObject::Create("turner2");
    go2->GetTransform()->SetLocalRotation(engine::math::Euler(0, 20, 0));
    MBTweenRotationEulers* e = MBTweenRotationEulers::RotateTo(go2->GetTransform(), Vector3(0, 60, 0), 1.0f);
    EXPECT_NEAR(e->startRotation.y, 20.0f, 1e-3f);
    // Four frames fill the second, and the fifth is the arrival.
    engine::Engine::Step(5);
    EXPECT_NEAR(engine::math::EulerAngles(go2->GetTransform()->GetLocalRotation()).y, 60.0f, 1e-2f);
}

TEST_F(TweenMembersTest, ScaleToRunsAtOnceOrAfterItsStoredDelay) {
    auto* go = engine::GameObject::Create("grower");
    MBTweenScale* t = MBTweenScale::ScaleTo(go->GetTransform(), Vector3(3.0f), 1.0f);
    t->delay = 0.75f;  // the first form ignores the tween's own delay
    // The component is reused and starts from scale 1 again, since no frame has run in between. If
    // the stored 0.75 s counted, two frames would leave the scale at 1; without it they reach 1 +
    // 0.5 x 2 = 2.
    MBTweenScale::ScaleTo(go->GetTransform(), Vector3(3.0f), 1.0f);
    engine::Engine::Step(2);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);

    auto* go2 = engine::GameObject::Create("late");
    // The form with a fourth argument stores and obeys a delay. The first frame is spent waiting;
    // the second completes the 0.5 s and already moves by its whole 0.25 s, half of the run, which
    // gives 1.5.
    MBTweenScale* late = MBTweenScale::ScaleTo(go2->GetTransform(), Vector3(2.0f), 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(late->delay, 0.5f);
    engine::Engine::Step(1);
    EXPECT_FLOAT_EQ(go2->GetTransform()->GetLocalScale().x, 1.0f);
    engine::Engine::Step(1);
    EXPECT_FLOAT_EQ(go2->GetTransform()->GetLocalScale().x, 1.5f);

    // A UI rectangle is scaled through uiTarget when nothing was set.
    auto* uiGo = engine::GameObject::Create("ui");
    auto* rt = uiGo->AddComponent<engine::RectTransform>();
    // The rectangle has to be on the object already, because the tween looks for it when it wakes
    // during this call.
    auto* s = uiGo->AddComponent<MBTweenScale>();
    EXPECT_EQ(s->uiTarget.Get(), rt);
    EXPECT_EQ(s->target.Get(), nullptr);
}

TEST_F(TweenMembersTest, ChangeFOVToAndUIMoveToStartFromTheCurrentValue) {
    auto* camGo = engine::GameObject::Create("camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fieldOfView = 40.0f;
    MBTweenFOV* f = MBTweenFOV::ChangeFOVTo(cam, 60.0f, 1.0f);
    ASSERT_NE(f, nullptr);
    engine::Engine::Step(2);
    // Halfway between the camera's own 40 and the requested 60.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);

    auto* uiGo = engine::GameObject::Create("ui");
    auto* rt = uiGo->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(Vector2(10, 0));
    MBTweenUIPosition::MoveTo(rt, Vector2(20, 10), 0.5f);
    // One frame is half of the 0.5 s run, so both coordinates move halfway: (10 + 5, 0 + 5).
    engine::Engine::Step(1);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(15, 5));
}

TEST_F(TweenMembersTest, BezierTweensFollowThreeOrFourPointsAndWarnOtherwise) {
    auto* go = engine::GameObject::Create("flier");
    const std::vector<Vector3> cubic = {Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(4, 4, 0), Vector3(4, 0, 0)};
    MBTweenBezierCurve::Move(go, cubic, 1.0f);
    engine::Engine::Step(2);
    // At factor 0.5 the four points weigh 1, 3, 3 and 1 eighths, which puts the object at (2, 3,
    // 0).
    EXPECT_EQ(go->GetTransform()->GetPosition(), kitchen::Bezier::GetPoint(cubic[0], cubic[1], cubic[2], cubic[3], 0.5f));

    auto* pointsGo = engine::GameObject::Create("points");
    std::vector<engine::Transform*> marks;
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(2, 2, 0), Vector3(4, 0, 0)}) {
        auto* m = engine::GameObject::Create("mark", pointsGo->GetTransform());
        m->GetTransform()->SetPosition(p);
        marks.push_back(m->GetTransform());
    }
    auto* go2 = engine::GameObject::Create("flier2");
    MBTweenTransformBezierCurve::Move(go2, marks, 1.0f);
    engine::Engine::Step(2);
    // Three points make a quadratic curve whose middle weighs them 1/4, 1/2 and 1/4: x = 0 + 1 + 1
    // = 2 and y = 0 + 1 + 0 = 1.
    EXPECT_EQ(go2->GetTransform()->GetPosition(), Vector3(2, 1, 0));
    marks[1]->SetPosition(Vector3(2, 4, 0));  // the curve follows its points
    engine::Engine::Step(2);
    EXPECT_EQ(go2->GetTransform()->GetPosition(), Vector3(4, 0, 0));

    auto* go3 = engine::GameObject::Create("flier3");
    go3->GetTransform()->SetPosition(Vector3(9, 9, 9));
    MBTweenBezierCurve::Move(go3, {Vector3(0), Vector3(1)}, 1.0f);
    // Opened after Move, so it counts what the two frames log: one warning a frame. The object
    // stays where it stood.
    engine::LogCapture cap;
    engine::Engine::Step(2);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "MBTweenBezierCurve: bezier points count should be 3 or 4!"));
    EXPECT_EQ(go3->GetTransform()->GetPosition(), Vector3(9, 9, 9));
}

TEST_F(TweenMembersTest, SplineMoverWalksCurveByCurveAtConstantSpeed) {
    auto* splineGo = engine::GameObject::Create("spline");
    auto* spline = splineGo->AddComponent<kitchen::BezierSpline>();
    // Two straight curves of length 1 along x.
    spline->points = {Vector3(0, 0, 0), Vector3(0.25f, 0, 0), Vector3(0.75f, 0, 0), Vector3(1, 0, 0),
                      Vector3(1.25f, 0, 0), Vector3(1.75f, 0, 0), Vector3(2, 0, 0)};
    // Seven points make two curves, because neighbouring curves share the point at index 3. There
    // is one mode for each of the three joints.
    spline->modes = {kitchen::BezierControlPointMode::Free, kitchen::BezierControlPointMode::Free,
                     kitchen::BezierControlPointMode::Free};
    auto* go = engine::GameObject::Create("rider");
    auto* mover = go->AddComponent<MBTweenBezierSplineMover>();
    mover->Stop();
    mover->spline = spline;
    // Given an easing on purpose, so that the test can see it set aside during the ride and put
    // back afterwards.
    mover->easingMethod = EasingMethod::EaseIn;
    mover->easingType = EasingType::Quadratic;
    int finished = 0;
    // The numbers are the joints to leave from and to reach, then a speed. At 2 units a second one
    // frame covers 0.5 units, and a curve of length 1 takes half a second.
    mover->MoveBetweenSplines(0, 2, 2.0f, [&] { ++finished; });
    // Easing would change the pace within each curve and break the constant speed, so the mover
    // works without it until the last curve has ended.
    EXPECT_EQ(mover->easingMethod, EasingMethod::None);
    engine::Engine::Step(1);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 0.5f, 1e-2f);
    engine::Engine::Step(3);  // the first curve ends on the frame past it
    EXPECT_EQ(mover->curveIndex, 1);
    engine::Engine::Step(3);
    EXPECT_EQ(finished, 1);
    // The callback has run once for the whole ride and not once per curve, and the rider stands on
    // the last joint.
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 2.0f, 1e-3f);
    EXPECT_EQ(mover->easingMethod, EasingMethod::EaseIn);

    // Back down from joint 2 to joint 1 runs the second curve toward its begin.
    mover->MoveBetweenSplines(2, 1, 2.0f, [&] { ++finished; });
    engine::Engine::Step(4);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 1.0f, 1e-3f);

    // Without a spline it switches itself off.
    mover->spline = nullptr;
    // The run can still be started without a spline; the first frame notices that it is missing
    // and disables the mover.
    mover->SetEndState(0.0f, 1.0f);
    engine::Engine::Step(1);
    EXPECT_FALSE(mover->IsEnabled());
}

TEST_F(TweenMembersTest, SplineMoverTurnsTheChosenAxisTowardTheCurve) {
    auto* splineGo = engine::GameObject::Create("spline");
    auto* spline = splineGo->AddComponent<kitchen::BezierSpline>();
    // A straight curve along x has the direction (1, 0, 0) at any factor, so just the chosen axis
    // and the damping decide the result.
    spline->points = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)};
    auto* go = engine::GameObject::Create("rider");
    auto* mover = go->AddComponent<Probe<MBTweenBezierSplineMover>>();
    mover->Stop();
    mover->spline = spline;
    mover->applyDirection = true;
    mover->followVector = MBTweenBezierSplineMover::FollowVector::FollowForward;
    mover->UpdateTweenWithFactor(1.0f);  // near the end the axis snaps fully
    EXPECT_NEAR(engine::math::Dot(go->GetTransform()->Forward(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
    mover->followVector = MBTweenBezierSplineMover::FollowVector::FollowUp;
    mover->UpdateTweenWithFactor(1.0f);
    EXPECT_NEAR(engine::math::Dot(go->GetTransform()->Up(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
    // Earlier on it only turns by the damping share.
    go->GetTransform()->SetRotation(engine::math::Euler(0, 0, 0));
    mover->followVector = MBTweenBezierSplineMover::FollowVector::FollowBackward;
    mover->followDamping = 0.5f;
    mover->UpdateTweenWithFactor(0.5f);
    // Following backward aims the forward axis at (-1, 0, 0). Half of the way there from (0, 0, 1)
    // is (-0.5, 0, 0.5), about (-0.707, 0, 0.707) when normalised. The rotation was reset above
    // because this sum starts from a forward axis of +Z.
    const Vector3 expected = engine::math::Normalize(Vector3(0, 0, 1) + 0.5f * (Vector3(-1, 0, 0) - Vector3(0, 0, 1)));
    EXPECT_NEAR(engine::math::Dot(go->GetTransform()->Forward(), expected), 1.0f, 1e-4f);
}

}  // namespace
