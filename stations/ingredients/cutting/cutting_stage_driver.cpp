#include "stations/ingredients/cutting/cutting_stage_driver.h"

#include <memory>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/cutting/ui_cutting_board_level_stage.h"

namespace kitchen {

namespace {

using engine::Vector3;
using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

constexpr float kMoveSeconds = 0.3f;
constexpr float kChopSeconds = 0.7f;
// The goal: the top tier, the bar full.
constexpr float kGoal = 1.0f;

Knife* KnifeOf(CuttingBoardLevelStage* stage) {
    CuttingBoard* board = stage ? stage->CuttingBoard() : nullptr;
    return board ? board->CurrentKnife() : nullptr;
}

// The biggest ingredient object still on the board that a stroke may cut.
Cuttable* Target(CuttingBoardLevelStage* stage) {
    CuttingBoard* board = stage->CuttingBoard();
    if (!board) return nullptr;
    const Vector3 centre = board->CenterTransform() ? board->CenterTransform()->GetPosition()
                                                    : board->GetTransform()->GetPosition();
    Cuttable* best = nullptr;
    float bestVolume = 0.0f;
    for (Cuttable* c : CuttablesController::Cuttables()) {
        const Vector3 at = c->Center();
        if (std::abs(at.x - centre.x) > 2.0f || std::abs(at.z - centre.z) > 1.2f || at.y < centre.y - 0.5f) continue;
        const float volume = c->Volume();
        if (!best || volume > bestVolume) {
            best = c;
            bestVolume = volume;
        }
    }
    return best;
}

// Moves the finger, held down, from one screen point to another over the
// seconds, one step a frame.
engine::Routine Slide(AutoplayFinger& finger, engine::Vector2 from, engine::Vector2 to, float seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
    for (int i = 1; i <= frames; ++i) {
        finger.MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
        co_await engine::NextFrame{};
    }
}

engine::Routine Wait(float seconds) { co_await engine::WaitForSeconds{seconds}; }

UICuttingBoardLevelStage* Overlay() { return engine::FindObjectOfType<UICuttingBoardLevelStage>(); }

}  // namespace

engine::Routine CuttingStageDriver::Play(LevelStage& levelStage, AutoplayFinger& finger) {
    engine::Ref<CuttingBoardLevelStage> stage(dynamic_cast<CuttingBoardLevelStage*>(&levelStage));
    auto chopping = [&stage] {
        Knife* knife = KnifeOf(stage.Get());
        return stage && stage->CurrentStageState().Value() == State::Cut && knife &&
               knife->CurrentKnifeBehaviorType() == Knife::KnifeBehaviorType::Cut;
    };
    // The knife flies in first.
    while (stage && stage->CurrentStageState().Value() != State::CleanBoard && !chopping())
        co_await engine::NextFrame{};

    while (chopping() && stage->StageProgress().Value() < kGoal) {
        Cuttable* target = Target(stage.Get());
        if (!target) break;
        // The knife follows the finger's motion over the table: aim on the
        // knife's own level, under the ingredient.
        const Vector3 knifeAt = KnifeOf(stage.Get())->GetTransform()->GetPosition();
        const Vector3 aim = target->Center();
        const engine::Vector2 from = AutoplayFinger::ScreenPointOfWorld(knifeAt);
        const engine::Vector2 to = AutoplayFinger::ScreenPointOfWorld(Vector3(aim.x, knifeAt.y, aim.z));
        finger.Press(from);
        co_await engine::NextFrame{};
        co_await Slide(finger, from, to, kMoveSeconds);
        co_await Wait(kChopSeconds);
        finger.Release();
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    // Done cutting: the overlay's next button ends it (at once with the
    // automatic finish on full progress).
    while (stage && stage->CurrentStageState().Value() == State::Cut) {
        UICuttingBoardLevelStage* overlay = Overlay();
        UIAnimatedButtonWrapper* next = overlay ? overlay->nextStageButton.Get() : nullptr;
        engine::RectTransform* rect = next ? engine::GetRectTransform(next->GetGameObject()) : nullptr;
        if (rect && stage->IsMinCuttingProgressReached().Value())
            co_await finger.TapUI(*rect);
        else
            co_await engine::NextFrame{};
    }

    // Scraping: lift the knife to the back of a lane (moving away from the
    // camera lifts it), pull it toward the camera down the lane, and go on
    // lane by lane until the board has handed its pieces over.
    const float lanes[] = {0.0f, -1.6f, 1.6f};
    for (int lane = 0; stage && stage->CurrentState().Value() == LevelBehaviourState::Started; ++lane) {
        Knife* knife = KnifeOf(stage.Get());
        CuttingBoard* board = stage->CuttingBoard();
        if (!knife || !board || knife->CurrentKnifeBehaviorType() != Knife::KnifeBehaviorType::Clean) {
            co_await engine::NextFrame{};
            continue;
        }
        engine::Transform* frame = board->GetTransform();
        const Vector3 at = knife->GetTransform()->GetPosition();
        auto onBoard = [frame, &at](float x, float z) {
            Vector3 p = frame->TransformPoint(Vector3(x, 0.0f, z));
            p.y = at.y;
            return AutoplayFinger::ScreenPointOfWorld(p);
        };
        const float x = lanes[lane % 3];
        const engine::Vector2 start = AutoplayFinger::ScreenPointOfWorld(at);
        const engine::Vector2 back = onBoard(x, 1.3f);
        // Each stroke ends at the middle of the front edge, over the vessel.
        const engine::Vector2 front = onBoard(0.0f, -2.2f);
        finger.Press(start);
        co_await engine::NextFrame{};
        co_await Slide(finger, start, back, 0.4f);
        co_await Slide(finger, back, front, 0.8f);
        finger.Release();
        co_await engine::NextFrame{};
    }
}

void RegisterCuttingStageDriver() {
    StageDrivers::Register(LevelStageType::CuttingBoardStage, [] { return std::make_unique<CuttingStageDriver>(); });
}

}  // namespace kitchen
