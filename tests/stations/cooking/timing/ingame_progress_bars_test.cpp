/*
 * Draws timed events on three kinds of progress display: a straight bar, a round dial and a bar
 * with several windows. Each test builds the display from plain UI layers, gives it an initialized
 * event, and reads back the layers' fills and the cursor's place. The fills come from the event's
 * description, while the cursor follows its progress. Bars are 600 wide with their middle at zero,
 * so a cursor stands at (progress - 0.5) * 600.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Rect;

class IngameProgressBarsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas()->GetTransform();
    }
    // The fill limits are set to 0 and 1 so that ActualFill equals the share of the bar the
    // display asked for, with no rescaling.
    UIProgressBar* Layer(engine::Transform* parent, const char* name) {
        engine::Image* image = uitest::MakeImage(parent, name, Rect(0, 0, 600, 40));
        auto* bar = image->GetGameObject()->AddComponent<UIProgressBar>();
        bar->progressBar = image;
        bar->SetMinFill(0.0f);
        bar->SetMaxFill(1.0f);
        return bar;
    }
    // Takes windows as start and end and stores them as delay and length. The duration is 1 s, so
    // times and shares of the bar are the same numbers.
    static ReleaseInTimeEventDesc Linear(float correctFrom, float correctTo, float perfectFrom, float perfectTo) {
        ReleaseInTimeEventDesc desc;
        desc.generalDuration = 1.0f;
        desc.correctTimeDelay = correctFrom;
        desc.correctTimeDuration = correctTo - correctFrom;
        desc.perfectTimeDelay = perfectFrom;
        desc.perfectTimeDuration = perfectTo - perfectFrom;
        desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        return desc;
    }
    engine::Transform* canvas = nullptr;
};

TEST_F(IngameProgressBarsTest, TheStraightBarShowsTheCorrectWindowAndFollowsTheProgress) {
    auto* bar = uitest::MakeRect(canvas, "Bar", Rect(0, 0, 600, 40))->GetGameObject()->AddComponent<IngameProgressBar>();
    bar->progressBarRectTransform = bar->GetGameObject()->GetComponent<engine::RectTransform>();
    bar->beforeCorrectSpace = Layer(bar->GetTransform(), "Before");
    bar->correctSpace = Layer(bar->GetTransform(), "Correct");
    bar->cursor = uitest::MakeRect(bar->GetTransform(), "Cursor", Rect(0, 0, 10, 40));
    const ReleaseInTimeEventDesc desc = Linear(0.4f, 0.7f, 0.5f, 0.6f);
    auto event = std::make_shared<ReleaseInTimeEvent>();
    event->Initialize(&desc);
    // The event is advanced before the bar receives it, so the cursor must take up progress
    // already made and not wait for the next change.
    event->Update(0.25f);
    bar->SetReleaseInTimeEvent(event);
    EXPECT_FLOAT_EQ(bar->beforeCorrectSpace->ActualFill(), 0.4f);
    // A layer is filled from the bar's start up to the window's end, so the value is 0.7 and not
    // the window's width of 0.3. The shorter layer covers the part before the window.
    EXPECT_FLOAT_EQ(bar->correctSpace->ActualFill(), 0.7f);
    // (0.25 - 0.5) * 600 is -150; the next update brings the progress to 0.75 and the cursor to
    // 150.
    EXPECT_FLOAT_EQ(bar->cursor->GetLocalPosition().x, -150.0f);
    event->Update(0.5f);
    EXPECT_FLOAT_EQ(bar->cursor->GetLocalPosition().x, 150.0f);
}

TEST_F(IngameProgressBarsTest, TheDialDrawsThePlainWindowsAndTurnsItsHand) {
    auto* dial = engine::GameObject::Create("Dial", canvas)->AddComponent<IngameRoundProgressBar>();
    dial->beforeCorrectSpace = Layer(dial->GetTransform(), "BeforeCorrect");
    dial->beforePerfectSpace = Layer(dial->GetTransform(), "BeforePerfect");
    dial->perfectSpace = Layer(dial->GetTransform(), "Perfect");
    dial->correctSpace = Layer(dial->GetTransform(), "Correct");
    dial->cursor = engine::GameObject::Create("Hand", dial->GetTransform())->GetTransform();
    ReleaseInTimeEventDesc desc = Linear(0.2f, 0.8f, 0.4f, 0.5f);
    // An eased curve separates the two readings: a window edge sent through it would not stay at
    // 0.2, while the middle of the curve is still 0.5, which keeps the hand's expected angle
    // simple.
    desc.timerCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto event = std::make_shared<ReleaseInTimeEvent>();
    event->Initialize(&desc);
    event->Update(0.5f);
    dial->SetReleaseInTimeEvent(event);
    EXPECT_FLOAT_EQ(dial->beforeCorrectSpace->ActualFill(), 0.2f) << "uncurved";
    EXPECT_FLOAT_EQ(dial->correctSpace->ActualFill(), 0.8f);
    EXPECT_FLOAT_EQ(dial->perfectSpace->ActualFill(), 0.5f);
    // Turning the up vector by the hand's rotation gives the direction it points. At half a turn
    // this is straight down whichever way the hand goes round, so the direction of turning is not
    // covered.
    const engine::Vector3 turned = dial->cursor->GetLocalRotation() * engine::Vector3(0, 1, 0);
    EXPECT_NEAR(turned.y, -1.0f, 1e-4f) << "half way turns the hand 180 degrees";
}

TEST_F(IngameProgressBarsTest, TheMultiBarLayersEveryWindowLatestFirst) {
    auto* bar = uitest::MakeRect(canvas, "Bar", Rect(0, 0, 600, 40))->GetGameObject()->AddComponent<IngameMultiProgressBar>();
    bar->progressBarRectTransform = bar->GetGameObject()->GetComponent<engine::RectTransform>();
    // The templates get a parent of their own, so its children are only layers and the cursor does
    // not show up in the list read below.
    engine::Transform* layers = uitest::MakeRect(bar->GetTransform(), "Layers", Rect(0, 0, 600, 40));
    bar->beforeCorrectSpaceTemplate = Layer(layers, "Before");
    bar->correctSpaceTemplate = Layer(layers, "Correct");
    bar->cursor = uitest::MakeRect(bar->GetTransform(), "Cursor", Rect(0, 0, 10, 40));
    MultiReleaseInTimeEventDesc desc;
    desc.generalDuration = 1.0f;
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The windows run from 0.2 to 0.3 and from 0.6 to 0.7. Each needs two layers, one up to its
    // end and one up to its start.
    desc.events = {{0.2f, 0.1f, {}}, {0.6f, 0.1f, {}}};
    auto event = std::make_shared<MultiReleaseInTimeEvent>();
    event->Initialize(&desc);
    bar->SetReleaseInTimeEvent(event);

    // Later children are drawn over earlier ones, so the longest fill has to come first. The 0.6
    // layer covers all but the last tenth of the 0.7 one, and the 0.3 and 0.2 layers do the same
    // for the earlier window; in another order the long fills would hide the short ones.
    std::vector<std::pair<std::string, float>> drawn;  // in draw order, active ones
    for (engine::Transform* child : layers->Children())
        if (child->GetGameObject()->ActiveSelf())
            drawn.emplace_back(child->GetGameObject()->GetName(), child->GetGameObject()->GetComponent<UIProgressBar>()->ActualFill());
    ASSERT_EQ(drawn.size(), 4u);
    const std::vector<std::pair<std::string, float>> expected = {
        {"Correct", 0.7f}, {"Before", 0.6f}, {"Correct", 0.3f}, {"Before", 0.2f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The name only has to contain the template's name, so a copy with something added to it
        // still matches.
        EXPECT_NE(drawn[i].first.find(expected[i].first), std::string::npos) << i;
        EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-5f) << i;
    }
    // The event has not been updated, so its progress is 0 and the cursor stands at the left end,
    // (0 - 0.5) * 600.
    EXPECT_FLOAT_EQ(bar->cursor->GetLocalPosition().x, -300.0f);
}

}  // namespace
}  // namespace kitchen
