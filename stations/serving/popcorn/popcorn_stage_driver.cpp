/*
 * Plays the cooking stage by moving a simulated finger one step per frame, and registers the
 * drivers of both popcorn stages. The finger's height and its sideways position follow two cycles
 * of different length, 70 and 130 frames, so the path repeats only after 910 frames.
 */
#include "stations/serving/popcorn/popcorn_stage_driver.h"

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level_stage.h"
#include "engine/render/screen.h"
#include "stations/serving/vessels/vessel_stage_driver.h"

namespace kitchen {

// The finger is used after each suspension, so it must outlive the routine.
engine::Routine PopcornStageDriver::Play(LevelStage& stage, AutoplayFinger& finger) {
    engine::Ref<LevelStage> watched(&stage);
    // The ref also ends the loop if the stage is destroyed.
    const auto playing = [watched] { return watched && watched->CurrentState().Value() == LevelBehaviourState::Started; };
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const float top = h * 0.7f, bottom = h * 0.3f;
    constexpr int kDown = 50;  // frames of a stroke down the cob
    constexpr int kUp = 20;    // frames back up, which loosens nothing with the New control
    constexpr int kSweep = 130;  // frames across and back
    finger.Press({w * 0.5f, top});
    co_await engine::NextFrame{};
    for (int frame = 0; playing(); ++frame) {
        const int step = frame % (kDown + kUp);
        const float across = static_cast<float>(frame % kSweep) / kSweep;
        // Runs from 0.2 to 0.8 of the width and back: frame 65 is at 0.8.
        const float x = w * (0.2f + 0.6f * (across < 0.5f ? across * 2.0f : 2.0f - across * 2.0f));
        // Frame 25 is halfway down, and so is frame 60 on the way up.
        const float down = step < kDown ? static_cast<float>(step) / kDown : 1.0f - static_cast<float>(step - kDown) / kUp;
        finger.MoveTo({x, top + (bottom - top) * down});
        co_await engine::NextFrame{};
    }
    finger.Release();
}

void RegisterPopcornStageDriver() {
    StageDrivers::Register(LevelStageType::PopcornCooking, [] { return std::make_unique<PopcornStageDriver>(); });
    StageDrivers::Register(LevelStageType::PopcornServing, [] { return std::make_unique<VesselStageDriver>(); });
}

}  // namespace kitchen
