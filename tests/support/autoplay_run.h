#pragma once
// Plays booted levels with the autoplayer, and watches the game screen's
// perfect message while a stage of one kind plays.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/ui/text.h"

namespace kitchen::testing {

// Runs the autoplayer over the levels for at most maxFrames frames, its
// choices drawn from the seed; the result reads as null if it died, and
// IsDone() says whether it finished. eachFrame, when given, runs after every
// frame, to watch what happens on the way.
inline engine::Ref<Autoplayer> PlayLevels(int levels, int maxFrames = 60 * 600,
                                          const std::function<void()>& eachFrame = {}, int seed = 0) {
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    player->levels = levels;
    player->seed = seed;
    engine::Ref<Autoplayer> alive(player);
    for (int frame = 0; frame < maxFrames && alive && !alive->IsDone(); ++frame) {
        engine::Engine::Step();
        if (eachFrame) eachFrame();
    }
    return alive;
}

// The autoplayer's lines once it has played the levels; it fails the test
// (and gives no lines) when they are not done within the seconds.
inline std::vector<std::string> AutoplayLevels(int levels, int seconds = 600,
                                               const std::function<void()>& eachFrame = {}) {
    const engine::Ref<Autoplayer> alive = PlayLevels(levels, 60 * seconds, eachFrame);
    const bool done = alive && alive->IsDone();
    EXPECT_TRUE(done) << "frames " << engine::Time::FrameCount();
    return done ? alive->Lines() : std::vector<std::string>{};
}

// Whether the perfect message played while a Stage was up, and the reward
// it read. The message is read once the stage's overlay (StageUI) is up.
template <class Stage, class StageUI>
class PerfectMessageWatch {
public:
    PerfectMessageWatch() {
        _listener = Level::OnLevelStageStarted.Add([this](LevelStage* stage) {
            auto* ui = dynamic_cast<Stage*>(stage) ? engine::FindObjectOfType<StageUI>() : nullptr;
            auto* screen = ui ? dynamic_cast<GameScreen*>(ui->CachedGameScreen()) : nullptr;
            if (!screen) return;
            engine::Ref<GameScreen> watched(screen);
            engine::Rx::EveryUpdate()
                .Subscribe([this, watched](const int64_t&) {
                    GameScreen* s = watched.Get();
                    if (!s || shown) return;
                    AnnouncerController* announcer = s->perfectQteAnnouncerController.Get();
                    engine::Text* label = s->perfectQteRewardLabel.Get();
                    shown = announcer && announcer->IsPlaying();
                    if (label) reward = label->GetText();
                })
                .AddTo(stage);
        });
    }
    ~PerfectMessageWatch() { Level::OnLevelStageStarted.Remove(_listener); }
    PerfectMessageWatch(const PerfectMessageWatch&) = delete;
    PerfectMessageWatch& operator=(const PerfectMessageWatch&) = delete;

    bool shown = false;
    std::string reward;

private:
    engine::ListenerId _listener;
};

}  // namespace kitchen::testing
