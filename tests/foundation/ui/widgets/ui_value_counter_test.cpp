/*
 * Tests a number label that can change at once or count over time, and that shows, hides and plays
 * reaction animations. The fixture builds the counter with a child label and a canvas, and records
 * growth and recession events. Frames last 0.25 s, so delays, counts and the 0.5 s animations all
 * end on exact frames. Counting and animations advance only as the engine steps, which lets each
 * test look at the states in between.
 */
#include "foundation/ui/widgets/ui_value_counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

class ValueCounterTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Engine::SetFrameTime(0.25);
        go = engine::GameObject::Create("counter");
        label = engine::GameObject::Create("label", go->GetTransform())->AddComponent<engine::Text>();
        canvas = go->AddComponent<engine::Canvas>();
        counter = go->AddComponent<UIValueCounter>();
        counter->valueLabel = label;
        counter->canvas = canvas;
        counter->onValueGrow.AddListener([this] { events.push_back("grow"); });
        counter->onValueRecession.AddListener([this] { events.push_back("recession"); });
    }
    // A 0.5 s animation on its own object.
    MTweens::MTweenAnimation* MakeAnimation(const char* name) {
        auto* tween = engine::GameObject::Create(name)->AddComponent<MTweens::MTween>();
        tween->duration = 0.5f;
        auto* a = engine::GameObject::Create(name)->AddComponent<MTweens::MTweenAnimation>();
        a->tweensInfos.push_back({0.0f, tween, 0.0f, 0.0f});
        // The tween was added to the list directly, so the total length has to be worked out again
        // before the animation is played.
        a->RecalculateDuration();
        return a;
    }
    std::string Text() const { return label->GetText(); }
    // Hiding switches off both the object and its canvas, so both must be on for the counter to
    // count as visible.
    bool Visible() const { return go->ActiveSelf() && canvas->IsEnabled(); }

    engine::GameObject* go = nullptr;
    engine::Text* label = nullptr;
    engine::Canvas* canvas = nullptr;
    UIValueCounter* counter = nullptr;
    std::vector<std::string> events;
};

TEST_F(ValueCounterTest, SetAndAddValueRaiseGrowthOrDecrease) {
    struct Step {
        const char* op;
        int value;
        const char* event;  // none for ""
        const char* text;
    };
    // Each step starts from the value the last one left. AddValue ignores zero and negative
    // amounts, so -4 stays through both, and then -4 + 1004 = 1000 is shown without a separator.
    const Step steps[] = {
        {"set", 5, "grow", "5"},       {"set", 5, "grow", "5"},  // equal counts as growth
        {"set", 3, "recession", "3"},  {"set", -4, "recession", "-4"},
        {"add", 0, "", "-4"},          {"add", -2, "", "-4"},
        {"add", 1004, "grow", "1000"},  // no grouping
    };
    for (const auto& s : steps) {
        events.clear();
        if (std::string(s.op) == "set")
            counter->SetValue(s.value);
        else
            counter->AddValue(s.value);
        // An empty event name starts with the terminating zero, so the expected list is then
        // empty.
        const std::vector<std::string> expected = *s.event ? std::vector<std::string>{s.event}
                                                            : std::vector<std::string>{};
        EXPECT_EQ(events, expected) << s.op << " " << s.value;
        EXPECT_EQ(Text(), s.text) << s.op << " " << s.value;
    }
    EXPECT_EQ(counter->prevValue, 1000);
}

TEST_F(ValueCounterTest, CountedChangeWaitsThenClimbsAndEndsExactly) {
    // Puts a known text on the label, so the frames of the delay can be told from the frames of
    // the count.
    counter->SetValue(7);
    events.clear();
    int finished = 0;
    counter->SetValue(0, 100, 1.0f, 0.5f, [&] {
        ++finished;
        EXPECT_EQ(Text(), "100");
    });
    // The growth event comes with the call itself, before the delay has passed, and the count adds
    // no second one.
    EXPECT_EQ(events, (std::vector<std::string>{"grow"}));
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        engine::Engine::Step(1);
        texts.push_back(Text());
    }
    // The 0.5 s delay ends on the second frame, which already shows the first quarter of the
    // count. The 1 s count then takes frames 2 to 5, and the sixth shows that the end value stays.
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "25", "50", "75", "100", "100"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ValueCounterTest, CountedChangeFollowsTheCurveInWholeNumbers) {
    counter->changeValueCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    // The value before flooring is 8.75, so rounding to nearest would show 9 instead.
    counter->SetValue(10, 0, 1.0f, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"recession"}));
    engine::Engine::Step(1);
    // c = 0.125 at a quarter: floor(0.125 * -10 + 10) = 8.
    EXPECT_EQ(Text(), "8");
}

