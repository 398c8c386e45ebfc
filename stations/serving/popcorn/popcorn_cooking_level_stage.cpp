/*
 * Runs the corn peeling stage from set-up until the pan has been emptied into the next stage's
 * container. Starting installs the peeler on the cylinder and then registers for touches; a drag
 * moves the peeler and turns the cob's loosened share into stage progress, and the subscription
 * made at the start asks the level for the next stage once that reaches 1. Finishing ends the
 * input, hides the peeler and, after a wait, lets HandOver move the pan. The cob and the peeler
 * are looked up through refs at each use, so a missing one skips its part.
 */
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "stations/ingredients/hands/hand_place.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/tween/tweens.h"
#include "engine/util/log.h"
#include "stations/serving/cylinder_path.h"

namespace kitchen {

using engine::Vector3;

void PopcornCookingLevelStage::Awake() {
    LevelStage::Awake();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::PopcornCooking));
}

void PopcornCookingLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                          std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                          ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // A recipe stage of another type casts to null, and RecipeStage() then returns null.
    _cachedRecipeStage = std::dynamic_pointer_cast<PopcornCookingRecipeStage>(recipeStage);
    // HandOver needs the container and camera calls of LevelStage, so a neighbour that is not one
    // counts as no next stage.
    _next = dynamic_cast<LevelStage*>(next);
    // Hidden until StartStateInternal has given the peeler its cob and shows it.
    if (CornPeeler* peeler = cornPeeler.Get()) peeler->SetIsActive(false);
}

void PopcornCookingLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    CornPeeler* peeler = cornPeeler.Get();
    if (HandPlace* place = peeler ? peeler->HandPlace() : nullptr) place->CreateEquippedKnifeHand(contentItems);
}

Vector3 PopcornCookingLevelStage::Centre() const { return CylinderFoot(GetTransform()->GetPosition()); }

Vector3 PopcornCookingLevelStage::AimFrom(const Vector3& position) const { return AimDirection(position, Centre()); }

// With an arc from 200 to 300, an angle of 275 gives k = 0.75 and a factor of 0.5. Angles beyond
// the arc are held at -1 or 1.
float PopcornCookingLevelStage::SpeedFactor(float angle) const {
    const float span = movementAngle.max - movementAngle.min;
    if (span == 0.0f) return 0.0f;
    const float k = (angle - movementAngle.min) / span;
    return k < 0.0f ? -1.0f : (std::min(k, 1.0f) - 0.5f) * 2.0f;
}

void PopcornCookingLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    // The stage before may have left the camera elsewhere.
    TranslateCamera(false, nullptr);
    if (kitchen::Corn* c = corn.Get()) c->Initialize();
    if (CornPeeler* peeler = cornPeeler.Get()) {
        peeler->Initialize(corn.Get());
        peeler->SetIsActive(true);
    }
    if (auto* pan = dynamic_cast<kitchen::TablewareContainer*>(TablewareContainer()))
        pan->SetState(TablewareContainerState::Loading);
    // Disposing inside the callback makes the step to the next stage happen once, even if progress
    // is set to 1 again. AddTo ties the subscription to the game object because the lambda holds
    // this.
    _fillProgressDisposable.Set(StageProgress()
                                    .Subscribe([this](const float& value) {
                                        if (value < 1.0f) return;
                                        _fillProgressDisposable.Dispose();
                                        if (Level* level = CachedLevel()) level->StartNextStage();
                                    })
                                    .AddTo(GetGameObject()));
    CornPeeler* tool = cornPeeler.Get();
    // The end point is worked out once, from where the stage stands now.
    const Vector3 end =
        Centre() + CylinderPath::PositionAtCylinder(peelerInstallationAngle, peelerInstallationHeight, movementRadius);
    const AnimationInfo& info = peelerInstallationAnimationInfo;
    StartCoroutine(CylinderPath::Install(tool ? tool->GetTransform() : nullptr, end, AimFrom(end), info.duration,
                                         info.curve, [this, onFinishCallback] {
        // Listening starts when the peeler has arrived, so drags do not compete with the routine
        // for the same transform.
        if (PlayerController* player = CachedPlayerController()) {
            // The span points at this variable, so it has to be a named pointer of the interface
            // type that lives through the call.
            IInteractable* self = this;
            player->AddListeners(std::span<IInteractable* const>(&self, 1));
        }
        if (onFinishCallback) onFinishCallback();
    }));
}

void PopcornCookingLevelStage::PointerDown(const Vector3& position) {
    _isPointerDown = true;
    _previousPosition = position;
    if (CornPeeler* peeler = cornPeeler.Get()) peeler->Play();
    if (kitchen::Corn* c = corn.Get()) c->StartRotation();
}

