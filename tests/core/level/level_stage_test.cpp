/*
 * Drives a single stage through its life cycle and checks after each action its state, the input
 * lock, the callbacks and the started and finished flags. The stage under test holds its start and
 * finish steps open, so the states in between can be observed. Most of the checking is table
 * driven: a test lists Step rows and RunSteps plays them in order on the same stage. The rows
 * therefore depend on those before them and cannot be reordered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/gui_manager.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen {
namespace {

using B = LevelBehaviourState;
using T = LevelStageType;
using testing::TestStage;

class LevelStageTest : public testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        level = MakeLevel();
        // The stages exist once the level is initialised, so they are fetched and switched to held
        // steps after this. StartLevel is not called: the tests drive the stage directly, without
        // the level's own sequence.
        level->InitializeLevel(Recipe({T::Fridge, T::PlateStage}), nullptr, nullptr);
        stage = Stage(level, 0);
        next = Stage(level, 1);
        stage->startAtOnce = false;
        stage->finishAtOnce = false;
    }

public:
    // Public because the step actions reach these members through a LevelStageTest reference. The
    // test bodies belong to classes derived from it, and C++ does not let a derived class use
    // protected members through a reference to its base.
    std::vector<engine::Component*> Holders() const { return GUIManager::Instance()->InputHolders(); }

    Level* level = nullptr;
    TestStage* stage = nullptr;
    TestStage* next = nullptr;
    int startCalls = 0;
    int finishCalls = 0;
};

// One action and what must hold right after it. The call counts are running totals since the start
// of the test, not the calls made by this step.
struct Step {
    const char* name;
    std::function<void(LevelStageTest&)> act;
    B state;
    bool locked;
    int startCalls, finishCalls;
    // Started stays true through Finishing and turns false at Finished. Finished is already true
    // while the finish step is still running, so both flags are true during Finishing.
    bool isStarted, isFinished;
};

// The counters come in by reference because the actions change them while the loop runs; copies
// would stay at their first value.
void RunSteps(LevelStageTest& test, const std::vector<Step>& steps, TestStage* stage,
              const std::function<std::vector<engine::Component*>()>& holders, const int& startCalls,
              const int& finishCalls) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(test);
        EXPECT_EQ(stage->CurrentState().Value(), step.state);
        // Compares the whole list, so a lock taken twice or held by another component fails as
        // well.
        EXPECT_EQ(holders(), step.locked ? std::vector<engine::Component*>{stage} : std::vector<engine::Component*>{});
        EXPECT_EQ(startCalls, step.startCalls);
        EXPECT_EQ(finishCalls, step.finishCalls);
        EXPECT_EQ(stage->IsStarted(), step.isStarted);
        EXPECT_EQ(stage->IsFinished(), step.isFinished);
    }
}

TEST_F(LevelStageTest, OneStartAndOneFinishHoldTheInputLockAroundTheirSteps) {
    auto start = [](LevelStageTest& t) { t.stage->StartStage(nullptr, t.next, [&t] { ++t.startCalls; }); };
    auto finish = [](LevelStageTest& t) { t.stage->FinishStage(t.next, [&t] { ++t.finishCalls; }); };
    // The lock is held exactly in Starting and Finishing and is released in Started, between the
    // two steps. After Finished the stage accepts neither call again.
    const std::vector<Step> steps = {
        {"created", [](LevelStageTest&) {}, B::None, false, 0, 0, false, false},
        {"finish before start is ignored", finish, B::None, false, 0, 0, false, false},
        {"start", start, B::Starting, true, 0, 0, true, false},
        {"a second start is ignored", start, B::Starting, true, 0, 0, true, false},
        {"start step completes", [](LevelStageTest& t) { t.stage->CompleteStart(); }, B::Started, false, 1, 0, true,
         false},
        {"finish", finish, B::Finishing, true, 1, 0, true, true},
        {"a second finish is ignored", finish, B::Finishing, true, 1, 0, true, true},
        {"finish step completes", [](LevelStageTest& t) { t.stage->CompleteFinish(); }, B::Finished, false, 1, 1, false,
         true},
        {"no start after a full cycle", start, B::Finished, false, 1, 1, false, true},
        {"no finish after a full cycle", finish, B::Finished, false, 1, 1, false, true},
    };
    RunSteps(
        *this, steps, stage, [this] { return Holders(); }, startCalls, finishCalls);
    // Three start calls and four finish calls leave six entries, one pass of each phase, so the
    // ignored calls raised no events and ran no step.
    EXPECT_EQ(journal, (std::vector<std::string>{"Fridge enter", "Fridge start step", "Fridge entered", "Fridge exit",
                                                 "Fridge finish step", "Fridge exited"}));
    EXPECT_EQ(stage->NextStage(), next);
    EXPECT_EQ(stage->PrevStage(), nullptr);
}

TEST_F(LevelStageTest, AFinishAcceptedWhileStartingKeepsTheStateAndTheLockWhenTheStartCompletesLate) {
    auto finish = [](LevelStageTest& t) { t.stage->FinishStage(t.next, [&t] { ++t.finishCalls; }); };
    // The finish overtakes the held start. When the start step completes at last, its callback
    // still runs and the count goes to 1, but the state must not fall back to Started and the lock
    // now belongs to the finish.
    const std::vector<Step> steps = {
        {"start", [](LevelStageTest& t) { t.stage->StartStage(nullptr, t.next, [&t] { ++t.startCalls; }); },
         B::Starting, true, 0, 0, true, false},
        {"finish while starting is accepted", finish, B::Finishing, true, 0, 0, true, true},
        {"the late start only calls back", [](LevelStageTest& t) { t.stage->CompleteStart(); }, B::Finishing, true, 1,
         0, true, true},
        {"a second finish is still ignored", finish, B::Finishing, true, 1, 0, true, true},
        {"finish step completes", [](LevelStageTest& t) { t.stage->CompleteFinish(); }, B::Finished, false, 1, 1, false,
         true},
    };
    RunSteps(
        *this, steps, stage, [this] { return Holders(); }, startCalls, finishCalls);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fridge finish step"), 1) << "one hand-over";
    // The late start raises no entered event, because the stage was already leaving.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fridge entered"), 0);
}

TEST_F(LevelStageTest, ClearingReturnsTheStateToNoneAndAContainerIsKeptOnlyWhenItIsOne) {
    // SetUp turned this off. With it on, the stage is Started when StartStage returns, even with
    // no neighbours and no callback.
    stage->startAtOnce = true;
    stage->StartStage(nullptr, nullptr, nullptr);
    EXPECT_EQ(stage->CurrentState().Value(), B::Started);
    stage->ClearStage();
    EXPECT_EQ(stage->CurrentState().Value(), B::None);

    stage->SetTablewareContainer(nullptr);
    EXPECT_EQ(stage->TablewareContainer(), nullptr);
}

}  // namespace
}  // namespace kitchen
