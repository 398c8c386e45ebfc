/*
 * Checks that an announcer lets a running play finish and folds the requests made meanwhile into
 * one replay. The tests advance game time themselves and count finished plays through a listener
 * on the tween's end.
 */
#include "core/game_screen/announcer_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// An announcer whose play takes half a second; plays are counted at the tween's end.
class AnnouncerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Announcer");
        tween = go->AddComponent<MTweens::MTweenAnimation>();
        tween->duration = 0.5f;
        announcer = go->AddComponent<AnnouncerController>();
        announcer->announcerTween = tween;
        announcer->announcerText = GameObject::Create("Text", go->GetTransform())->AddComponent<engine::Text>();
        // A single entry leaves no choice of text, so the tests do not depend on which one is
        // picked.
        announcer->progressAnnouncers = {"announcer_great"};
        tween->OnSetEndState().AddListener([this] { ++ends; });
        Engine::Step();
    }
    MTweens::MTweenAnimation* tween = nullptr;
    AnnouncerController* announcer = nullptr;
    int ends = 0;
};

TEST_F(AnnouncerTest, RequestsDuringAPlayReplayOnceAtItsEnd) {
    announcer->ShowAnnouncer();
    EXPECT_TRUE(announcer->IsPlaying());
    EXPECT_FALSE(announcer->announcerText->GetText().empty());
    Engine::RunFor(0.25);
    announcer->ShowAnnouncer();
    announcer->ShowAnnouncer();
    // The running play is not cut: it ends on its own time.
    Engine::RunFor(0.3);
    // 0.25 and 0.3 seconds add up to 0.55, just past the 0.5 second play, so the first play has
    // ended and the replay is under way.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(announcer->IsPlaying());
    // Both requests make one replay.
    Engine::RunFor(1.5);
    // The 1.5 seconds would have room for two replays of 0.5, so a replay for each request would
    // give 3 here.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(announcer->IsPlaying());
}

TEST_F(AnnouncerTest, AnEmptyListShowsNothing) {
    announcer->progressAnnouncers.clear();
    announcer->ShowAnnouncer();
    EXPECT_FALSE(announcer->IsPlaying());
    EXPECT_TRUE(announcer->announcerText->GetText().empty());
    // Twice the length of a play, so one started by mistake would have reached its end and been
    // counted.
    Engine::RunFor(1.0);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace kitchen
