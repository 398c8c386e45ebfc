/*
 * Checks a button whose clicks are let through only while its show animation rests at the end. The
 * fixture starts in that shown state, and Show and Hide move the animation towards its end or its
 * beginning, calling back on arrival. Frames last 0.25 s and the animation 0.5 s, so a full run
 * takes two frames, and Click uses up one of them.
 */
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/handheld.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

// A shown button: a 0.5 s show animation in its end state, clickable.
class AnimatedButtonTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Click and Step count on this length; a longer frame could finish the animation inside a
        // single Click.
        engine::Engine::SetFrameTime(0.25);
        auto* animGo = engine::GameObject::Create("show");
        auto* tween = engine::GameObject::Create("fade")->AddComponent<MTweens::MTween>();
        tween->duration = 0.5f;
        show = animGo->AddComponent<MTweens::MTweenAnimation>();
        show->tweensInfos.push_back({0.0f, tween, 0.0f, 0.0f});
        // Run after the tween is added, so that the animation's length takes in its 0.5 s.
        show->RecalculateDuration();
        show->SetEndState();

        auto* go = engine::GameObject::Create("button");
        go->SetActive(false);
        button = go->AddComponent<engine::Button>();
        wrapper = go->AddComponent<UIAnimatedButtonWrapper>();
        wrapper->button = button;
        wrapper->showTween = show;
        go->SetActive(true);
        wrapper->OnClick().AddListener([this] { ++clicks; });
    }
    // Sends a real pointer click to the button instead of invoking onClick, so a button that is
    // not interactable can refuse it. The step also advances any running animation by 0.25 s.
    void Click() {
        engine::PointerEventData data;
        button->OnPointerClick(data);
        engine::Engine::Step(1);  // the feedback's vibration fires on a timer
    }

    MTweens::MTweenAnimation* show = nullptr;
    engine::Button* button = nullptr;
    UIAnimatedButtonWrapper* wrapper = nullptr;
    int clicks = 0;
};

TEST_F(AnimatedButtonTest, ClicksPlayTheFeedbackOfTheButtonKind) {
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 1);
}

TEST_F(AnimatedButtonTest, ClickDuringHideReachesNothing) {
    int hidden = 0;
    wrapper->Hide(false, [&] { ++hidden; });
    // The refused click still spends a frame, leaving the hide at 0.25 s of 0.5 s, hence no
    // callback yet.
    Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
    EXPECT_EQ(hidden, 0);
    engine::Engine::Step(1);  // the animation reaches its begin
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(show->CurrentState(), MTweens::MTweenState::BeginState);
    // The listener that waited for the end of the hide must be gone, or the next hide would call
    // this callback again.
    EXPECT_EQ(show->OnSetBeginState().ListenerCount(), 0u);
    Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, ShowTakesClicksOnlyOnceTheAnimationEnds) {
    wrapper->Hide(true);
    EXPECT_EQ(show->CurrentState(), MTweens::MTweenState::BeginState);
    std::vector<std::string> order;
    // Records whether the button was already interactable when the callback ran, which pins the
    // order: clicks are enabled first, then the caller is told.
    wrapper->Show(false, [&] { order.push_back(button->interactable ? "shown clickable" : "shown"); });
    Click();  // clock 0.25 of 0.5
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(order.empty());
    engine::Engine::Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"shown clickable"}));
    EXPECT_EQ(show->OnSetEndState().ListenerCount(), 0u);
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, ImmediateShowAndHideJumpAndCallBackAtOnce) {
    int calls = 0;
    wrapper->Hide(true, [&] { ++calls; });
    // No frame has run since Hide, so the callback must have come from inside the call.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(show->CurrentState(), MTweens::MTweenState::BeginState);
    wrapper->Show(true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(show->CurrentState(), MTweens::MTweenState::EndState);
    wrapper->Show(true);  // no callback is fine
}

TEST_F(AnimatedButtonTest, DestroyRemovesEveryClickListener) {
    engine::Destroy(wrapper);
    engine::Engine::Step(1);
    // The button itself survives. Listeners left on it would call into the destroyed wrapper, so
    // the count must reach zero, and the click below neither counts nor vibrates.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::Handheld::VibrateCount(), 0);
}

}  // namespace
}  // namespace kitchen
