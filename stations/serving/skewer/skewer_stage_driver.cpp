/*
 * Drives the coating stages without a player: Play holds the finger down, moves it along two
 * triangle waves and checks the stage's progress once a frame. While progress keeps growing it
 * just sweeps; after a long stretch without growth it looks for an offered skip button and taps
 * it. Otherwise it runs until the stage leaves its Started state or is gone.
 * RegisterSkewerStageDriver ties stage types to the driver that plays them.
 */
#include "stations/serving/skewer/skewer_stage_driver.h"

#include <cmath>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level_stage.h"
#include "engine/core/find_objects.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/skewer/ui_skewer_thrower_level_stage.h"
#include "stations/serving/vessels/vessel_stage_driver.h"

namespace kitchen {

namespace {

// A value going 0 → 1 → 0 over period frames.
float Triangle(int frame, int period) {
    // With period 90, frame 9 gives t = 0.1 and returns 0.2, frame 45 gives the peak of 1, and
    // frame 81 is back at 0.2.
    const float t = static_cast<float>(frame % period) / static_cast<float>(period);
    return t < 0.5f ? t * 2.0f : 2.0f - t * 2.0f;
}

UIAnimatedButtonWrapper* OfferedSkip(LevelStageType type) {
    UISkewerThrowerLevelStage* ui = nullptr;
    if (type == LevelStageType::SkewerBreading) ui = engine::FindObjectOfType<UISkewerBreadingLevelStage>();
    if (type == LevelStageType::SkewerRoasting) ui = engine::FindObjectOfType<UISkewerRoastingLevelStage>();
    UIAnimatedButtonWrapper* next = ui ? ui->nextStageButton.Get() : nullptr;
    // A button counts as offered only when it is active in the hierarchy and would accept the tap.
    if (next && next->GetGameObject()->ActiveInHierarchy() && next->button && next->button->IsInteractable()) return next;
    return nullptr;
}

}  // namespace

engine::Routine SkewerThrowerStageDriver::Play(LevelStage& stage, AutoplayFinger& finger) {
    engine::Ref<LevelStage> watched(&stage);
    const LevelStageType type = stage.StageType();
    const auto playing = [watched] { return watched && watched->CurrentState().Value() == LevelBehaviourState::Started; };
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 centre(w * 0.5f, h * 0.45f);
    const float reachX = w * 0.3f, reachY = h * 0.2f;
    finger.Press(centre);
    co_await engine::NextFrame{};
    float best = 0.0f;
    int stale = 0;
    for (int frame = 0; playing(); ++frame) {
        // Fast across, slow up and down: the thrower sweeps the whole skewer.
        const float x = centre.x + reachX * (Triangle(frame, 90) * 2.0f - 1.0f);
        const float y = centre.y + reachY * (Triangle(frame, 420) * 2.0f - 1.0f);
        finger.MoveTo(engine::Vector2(x, y));
        co_await engine::NextFrame{};
        if (!watched) break;
        const float progress = watched->StageProgress().Value();
        // Growth is measured from the last counted value, so gains under 0.002 a frame still add
        // up: from 0.5, two frames of +0.0015 count on the second.
        if (progress > best + 0.002f) {
            best = progress;
            stale = 0;
        } else if (++stale > 240) {
            if (UIAnimatedButtonWrapper* skip = OfferedSkip(type)) {
                // The sweep's press has to end before the tap, and the wait keeps the release and
                // the tap's press in separate frames.
                finger.Release();
                co_await engine::NextFrame{};
                if (auto* rect = engine::GetRectTransform(skip->GetGameObject())) co_await finger.TapUI(*rect);
                co_return;
            }
        }
    }
    finger.Release();
}

void RegisterSkewerStageDriver() {
    for (LevelStageType kind : {LevelStageType::SkewerBreading, LevelStageType::SkewerRoasting})
        StageDrivers::Register(kind, [] { return std::make_unique<SkewerThrowerStageDriver>(); });
    for (LevelStageType kind : {LevelStageType::Skewer, LevelStageType::SkewerPlate})
        StageDrivers::Register(kind, [] { return std::make_unique<VesselStageDriver>(); });
}

}  // namespace kitchen