TEST_F(ValueCounterTest, CountedChangeOfNoLengthEndsOnTheFirstFrameAfterTheDelay) {
    int finished = 0;
    counter->SetValue(3, 9, 0.0f, 0.5f, [&] { ++finished; });
    // One frame is only half of the 0.5 s delay, so neither the text nor the callback may have
    // changed yet.
    engine::Engine::Step(1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Text(), "");
    engine::Engine::Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Text(), "9");
}

TEST_F(ValueCounterTest, SwitchingTheCounterOffEndsTheCountWithoutItsCallback) {
    int finished = 0;
    counter->SetValue(0, 100, 1.0f, 0.0f, [&] { ++finished; });
    engine::Engine::Step(2);
    const std::string shown = Text();
    counter->SetIsVisible(false);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(canvas->IsEnabled());
    // Eight frames are 2 s, more than the rest of the count needs. Switching the counter on again
    // must not resume it either.
    engine::Engine::Step(8);
    counter->SetIsVisible(true);
    engine::Engine::Step(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Text(), shown);
}

TEST_F(ValueCounterTest, ShowAndHideDriveTheirAnimationsAndVisibility) {
    auto* show = MakeAnimation("show");
    auto* hide = MakeAnimation("hide");
    counter->showAnimation = show;
    counter->hideAnimation = hide;
    int shownEnds = 0;
    show->OnSetEndState().AddListener([&] { ++shownEnds; });

    counter->Show(true, false);
    counter->Show(true, false);  // the end event comes again when already shown
    EXPECT_EQ(shownEnds, 2);
    EXPECT_TRUE(Visible());

    counter->Hide(false);
    EXPECT_EQ(hide->CurrentState(), MTweens::MTweenState::PlayedForward);
    // The hide lasts two frames. The counter has to stay visible during the first, or the
    // animation would not be seen.
    engine::Engine::Step(1);
    EXPECT_TRUE(Visible());  // until the hide ends
    engine::Engine::Step(1);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(canvas->IsEnabled());
    // The counter's own listener must be gone once the hide has ended. Otherwise each hide would
    // add another, and a later end event would run them all.
    EXPECT_EQ(hide->OnSetEndState().ListenerCount(), 0u);

    // A show stops a running hide, so the hide never switches it off.
    counter->Show(false, true);
    counter->Hide(false);
    counter->Show(false, false);
    EXPECT_EQ(hide->CurrentState(), MTweens::MTweenState::None);
    // Four frames are twice the length of the hide, enough for a hide that was still running to
    // switch the counter off.
    engine::Engine::Step(4);
    EXPECT_TRUE(Visible());

    // An immediate hide needs no engine step: the object is off and the animation is in its end
    // state when the call returns.
    counter->Hide(true);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(hide->CurrentState(), MTweens::MTweenState::EndState);
}

TEST_F(ValueCounterTest, CollectAndNotEnoughPlayFromTheirStart) {
    auto* collect = MakeAnimation("collect");
    auto* notEnough = MakeAnimation("not enough");
    counter->collectAnimation = collect;
    counter->notEnoughAnimation = notEnough;
    // Moves the animation to its end first, so a current time of 0 after playing shows that it was
    // rewound.
    collect->SetEndState();
    counter->PlayCollectAnimation();
    counter->PlayNotEnoughAnimation();
    EXPECT_EQ(collect->CurrentState(), MTweens::MTweenState::PlayedForward);
    EXPECT_FLOAT_EQ(collect->CurrentTime(), 0.0f);
    EXPECT_EQ(notEnough->CurrentState(), MTweens::MTweenState::PlayedForward);
}

}  // namespace
}  // namespace kitchen