// The pointer steers the peeler by its change since the last call and is not followed to a point.
// The step is added to where the peeler stands now, limited to the arc and the height, and the
// peeler is put back at movementRadius and turned to match.
void PopcornCookingLevelStage::Drag(const Vector3& position) {
    // If no press came first, one is made up here, which makes the first delta zero instead of a
    // jump from an old position.
    if (!_isPointerDown) PointerDown(position);
    const Vector3 delta = position - _previousPosition;
    _previousPosition = position;
    CornPeeler* peeler = cornPeeler.Get();
    if (!peeler) return;
    const Vector3 c = Centre();
    const Vector3 at = peeler->GetTransform()->GetPosition();
    const float dt = engine::Time::DeltaTime();
    const float a0 = CylinderPath::PositionAngle(at - c);
    const float angle = movementAngle.Clamp(a0 + delta.x * horizontalSpeed * dt);
    const float v = delta.y * verticalSpeed * dt;
    // From a height of 0.9 with movementHeight at 1, a step of 0.3 ends at 1.
    const float height = std::clamp(at.y - c.y + v, 0.0f, movementHeight);
    const Vector3 place = c + CylinderPath::PositionAtCylinder(angle, height, movementRadius);
    CylinderPath::Place(peeler->GetTransform(), place, AimFrom(place));
    if (kitchen::Corn* cob = corn.Get()) {
        // With requiredFillProgress at 0.9, a cob share of 0.45 gives 0.5, and a share of 0.9 or
        // more gives 1, which ends the stage. The divisor must stay above zero.
        StageProgress().SetValue(std::clamp(cob->PillProgress().Value() / requiredFillProgress, 0.0f, 1.0f));
        // a0 is the angle before this move, so the cob's speed follows the peeler one call behind.
        cob->UpdateRotationSpeed(SpeedFactor(a0));
    }
    // The peeler is told the step that was asked for, not what the height limit left of it.
    peeler->ProcessVerticalMovement(v);
}

// FinishStateInternal calls this too, so it has to work without a press before it.
void PopcornCookingLevelStage::PointerUp(const Vector3& /*position*/) {
    _isPointerDown = false;
    _previousPosition = Vector3(0.0f);
    if (CornPeeler* peeler = cornPeeler.Get()) peeler->Stop();
    if (kitchen::Corn* c = corn.Get()) c->StopRotation();
}

void PopcornCookingLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Progress can reach 1 in the middle of a drag, so the press is ended here rather than left to
    // the player, whose listeners were just removed.
    PointerUp(Vector3(0.0f));
    _fillProgressDisposable.Dispose();
    if (kitchen::Corn* c = corn.Get()) c->PillAllGrains();
    if (CornPeeler* peeler = cornPeeler.Get()) {
        engine::Transform* t = peeler->GetTransform();
        // Without a hide transform the peeler stays in place, but the tween still runs so that its
        // completion can switch the peeler off.
        const Vector3 to = peelerHideTransform ? peelerHideTransform->GetPosition() : t->GetPosition();
        // The peeler may be destroyed before the tween completes, so the callback looks it up
        // again.
        engine::Ref<CornPeeler> ref(peeler);
        engine::Tweens::Move(t, to, peelerHideAnimationInfo.duration)
            .SetDelay(peelerHideAnimationInfo.delay)
            .SetEase(peelerHideAnimationInfo.curve)
            .OnComplete([ref] {
                if (CornPeeler* done = ref.Get()) done->SetIsActive(false);
            });
    }
    // The wait runs alongside the peeler's hiding, not after it.
    engine::Rx::Timer(popcornCookingWaitDuration)
        .Subscribe([this, onFinishCallback] { HandOver(onFinishCallback); })
        .AddTo(GetGameObject());
}

// Works as a chain of callbacks: the pan travels over the box, the box takes the contents, and
// then the finishStageDelay timer and the pan's departure run side by side. The end of the stage
// can therefore be reported while the pan is still moving away.
void PopcornCookingLevelStage::HandOver(std::function<void()> onFinishCallback) {
    LevelStage* next = _next.Get();
    ITablewareContainer* box = next ? next->TablewareContainer() : nullptr;
    auto* pan = dynamic_cast<kitchen::TablewareContainer*>(TablewareContainer());
    if (!box || !pan) {
        // No box to tip the popcorn into: the stage ends after its wait.
        engine::Log::Warning("PopcornCookingLevelStage: no next container; the popcorn stays in the pan");
        if (onFinishCallback) onFinishCallback();
        return;
    }
    next->TranslateCameraToLoad(false, nullptr);
    engine::Ref<kitchen::TablewareContainer> panRef(pan);
    // A box without an unload transform of its own is approached at its current transform.
    engine::Transform* over = box->UnloadContainerTransform() ? box->UnloadContainerTransform() : box->CurrentTransform();
    pan->TranslateTo(over, TransformType::Unload, translateSettings,
                     [this, box, panRef, onFinishCallback] {
                         box->PutObjectsFromTablewareContainer(panRef.Get(), [this, panRef, onFinishCallback] {
                             engine::Rx::Timer(finishStageDelay)
                                 .Subscribe([onFinishCallback] {
                                     if (onFinishCallback) onFinishCallback();
                                 })
                                 .AddTo(GetGameObject());
                             // The finish timer is already set at this point, so the stage still
                             // ends if the pan is gone.
                             kitchen::TablewareContainer* p = panRef.Get();
                             if (!p) return;
                             // The pan leaves by an offset from where it now stands, and is
                             // switched off, not destroyed, on arrival.
                             p->TranslateTo(p->GetTransform()->GetPosition() + p->RemoveOffset(), TransformType::Unload,
                                            p->RemoveTranslateSettings(), [panRef] {
                                                if (kitchen::TablewareContainer* gone = panRef.Get())
                                                    gone->GetGameObject()->SetActive(false);
                                            });
                         });
                     });
}

void PopcornCookingLevelStage::ClearStateInternal(std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
