/*
 * Runs a coroutine that looks at the frying stage afresh on each pass, casts the controller's
 * current strategy to one of four types and answers it with finger input starting at the middle of
 * the screen. Between passes it carries only the last tapped window and the finger's own state, so
 * a strategy swapped midway is picked up on the next pass. The routine ends when the stage is gone
 * or leaves the Started state.
 */
#include "stations/cooking/frying_pan/frying_pan_stage_driver.h"

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/routine.h"
#include "engine/render/screen.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"

namespace kitchen {

namespace {

engine::Vector2 Centre() {
    return engine::Vector2(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
}

// Where a swipe of the kind ends when it starts at the centre.
engine::Vector2 SwipeEnd(QuickTimeEventType type) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    engine::Vector2 c = Centre();
    switch (type) {
    // The offsets stay below half the screen, so a swipe ends inside it: at 1920 by 1080 a swipe
    // up runs from (960, 540) to (960, 864).
    case QuickTimeEventType::SwipeUp: return c + engine::Vector2(0.0f, 0.3f * h);
    case QuickTimeEventType::SwipeDown: return c - engine::Vector2(0.0f, 0.3f * h);
    case QuickTimeEventType::SwipeLeft: return c - engine::Vector2(0.35f * w, 0.0f);
    default: return c + engine::Vector2(0.35f * w, 0.0f);
    }
}

// Null when the stage is gone, has no controller, or its current strategy is not a
// PanControllerStrategyBase; Play then idles for a frame.
PanControllerStrategyBase* Strategy(const engine::Ref<FryingPanLevelStage>& stage) {
    PanController* controller = stage ? stage->PanController() : nullptr;
    return controller ? dynamic_cast<PanControllerStrategyBase*>(controller->CurrentPanControllerStrategy()) : nullptr;
}

// The window of the multi-window bar the progress t lies in, by the desc's
// own bounds; -1 outside every window.
int WindowAt(const MultiReleaseInTimeEventDesc& desc, float t) {
    for (size_t i = 0; i < desc.events.size(); ++i) {
        const auto& w = desc.events[i];
        const float from = w.correctTimeDelay / desc.generalDuration;
        const float to = (w.correctTimeDelay + w.correctTimeDuration) / desc.generalDuration;
        // Aim inside the window, clear of its edges.
        const float margin = 0.2f * (to - from);
        // With a delay of 1, a duration of 0.5 and a general duration of 4, the window is 0.25 to
        // 0.375, the margin 0.025, and progress from 0.275 to 0.35 counts.
        if (t >= from + margin && t <= to - margin) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

engine::Routine FryingPanStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<FryingPanLevelStage> stage(dynamic_cast<FryingPanLevelStage*>(&stageRef));
    int lastWindow = -1;
    while (stage && stage->CurrentState().Value() == LevelBehaviourState::Started) {
        PanControllerStrategyBase* strategy = Strategy(stage);
        if (!strategy || !strategy->IsInteracting()) {
            // A finger held for the heat must not stay down once the strategy stops taking input.
            if (finger.IsDown()) finger.Release();
            co_await engine::NextFrame{};
            continue;
        }
        if (auto* first = dynamic_cast<PanControllerStrategy1*>(strategy)) {
            QuickTimeEvent* qte = first->CurrentQuickTimeEvent();
            if (qte && qte->IsRunning()) {
                const QuickTimeEventType type = qte->EventType();
                if (type == QuickTimeEventType::Tap)
                    co_await finger.Tap(Centre());
                else
                    co_await finger.Drag(Centre(), SwipeEnd(type), 0.15f);
                // The gesture took time, so the stage and strategy are checked again before
                // anything else is read from them.
                continue;
            }
        } else if (auto* pairs = dynamic_cast<PanControllerPairsStrategy*>(strategy)) {
            ReleaseInTimeEvent* bar = pairs->CurrentReleaseInTimeEvent().Value();
            if (bar && pairs->CurrentState() == PanControllerPairsStrategy::State::ReleaseInTimeEventState) {
                // Both values are read as positions along the bar: 0.4 and 0.6 give a middle of
                // 0.5, and the tap goes out between 0.47 and 0.53, provided the uncurved progress
                // has passed minThreshold.
                const float mid = 0.5f * (bar->RelativeCurvedPerfectTimeDelay() + bar->RelativeCurvedPerfectTimeDuration());
                const float p = bar->RelativeCurvedProgress().Value();
                if (std::abs(p - mid) < 0.03f && bar->RelativeProgress().Value() > bar->Desc()->minThreshold) {
                    co_await finger.Tap(Centre());
                    continue;
                }
            }
        } else if (auto* multi = dynamic_cast<PanControllerStrategy4*>(strategy)) {
            MultiReleaseInTimeEvent* bar = multi->CurrentReleaseInTimeEvent().Value();
            if (bar && bar->Desc()) {
                const int window = WindowAt(*bar->Desc(), bar->RelativeCurvedProgress().Value());
                // Progress stays inside a window for several frames; remembering its index keeps
                // that to one tap.
                if (window >= 0 && window != lastWindow) {
                    lastWindow = window;
                    co_await finger.Tap(Centre());
                    continue;
                }
            }
        } else if (auto* heat = dynamic_cast<PanControllerStrategy5*>(strategy)) {
            PanControllerStrategy5Timer* timer = heat->Timer();
            if (timer && !timer->IsCompleted()) {
                const float target = 0.5f * (timer->RelativePerfectSpaceDelay() + timer->RelativePerfectSpace());
                const bool below = timer->RelativeProgress().Value() < target;
                if (below && !finger.IsDown()) finger.Press(Centre());
                if (!below && finger.IsDown()) finger.Release();
            } else if (finger.IsDown()) {
                finger.Release();
            }
        }
        co_await engine::NextFrame{};
    }
    // The stage can end while the finger is still holding the heat, and the loop then exits
    // without lifting it.
    if (finger.IsDown()) finger.Release();
}

void RegisterFryingPanStageDriver() {
    StageDrivers::Register(LevelStageType::FryingPanStage, [] { return std::make_unique<FryingPanStageDriver>(); });
}

}  // namespace kitchen
