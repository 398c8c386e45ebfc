/*
 * Drives a progress bar through timed and immediate fills and checks its amount, frame count and
 * notifications. Targets are clamped to the bar's limits, and a timed fill moves at a constant
 * speed of the limit range divided by the fill time. The fixture uses frames of 0.25 s, so with
 * default settings each frame moves the fill by 0.2. Callbacks and events go into one log, which
 * makes their order testable.
 */
#include "foundation/ui/widgets/ui_progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

// A bar with the default limits 0.1..0.9 and a fill time of 1 s.
class ProgressBarTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Engine::SetFrameTime(0.25);
        auto* go = engine::GameObject::Create("bar");
        // The object is inactive while it is put together, so the bar already has its image when
        // it wakes and writes the minimum fill to it.
        go->SetActive(false);
        image = go->AddComponent<engine::Image>();
        image->SetType(engine::Image::Type::Filled);
        bar = go->AddComponent<UIProgressBar>();
        bar->progressBar = image;
        go->SetActive(true);
        bar->OnFillEnd = [this](UIProgressBar* b) { Note("fill end", b); };
        bar->OnFillMaxEnd = [this](UIProgressBar* b) { Note("max end", b); };
        bar->onFillEndEvent.AddListener([this](UIProgressBar* b) { Note("fill end event", b); });
    }
    void Note(const char* what, UIProgressBar* b) {
        EXPECT_EQ(b, bar);
        log.push_back(what);
    }
    // Steps until the bar stops filling; the frames it took.
    int FramesToStop(int limit = 1000) {
        // The limit turns a fill that never ends into a failed count instead of an endless loop.
        int frames = 0;
        while (bar->isFilling && frames < limit) {
            engine::Engine::Step(1);
            ++frames;
        }
        return frames;
    }

    engine::Image* image = nullptr;
    UIProgressBar* bar = nullptr;
    std::vector<std::string> log;
};

TEST_F(ProgressBarTest, WakesAtItsMinimum) {
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 0.0f);
    // Range over time: (0.9 - 0.1) / 1 s = 0.8 per second.
    EXPECT_FLOAT_EQ(bar->FillSpeed(), 0.8f);
}

TEST_F(ProgressBarTest, ImmediateFillJumpsWithinTheLimitsAndRaisesOnlyTheEvent) {
    // The target 0 is below the lower limit, so it is clamped to 0.1, which ActualFill reports as
    // 0 on its own 0 to 1 scale.
    bar->UpdateFill(0.0f, true);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"fill end event"}));
    bar->UpdateFill(0.5f, true);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 0.5f);
}

TEST_F(ProgressBarTest, FillToTheTopTakesTheFillTimeAndReportsBothEnds) {
    bar->UpdateFill(1.0f, false);
    // The target is clamped to 0.9, so the way is 0.8 at 0.8 per second: 1 s, or 4 frames.
    EXPECT_EQ(FramesToStop(), 4);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);
    EXPECT_EQ(log, (std::vector<std::string>{"fill end", "fill end event", "max end"}));
}

TEST_F(ProgressBarTest, FillingTimesFollowTheDistance) {
    struct Case {
        float from, to, fillTime;
        int frames;
    };
    const Case cases[] = {
        {0.9f, 0.5f, 1.0f, 2},  // 0.4 at 0.8 per second: 0.5 s
        {0.1f, 0.5f, 2.0f, 4},  // 0.4 at 0.4 per second: 1 s
        {0.5f, 0.5f, 1.0f, 1},  // already there: ends on the next frame
    };
    for (const auto& c : cases) {
        bar->fillTime = c.fillTime;
        // This jump to the starting fill raises the fill end event itself, so the log is cleared
        // before the timed fill begins.
        bar->UpdateFill(c.from, true);
        log.clear();
        bar->UpdateFill(c.to, false);
        EXPECT_EQ(FramesToStop(), c.frames) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.to);
        EXPECT_EQ(log, (std::vector<std::string>{"fill end", "fill end event"})) << c.from << " to " << c.to;
    }
}

TEST_F(ProgressBarTest, NoFillTimeStillFillsSlowly) {
    bar->fillTime = 0.0f;
    // With no fill time the speed falls back to 0.01 per second, which is 0.0025 a frame.
    EXPECT_FLOAT_EQ(bar->FillSpeed(), 0.01f);
    bar->UpdateFill(0.11f, false);
    EXPECT_EQ(FramesToStop(), 4);  // 0.01 at 0.01 per second
}

TEST_F(ProgressBarTest, NewTargetRestartsFromTheCurrentFill) {
    bar->UpdateFill(0.9f, false);
    engine::Engine::Step(2);  // 0.5
    bar->UpdateFill(0.3f, false);
    EXPECT_FLOAT_EQ(bar->startFill, 0.5f);
    // From 0.5 to 0.3 is 0.2, exactly one frame at the default speed.
    EXPECT_EQ(FramesToStop(), 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);
}

TEST_F(ProgressBarTest, ImmediateFillEndsARunningFill) {
    bar->UpdateFill(0.9f, false);
    engine::Engine::Step(1);
    bar->UpdateFill(0.2f, true);
    EXPECT_FALSE(bar->isFilling);
    // Were the first fill still running, these frames would carry the bar on towards 0.9 and log
    // its end.
    engine::Engine::Step(4);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"fill end event"}));
}

TEST_F(ProgressBarTest, EqualLimitsNeitherDivideByZeroNorStall) {
    bar->minFill = bar->maxFill = 0.5f;
    bar->UpdateFill(0.8f, true);
    // With equal limits the range is 0, so ActualFill cannot divide by it: it gives 1 at the limit
    // and 0 for the lower 0.2.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 1.0f);
    bar->SetFillAmount(0.2f);
    EXPECT_FLOAT_EQ(bar->ActualFill(), 0.0f);
    EXPECT_FLOAT_EQ(bar->FillSpeed(), 0.01f);
    log.clear();
    // One frame at the fallback speed covers 0.0025, so 0.4975 reaches 0.5 in a single step. The
    // target 0 is clamped to 0.5, which is also the maximum, hence the "max end" entry.
    bar->SetFillAmount(0.4975f);
    bar->UpdateFill(0.0f, false);
    EXPECT_EQ(FramesToStop(), 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"fill end", "fill end event", "max end"}));
}

TEST_F(ProgressBarTest, FillAmountWritesTheImageWithoutLimitsOrEvents) {
    bar->SetFillAmount(1.0f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.0f);
    // The amount is not clamped, so the scale can pass 1: (1.0 - 0.1) / 0.8 = 1.125.
    EXPECT_FLOAT_EQ(bar->ActualFill(), 1.125f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kitchen
