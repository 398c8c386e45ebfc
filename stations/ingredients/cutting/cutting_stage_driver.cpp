#include "stations/ingredients/cutting/cutting_stage_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/game_screen/next_button_stage_driver.h"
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

// The biggest ingredient object still on the board that a stroke may cut,
// leaving out those the knife already failed to cut.
Cuttable* Target(CuttingBoardLevelStage* stage, const std::vector<engine::Ref<Cuttable>>& given) {
    CuttingBoard* board = stage->CuttingBoard();
    if (!board) return nullptr;
    const Vector3 centre = board->CenterTransform() ? board->CenterTransform()->GetPosition()
                                                    : board->GetTransform()->GetPosition();
    Cuttable* best = nullptr;
    float bestVolume = 0.0f;
    for (Cuttable* c : CuttablesController::Cuttables()) {
        const Vector3 at = c->Center();
        if (std::abs(at.x - centre.x) > 2.4f || std::abs(at.z - centre.z) > 1.5f || at.y < centre.y - 0.5f) continue;
        if (std::any_of(given.begin(), given.end(), [c](const auto& g) { return g.Get() == c; })) continue;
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
    // Pieces the knife could not cut in two tries (out of reach, too thin).
    std::vector<engine::Ref<Cuttable>> given;
    engine::Ref<Cuttable> last;
    int tries = 0;
    // The knife flies in first. A special knife taken mid-cut (its offer
    // stands on the table, where a stroke may press it) puts the knife away
    // and flies its own in: the cut goes on with that one.
    for (int knives = 0; knives < 3; ++knives) {
        while (stage && stage->CurrentStageState().Value() != State::CleanBoard && !chopping())
            co_await engine::NextFrame{};

        while (chopping() && stage->StageProgress().Value() < kGoal) {
            Cuttable* target = Target(stage.Get(), given);
            if (!target) break;
            tries = target == last.Get() ? tries + 1 : 0;
            last = target;
            if (tries >= 2) {
                given.emplace_back(target);
                continue;
            }
            // The knife follows the finger's motion over the table, a little
            // behind it: aim on the knife's own level, under the ingredient, and
            // correct until the blade is over it.
            engine::Vector2 fingerAt = AutoplayFinger::ScreenPointOfWorld(KnifeOf(stage.Get())->GetTransform()->GetPosition());
            // Held by handle from here: the piece may be cut apart while the finger moves.
            const engine::Ref<Cuttable> aimed(target);
            finger.Press(fingerAt);
            co_await engine::NextFrame{};
            for (int step = 0; step < 4 && stage && aimed; ++step) {
                Knife* knife = KnifeOf(stage.Get());
                if (!knife) break;
                const Vector3 knifeAt = knife->GetTransform()->GetPosition();
                const Vector3 aim = aimed->Center();
                const Vector3 gap(aim.x - knifeAt.x, 0.0f, aim.z - knifeAt.z);
                if (step > 0 && std::abs(gap.z) < 0.12f && std::abs(gap.x) < 0.8f) break;
                const engine::Vector2 to = fingerAt + AutoplayFinger::ScreenPointOfWorld(knifeAt + gap) -
                                           AutoplayFinger::ScreenPointOfWorld(knifeAt);
                co_await Slide(finger, fingerAt, to, step == 0 ? kMoveSeconds : 0.15f);
                fingerAt = to;
                co_await Wait(0.1f);
            }
            co_await Wait(kChopSeconds);
            finger.Release();
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
        }
        // What aiming missed, sweeping finds: hold the knife down and move it
        // row by row over the whole board, while the strokes still add up.
        for (int pass = 0; pass < 3 && chopping() && stage->StageProgress().Value() < kGoal; ++pass) {
            const float before = stage->StageProgress().Value();
            engine::Transform* frame = stage->CuttingBoard()->GetTransform();
            const float height = KnifeOf(stage.Get())->GetTransform()->GetPosition().y;
            auto onBoard = [frame, height](float x, float z) {
                Vector3 p = frame->TransformPoint(Vector3(x, 0.0f, z));
                p.y = height;
                return AutoplayFinger::ScreenPointOfWorld(p);
            };
            engine::Vector2 fingerAt = AutoplayFinger::ScreenPointOfWorld(KnifeOf(stage.Get())->GetTransform()->GetPosition());
            finger.Press(fingerAt);
            co_await engine::NextFrame{};
            Vector3 knifeLocal = frame->InverseTransformPoint(KnifeOf(stage.Get())->GetTransform()->GetPosition());
            bool leftToRight = true;
            for (float z = -1.2f; z <= 1.21f && chopping(); z += 0.4f, leftToRight = !leftToRight) {
                for (float x : {leftToRight ? -1.8f : 1.8f, leftToRight ? 1.8f : -1.8f}) {
                    const engine::Vector2 to = fingerAt + onBoard(x, z) - onBoard(knifeLocal.x, knifeLocal.z);
                    co_await Slide(finger, fingerAt, to, 1.0f);
                    fingerAt = to;
                    if (!chopping()) break;
                    knifeLocal = frame->InverseTransformPoint(KnifeOf(stage.Get())->GetTransform()->GetPosition());
                }
            }
            finger.Release();
            co_await engine::NextFrame{};
            if (stage && stage->StageProgress().Value() <= before) break;
        }
        if (!stage || stage->CurrentStageState().Value() != State::Cut || chopping() ||
            stage->StageProgress().Value() >= kGoal)
            break;
    }
    // Pieces too small to cut again can leave the bar short of its first
    // tier: then the player skips the cut with the game screen's button, and
    // scrapes the board as after any cut.
    if (chopping() && !stage->IsMinCuttingProgressReached().Value())
        co_await NextButtonStageDriver::TapNextButton(finger);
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
    // lane by lane, each through a piece still on the board, until the board
    // has handed its pieces over. The vessel's hopper stops what the pull
    // throws ahead.
    // A quicker pull throws pieces off the front edge further than the
    // hopper reaches.
    constexpr float kScrapeSeconds = 1.7f;
    // The blade covers this far to each side of its lane; a lane keeps it on the board.
    constexpr float kLaneLimit = 1.2f;
    // How far back of the board's middle a stroke starts at most: at its back rail.
    constexpr float kBoardBack = 1.45f;
    while (stage && stage->CurrentState().Value() == LevelBehaviourState::Started) {
        Knife* knife = KnifeOf(stage.Get());
        CuttingBoard* board = stage->CuttingBoard();
        if (!knife || !board || knife->CurrentKnifeBehaviorType() != Knife::KnifeBehaviorType::Clean) {
            co_await engine::NextFrame{};
            continue;
        }
        engine::Transform* frame = board->GetTransform();
        // The lane of the piece furthest back, started behind it.
        float x = 0.0f, z = -kBoardBack;
        for (const auto& body : board->CookedObjects()) {
            const Vector3 local = body ? frame->InverseTransformPoint(body->GetTransform()->GetPosition()) : Vector3(0.0f);
            if (body && local.z > z) {
                x = std::clamp(local.x, -kLaneLimit, kLaneLimit);
                z = local.z;
            }
        }
        const Vector3 at = knife->GetTransform()->GetPosition();
        auto onBoard = [frame, &at](float laneX, float z) {
            Vector3 p = frame->TransformPoint(Vector3(laneX, 0.0f, z));
            p.y = at.y;
            return AutoplayFinger::ScreenPointOfWorld(p);
        };
        // The knife follows the finger's motion, not its place: the finger
        // goes down over the board's middle (the knife may hang at the screen's
        // edge, under the game screen's buttons) and moves as the knife should.
        const engine::Vector2 start = onBoard(0.0f, 0.0f);
        const engine::Vector2 shift = start - AutoplayFinger::ScreenPointOfWorld(at);
        const engine::Vector2 back = onBoard(x, std::clamp(z + 0.35f, 1.0f, kBoardBack)) + shift;
        const engine::Vector2 front = onBoard(x, -2.2f) + shift;
        finger.Press(start);
        co_await engine::NextFrame{};
        co_await Slide(finger, start, back, 0.4f);
        co_await Slide(finger, back, front, kScrapeSeconds);
        finger.Release();
        co_await engine::NextFrame{};
    }
}

void RegisterCuttingStageDriver() {
    StageDrivers::Register(LevelStageType::CuttingBoardStage, [] { return std::make_unique<CuttingStageDriver>(); });
}

}  // namespace kitchen
