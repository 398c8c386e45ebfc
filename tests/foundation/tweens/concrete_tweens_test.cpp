/*
 * Checks what each kind of tween writes to its target: transforms, UI graphics, canvas groups,
 * materials and renderer property blocks. A test builds the tween on a new game object, sets its
 * target and end values, drives it with SetEndState, SetBeginState, SetTime or whole engine
 * frames, and then reads the value back from the target and not from the tween. Constant curves
 * stand in for easing where a test needs an exact factor, including one outside 0..1. SetEndState
 * does nothing on a tween that is already at its end, so tests either build a new tween or call
 * SetBeginState before they jump to the end again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween_canvas_group.h"
#include "foundation/tweens/mtween_material_color.h"
#include "foundation/tweens/mtween_position.h"
#include "foundation/tweens/mtween_rotation.h"
#include "foundation/tweens/mtween_scale.h"
#include "foundation/tweens/mtween_shader.h"
#include "foundation/tweens/mtween_ui_color.h"
#include "foundation/tweens/mtween_ui_position.h"
#include "foundation/tweens/mtween_ui_rect_transform.h"
#include "foundation/tweens/mtween_ui_rotation.h"
#include "foundation/tweens/mtween_ui_scale.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace kitchen::MTweens;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Fixes the frame at 0.25 s, so Engine::Step(2) advances a running tween by exactly half a second
// and Step(4) by one. A quarter is exact in binary, so summed frames carry no rounding.
class ConcreteTweenTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the frame time chosen here is the one left standing
        // when the test body starts.
        EngineTest::SetUp();
        engine::Engine::SetFrameTime(0.25);
    }
};

// Without an object the tween gets a new one of its own. Pass an object when the tween must share
// it with its target, as the UI cases do with their RectTransform or Image.
template <class T>
T* Make(engine::GameObject* go = nullptr) {
    if (!go) go = engine::GameObject::Create("tween");
    return go->AddComponent<T>();
}

// A curve that is `value` everywhere: SetEndState then applies exactly it.
void Overshoot(MTween* t, float value) {
    // Both settings are needed: the curve counts only when the easing method is Curve. Because the
    // curve is flat, the factor no longer depends on the clock, so SetEndState applies 1.1 where
    // it would otherwise apply 1.
    t->easingMethod = EasingMethod::Curve;
    t->currentCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, value);
}

// Each case builds a tween with start 0 and end 1 (per component) on a fresh
// target and reads back the written value; an easing of 1.1 shows which
// members run past their end and which stop there.
TEST_F(ConcreteTweenTest, OvershootMovesUnclampedMembersPastTheEndOnly) {
    // run applies one factor to a new tween and returns the result scaled so that an unlimited
    // tween gives the factor back. clamped tells the loop below which answer to expect outside
    // 0..1.
    struct Case {
        const char* name;
        bool clamped;
        std::function<float(float factor)> run;
    };
    // The lambdas in the table capture this helper by reference, so it has to be declared before
    // the table and outlive the calls to run.
    auto apply = [](MTween* t, float factor) {
        Overshoot(t, factor);
        t->SetEndState();
    };
    const std::vector<Case> cases = {
        {"position", false,
         [&](float k) {
             // Only the end is set. The expected values rely on the default start being 0 in x, so
             // changing that default breaks this case.
             auto* t = Make<MTweenPosition>();
             t->target = t->GetTransform();
             t->endPosition = Vector3(1.0f, 0.0f, 0.0f);
             apply(t, k);
             return t->GetTransform()->GetLocalPosition().x;
         }},
        {"scale", false,
         [&](float k) {
             auto* t = Make<MTweenScale>();
             t->target = t->GetTransform();
             // Start 0 and end 1 make the scale equal to the factor: 1.1 has to come back as 1.1.
             t->startScale = Vector3(0.0f);
             t->endScale = Vector3(1.0f);
             apply(t, k);
             return t->GetTransform()->GetLocalScale().y;
         }},
        {"ui position", false,
         [&](float k) {
             auto* go = engine::GameObject::Create("ui");
             auto* rt = go->AddComponent<engine::RectTransform>();
             auto* t = Make<MTweenUIPosition>(go);
             t->target = rt;
             t->endPosition = Vector3(1.0f, 0.0f, 0.0f);
             apply(t, k);
             return rt->GetLocalPosition().x;
         }},
        {"ui scale", false,
         [&](float k) {
             auto* go = engine::GameObject::Create("ui");
             auto* rt = go->AddComponent<engine::RectTransform>();
             auto* t = Make<MTweenUIScale>(go);
             t->target = rt;
             t->startScale = Vector3(0.0f);
             t->endScale = Vector3(1.0f);
             apply(t, k);
             return rt->GetLocalScale().x;
         }},
        {"ui color", true,
         [&](float k) {
             auto* go = engine::GameObject::Create("ui");
             auto* image = go->AddComponent<engine::Image>();
             auto* t = Make<MTweenUIColor>(go);
             t->target = image;
             // Alpha is 1 at both ends, so only the colour channels show the factor, and the red
             // one is read.
             t->startColor = Color(0, 0, 0, 1);
             t->endColor = Color(1, 1, 1, 1);
             apply(t, k);
             return image->GetColor().r;
         }},
        {"canvas group", true,
         [&](float k) {
             auto* t = Make<MTweenCanvasGroup>();
             auto* group = t->GetGameObject()->AddComponent<engine::CanvasGroup>();
             t->target = group;
             t->startAlpha = 0.2f;  // inside 0..1, so the group's own limit does not hide the clamp
             t->endAlpha = 0.8f;
             apply(t, k);
             // Undoes the blend to recover the factor. At 0.5 the alpha is 0.2 + 0.5 * 0.6 = 0.5,
             // which gives 0.5 again. At 1.1 a limited tween stops at 0.8 and gives 1, while an
             // unlimited one would reach 0.86 and give 1.1.
             return (group->GetAlpha() - 0.2f) / 0.6f;
         }},
        {"material color", true,
         [&](float k) {
             auto* t = Make<MTweenMaterialColor>();
             auto* m = engine::Material::Create("Standard");
             t->material = m;
             t->propertyName = "_Tint";
             t->startColor = Color(0, 0, 0, 1);
             t->endColor = Color(1, 1, 1, 1);
             apply(t, k);
             return m->GetColor("_Tint").g;
         }},
        {"shader float", true,
         [&](float k) {
             auto* t = Make<MTweenShaderFloat>();
             auto* r = t->GetGameObject()->AddComponent<engine::Renderer>();
             t->renderers = {r};
             t->propertyName = "_Glow";
             t->endParam = 1.0f;
             apply(t, k);
             // The shader tween writes to the renderer's property block and not to a material, so
             // the value is read back through a block filled from the renderer.
             engine::MaterialPropertyBlock b;
             r->GetPropertyBlock(b);
             return b.GetFloat("_Glow");
         }},
        {"ui rect transform", true,
         [&](float k) {
             auto* go = engine::GameObject::Create("ui");
             auto* rt = go->AddComponent<engine::RectTransform>();
             auto* t = Make<MTweenUIRectTransform>(go);
             t->target = rt;
             // The x of endPosition is the left inset, which shows up as the x of the rect's lower
             // offset.
             t->endPosition = Vector2(1.0f, 0.0f);
             apply(t, k);
             return rt->GetOffsetMin().x;
         }},
    };
    // 0.5 proves that the blend itself works, while 1.1 and -0.1 test the limit at either end.
    // Each call to run builds its own objects, which matters because a second SetEndState on the
    // same tween would apply nothing.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.run(0.5f), 0.5f, 1e-5f) << c.name;
        EXPECT_NEAR(c.run(1.1f), c.clamped ? 1.0f : 1.1f, 1e-5f) << c.name;
        EXPECT_NEAR(c.run(-0.1f), c.clamped ? 0.0f : -0.1f, 1e-5f) << c.name;
    }
}

// Sets nothing but the target, so it pins the defaults: alpha from 0 to 1 in one second. Two
// frames of 0.25 s give 0.5 and two more reach 1. Changing a default start, end or duration breaks
// this test.
TEST_F(ConcreteTweenTest, CanvasGroupWithDefaultsFadesInOverItsDuration) {
    auto* t = Make<MTweenCanvasGroup>();
    auto* group = t->GetGameObject()->AddComponent<engine::CanvasGroup>();
    t->target = group;
    t->SetBeginState();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    t->PlayForward();
    engine::Engine::Step(2);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
    engine::Engine::Step(2);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_EQ(t->CurrentState(), MTweenState::EndState);
}

TEST_F(ConcreteTweenTest, ShaderTweensWriteEveryRendererAndKeepTheirOtherValues) {
    auto* t = Make<MTweenShaderFloat>();
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::Renderer>();
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::Renderer>();
    // Gives renderer a a value of its own before the tween runs. The tween has to add its property
    // to what the block already holds; writing a block with just _Dissolve would lose the red
    // tint.
    engine::MaterialPropertyBlock own;
    own.SetColor("_Tint", Color::Red);
    a->SetPropertyBlock(own);
    t->renderers = {a, nullptr, b};  // a missing renderer is skipped
    t->propertyName = "_Dissolve";
    t->startParam = 2.0f;
    t->endParam = 4.0f;
    t->SetBeginState();
    // Halfway through the default duration of one second the value is 2 + 0.5 * (4 - 2) = 3.
    t->SetTime(0.5f);
    for (auto* r : {a, b}) {
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        EXPECT_FLOAT_EQ(block.GetFloat("_Dissolve"), 3.0f);
    }
    engine::MaterialPropertyBlock aBlock, bBlock;
    a->GetPropertyBlock(aBlock);
    b->GetPropertyBlock(bBlock);
    EXPECT_EQ(aBlock.GetColor("_Tint"), Color::Red);
    // The shared block must not carry a's colour over into b.
    EXPECT_FALSE(bBlock.HasProperty("_Tint"));

    // A second tween now writes another property on b. _Dissolve must still be 3 afterwards, so
    // tweens on different properties can share a renderer.
    auto* c = Make<MTweenShaderColor>();
    c->renderers = {b};
    c->propertyName = "_Tint";
    c->startColor = Color(0, 0, 0, 0);
    c->endColor = Color(1, 0, 0, 1);
    c->SetEndState();
    // Read again, because bBlock was filled before the colour tween wrote.
    b->GetPropertyBlock(bBlock);
    EXPECT_EQ(bBlock.GetColor("_Tint"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(bBlock.GetFloat("_Dissolve"), 3.0f);
}

// Runs the same end values in local and world space under a parent that is moved and later turned,
// so the two spaces give different results.
TEST_F(ConcreteTweenTest, PositionAndRotationWriteTheChosenSpace) {
    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    auto* child = engine::GameObject::Create("child", parent->GetTransform());
    auto* p = Make<MTweenPosition>(child);
    p->target = child->GetTransform();
    // In local space the end of 2 adds to the parent's 10, which gives a world x of 12. In world
    // space the parent has no say and x is 2.
    p->endPosition = Vector3(2.0f, 0.0f, 0.0f);
    p->SetEndState();
    EXPECT_FLOAT_EQ(child->GetTransform()->GetPosition().x, 12.0f);
    p->SetSpace(Space::World);
    // The tween is already at its end, so without going back to the beginning the next SetEndState
    // would be ignored and the new space would never be applied.
    p->SetBeginState();
    p->SetEndState();
    EXPECT_FLOAT_EQ(child->GetTransform()->GetPosition().x, 2.0f);

    // With the parent turned by 90 degrees, a world yaw of 30 stays 30, while a local yaw of 30
    // becomes 90 + 30 = 120 in the world.
    parent->GetTransform()->SetRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    auto* r = Make<MTweenRotation>(child);
    r->target = child->GetTransform();
    r->SetSpace(Space::World);
    r->endRotation = Vector3(0.0f, 30.0f, 0.0f);
    r->SetEndState();
    EXPECT_NEAR(engine::math::Angle(child->GetTransform()->GetRotation(), engine::math::Euler(0, 30, 0)), 0.0f,
                1e-2f);
    r->SetSpace(Space::Local);
    r->SetBeginState();
    r->SetEndState();
    EXPECT_NEAR(engine::math::Angle(child->GetTransform()->GetRotation(), engine::math::Euler(0, 120, 0)), 0.0f,
                1e-2f);
}

// Euler interpolates the angle vectors (so the turn may go the long way and
// the factor is limited); Default blends the rotations and may overshoot.
TEST_F(ConcreteTweenTest, RotationTypesInterpolateAnglesOrRotations) {
    // Yaws are in degrees about the y axis, and factor is fed in through a constant curve, so it
    // can go beyond 1.
    struct Case {
        MTweenRotation::RotationType type;
        float startYaw, endYaw, factor, expectedYaw;
    };
    // In the first row the length goes from 90 to 270 and is 180 halfway. Unlimited, the factor
    // 1.5 in the second row would give 90 + 1.5 * 180 = 360. In the last row the short way from 10
    // to 350 is 20 degrees, and half of it ends at 0, where blending the plain numbers would give
    // 180.
    const Case cases[] = {
        // 90 and 270 as vectors point the same way: only the length changes.
        {MTweenRotation::RotationType::Euler, 90.0f, 270.0f, 0.5f, 180.0f},
        {MTweenRotation::RotationType::Euler, 90.0f, 270.0f, 1.5f, 270.0f},  // limited to the end
        {MTweenRotation::RotationType::Default, 0.0f, 90.0f, 0.5f, 45.0f},
        // 10 to 350 blends the short way round, through 0.
        {MTweenRotation::RotationType::Default, 10.0f, 350.0f, 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        auto* t = Make<MTweenRotation>();
        t->target = t->GetTransform();
        t->SetCurrentRotationType(c.type);
        t->startRotation = Vector3(0.0f, c.startYaw, 0.0f);
        t->endRotation = Vector3(0.0f, c.endYaw, 0.0f);
        Overshoot(t, c.factor);
        t->SetEndState();
        // Compares rotations by the angle between them and not by their Euler values, since one
        // rotation can be written with different angles, such as 0 and 360.
        EXPECT_NEAR(engine::math::Angle(t->GetTransform()->GetLocalRotation(), engine::math::Euler(0, c.expectedYaw, 0)),
                    0.0f, 2e-2f)
            << c.startYaw << ".." << c.endYaw << " at " << c.factor;
    }

    // Default with a factor beyond 1 turns past the end.
    auto* t = Make<MTweenUIRotation>();
    auto* rt = t->GetGameObject()->AddComponent<engine::RectTransform>();
    t->target = rt;
    t->SetCurrentRotationType(MTweenUIRotation::RotationType::Default);
    t->endRotation = Vector3(0.0f, 0.0f, 60.0f);
    Overshoot(t, 1.5f);
    t->SetEndState();
    // From a start of 0, a factor of 1.5 on 60 degrees aims at 90. The bound only asks for a turn
    // clearly past the end, not for an exact angle.
    EXPECT_GT(engine::math::EulerAngles(rt->GetLocalRotation()).z, 62.0f);
}

TEST_F(ConcreteTweenTest, RectTransformInsetsMoveEachEdgeAndThePivot) {
    auto* parentGo = engine::GameObject::Create("parent");
    auto* parent = parentGo->AddComponent<engine::RectTransform>();
    parent->SetSizeDelta(Vector2(200.0f, 100.0f));
    auto* go = engine::GameObject::Create("panel", parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors stretched over the whole parent make the offsets distances from the parent's edges,
    // so width and height are the parent's size less the insets.
    rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    auto* t = Make<MTweenUIRectTransform>(go);
    t->target = rt;
    t->startPosition = Vector2(0.0f, 0.0f);  // left, top
    t->startSize = Vector2(0.0f, 0.0f);      // right, bottom
    t->endPosition = Vector2(20.0f, 10.0f);
    t->endSize = Vector2(40.0f, 30.0f);
    t->startPivot = t->endPivot = Vector2(0.5f, 0.5f);
    t->SetBeginState();
    // Halfway the insets are left 10, top 5, right 20 and bottom 15. Insets count inwards, so
    // right and top appear as negative upper offsets. The width loses 10 + 20 and the height 5 +
    // 15.
    t->SetTime(0.5f);
    EXPECT_FLOAT_EQ(rt->GetOffsetMin().x, 10.0f);   // left
    EXPECT_FLOAT_EQ(rt->GetOffsetMin().y, 15.0f);   // bottom
    EXPECT_FLOAT_EQ(rt->GetOffsetMax().x, -20.0f);  // right
    EXPECT_FLOAT_EQ(rt->GetOffsetMax().y, -5.0f);   // top
    EXPECT_FLOAT_EQ(rt->GetWidth(), 200.0f - 30.0f);
    EXPECT_FLOAT_EQ(rt->GetHeight(), 100.0f - 20.0f);
}

// The colour property works directly on the target graphic. Without one, reading falls back to
// white and writing must pass without failing; once the target is set, a write reaches the image
// at once.
TEST_F(ConcreteTweenTest, UIColorPropertyReadsAndWritesTheGraphic) {
    auto* go = engine::GameObject::Create("label");
    auto* image = go->AddComponent<engine::Image>();
    auto* t = Make<MTweenUIColor>(go);
    EXPECT_EQ(t->Color(), Color::White);  // no graphic yet
    t->SetColor(Color::Red);              // and nothing to write
    t->target = image;
    t->SetColor(Color::Blue);
    EXPECT_EQ(image->GetColor(), Color::Blue);
    EXPECT_EQ(t->Color(), Color::Blue);
}

// A tween without a target still has to go through its states, so that code waiting for the end is
// not held up. The last check looks at the tween's own transform, which must still be at the
// origin.
TEST_F(ConcreteTweenTest, MissingTargetsAreSkipped) {
    auto* p = Make<MTweenPosition>();
    auto* g = Make<MTweenCanvasGroup>();
    auto* m = Make<MTweenMaterialColor>();
    auto* r = Make<MTweenUIRectTransform>();
    // The element type is spelled out because the four pointers have different types and share
    // only the base class.
    for (MTween* t : std::vector<MTween*>{p, g, m, r}) {
        t->SetBeginState();
        t->SetEndState();
        EXPECT_EQ(t->CurrentState(), MTweenState::EndState);
    }
    EXPECT_EQ(p->GetTransform()->GetLocalPosition(), Vector3(0.0f));
}

}  // namespace
