/*
 * Plays the bead-sort stage by itself by moving a simulated finger. Play waits until the stage is
 * Prepared, then repeats one round: choose a container, tap its colour button if the bottle has
 * another colour, drag the bottle over a loose bead and on to the container, and release. The
 * helpers above it pick containers and beads and translate between screen points and the table.
 * Everything runs as coroutines over many frames, so the stage is checked again through Playing as
 * the rounds go on.
 */
#include "stations/serving/bead_sort/bead_sort_stage_driver.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "stations/serving/bead_sort/bead_sort_object.h"
#include "stations/serving/bead_sort/ui_bead_sort_level_stage.h"

namespace kitchen {

namespace {

using engine::Vector2;
using engine::Vector3;

// Tests the Ref first, so it can be called after a wait during which the stage was destroyed.
bool Playing(const engine::Ref<BeadSortLevelStage>& stage) {
    return stage && stage->CurrentState().Value() == LevelBehaviourState::Started && !stage->IsCompleted();
}

// A bead the bottle may take for that colour: loose, on the board, usable.
bool Loose(BeadSortObject& bead, int id) {
    return bead.ID() == id && !bead.InsideCurrentContainer() && bead.CanBeUsed() && !bead.IsOutside().Value() &&
           !bead.InUse().Value();
}

std::vector<BeadSortObject*> LooseBeads(BeadSortContainersSet& board, int id) {
    std::vector<BeadSortObject*> out;
    for (const auto& info : board.BeadSortObjects())
        if (BeadSortObject* bead = info->beadSortObject.Get(); bead && Loose(*bead, id)) out.push_back(bead);
    return out;
}

// The destination still short of beads with the most loose beads to take.
BeadSortContainer* NextContainer(BeadSortContainersSet& board) {
    BeadSortContainer* best = nullptr;
    size_t bestCount = 0;
    // An unfinished container is returned even if it has no loose beads, and a tie keeps the
    // earlier one: loose counts of 0, 4 and 4 choose the second. Null means that no active
    // container is short of beads.
    for (BeadSortContainer* c : board.ActiveContainers()) {
        if (c->CurrentState().Value() == BeadSortContainer::State::Full) continue;
        const size_t loose = LooseBeads(board, c->ObjectsId()).size();
        if (!best || loose > bestCount) {
            best = c;
            bestCount = loose;
        }
    }
    return best;
}

// Where the finger's ray meets the table's plane.
bool GroundUnder(Vector2 screen, Vector3& ground) {
    // On false, without a main camera or when the ray misses the plane at height zero, the output
    // point is left unchanged.
    engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
    float enter = 0.0f;
    if (!engine::Plane(Vector3(0.0f, 1.0f, 0.0f), 0.0f).Raycast(ray, enter)) return false;
    ground = ray.GetPoint(enter);
    return true;
}

// Distance over the table, ignoring height, since the bottle and the beads lie at different
// heights.
float Flat(const Vector3& a, const Vector3& b) {
    return engine::math::Magnitude(Vector3(a.x - b.x, 0.0f, a.z - b.z));
}

engine::Routine Slide(AutoplayFinger& finger, Vector2 from, Vector2 to, float seconds) {
    // The time is turned into frames at sixty a second, so 0.45 gives 27 steps. At least one step
    // is made, and the last one lands on the target.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
    for (int i = 1; i <= frames; ++i) {
        finger.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        co_await engine::NextFrame{};
    }
}

engine::Routine Wait(float seconds) { co_await engine::WaitForSeconds{seconds}; }

// Moves the held finger so that the bottle, which follows the finger's
// motion over the table, comes over the point; a few corrections make up
// for the bottle trailing the finger.
engine::Routine BringOver(AutoplayFinger& finger, std::shared_ptr<Vector2> fingerAt,
                          engine::Ref<BeadSortLevelStage> stage, Vector3 target) {
    // The finger's position is shared with the caller, so a second call continues from where the
    // first one left the finger.
    for (int step = 0; step < 5 && Playing(stage); ++step) {
        BeadSortBottle* bottle = stage->Bottle();
        if (!bottle) co_return;
        const Vector3 at = bottle->GetTransform()->GetPosition();
        if (Flat(at, target) < 0.12f) co_return;
        Vector3 ground;
        if (!GroundUnder(*fingerAt, ground)) co_return;
        // Shifts the finger's ground point by what the bottle still lacks, not to the target
        // itself. With the bottle at x 1, the target at 3 and the finger over 1.5, the finger goes
        // to 3.5.
        const Vector3 wanted = ground + Vector3(target.x - at.x, 0.0f, target.z - at.z);
        const Vector2 to = AutoplayFinger::ScreenPointOfWorld(wanted);
        co_await Slide(finger, *fingerAt, to, step == 0 ? 0.45f : 0.2f);
        *fingerAt = to;
        // Lets the bottle catch up before its position is measured again.
        co_await Wait(0.1f);
    }
}

UIBeadSortButton* ButtonFor(int id) {
    UIBeadSortLevelStage* ui = engine::FindObjectOfType<UIBeadSortLevelStage>();
    if (!ui) return nullptr;
    for (UIBeadSortButton* b : ui->Buttons())
        if (b->ObjectId == id) return b;
    return nullptr;
}

}  // namespace

engine::Routine BeadSortStageDriver::Play(LevelStage& levelStage, AutoplayFinger& finger) {
    engine::Ref<BeadSortLevelStage> stage(dynamic_cast<BeadSortLevelStage*>(&levelStage));
    while (Playing(stage) && stage->CurrentStageState().Value() != BeadSortLevelStage::State::Prepared)
        co_await engine::NextFrame{};
    int idle = 0;
    while (Playing(stage)) {
        BeadSortContainersSet* board = stage->ContainersSet();
        BeadSortBottle* bottle = stage->Bottle();
        BeadSortContainer* container = board ? NextContainer(*board) : nullptr;
        if (!board || !bottle || !container) {
            co_await engine::NextFrame{};
            continue;
        }
        const int id = container->ObjectsId();
        // After the tap the loop starts over and reads the bottle's colour again, so dragging
        // begins only once the change has really happened.
        if (bottle->ActiveObjectsID() != id) {
            UIBeadSortButton* button = ButtonFor(id);
            UIAnimatedButtonWrapper* wrapper = button ? button->Button() : nullptr;
            engine::RectTransform* rect = wrapper ? engine::GetRectTransform(wrapper->GetGameObject()) : nullptr;
            if (rect) co_await finger.TapUI(*rect);
            co_await engine::NextFrame{};
            continue;
        }
        // The loose bead of the colour nearest the bottle.
        const Vector3 bottleAt = bottle->GetTransform()->GetPosition();
        BeadSortObject* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (BeadSortObject* bead : LooseBeads(*board, id))
            if (const float d = Flat(bead->GetTransform()->GetPosition(), bottleAt); d < nearestDistance) {
                nearest = bead;
                nearestDistance = d;
            }
        if (!nearest) {
            // Beads may be settling or flying back onto the board.
            co_await Wait(0.2f);
            // Gives up after more than 100 empty looks in a row, about 20 seconds at 0.2 seconds
            // each; finding a bead resets the count.
            if (++idle > 100) co_return;
            continue;
        }
        idle = 0;
        // Both points are copied before the finger goes down, so the drag uses no bead or
        // container pointer after a wait, when that object might be gone.
        const Vector3 pick = nearest->GetTransform()->GetPosition();
        engine::Transform* drop = container->ObjectsParent() ? container->ObjectsParent() : container->GetTransform();
        const Vector3 dropAt = drop->GetPosition();
        auto fingerAt = std::make_shared<Vector2>(AutoplayFinger::ScreenPointOfWorld(bottleAt));
        finger.Press(*fingerAt);
        co_await engine::NextFrame{};
        co_await BringOver(finger, fingerAt, stage, pick);
        // Holding still gives the suction time to take beads before the bottle is carried to the
        // container.
        co_await Wait(0.5f);
        co_await BringOver(finger, fingerAt, stage, dropAt);
        co_await Wait(0.2f);
        finger.Release();
        // Lets the released beads fall and be counted before the next round chooses a container.
        co_await Wait(0.6f);
    }
    if (finger.IsDown()) finger.Release();
}

void RegisterBeadSortStageDriver() {
    StageDrivers::Register(LevelStageType::BeadSort, [] { return std::make_unique<BeadSortStageDriver>(); });
}

}  // namespace kitchen
