/*
 * Runs a coating stage from the thrower's arrival to its exit. Initialize takes the stand from the
 * previous stage, StartStateInternal moves the thrower into place and then opens input, and Drag
 * steers it and turns the skewer's painted share into stage progress. A subscription on that
 * progress raises the minimum-progress event and asks the level for the next stage at 1.
 * FinishStateInternal closes input, sends the thrower away and reports after a delay. The roasting
 * variant wraps start and finish to add smoke on the stand.
 */
#include "stations/serving/skewer/skewer_thrower_level_stage.h"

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
#include "stations/serving/skewer/skewer_roasting_level_stage.h"

namespace kitchen {

using engine::Vector3;

void SkewerThrowerLevelStage::Awake() {
    LevelStage::Awake();
    SetRating(std::make_shared<LevelStageRating>(StageType()));
}

void SkewerThrowerLevelStage::OnDestroy() {
    OnMinProgressReached.RemoveAllListeners();
}

kitchen::Skewer* SkewerThrowerLevelStage::Skewer() const {
    kitchen::SkewerStand* stand = _skewerStand.Get();
    return stand ? stand->Skewer() : nullptr;
}

void SkewerThrowerLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                         std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                         ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // The stand is passed along the chain of stages: a previous stage that carries none leaves
    // this one without it, and StartStateInternal then moves straight on.
    if (auto* carrier = dynamic_cast<ISkewerStandLevelStage*>(prev)) _skewerStand = carrier->SkewerStand();
    if (SkewerParticlesThrower* t = thrower.Get()) {
        t->SetIsActive(false);
        t->Stop();
    }
}

void SkewerThrowerLevelStage::Customize(const std::vector<engine::Object*>& contentItems) {
    SkewerParticlesThrower* t = thrower.Get();
    if (HandPlace* place = t ? t->HandPlace() : nullptr) place->CreateEquippedKnifeHand(contentItems);
}

Vector3 SkewerThrowerLevelStage::GetAngleVector(float angle) {
    return CylinderPath::AngleVector(angle);
}

Vector3 SkewerThrowerLevelStage::GetPositionAtCylinder(float angle, float height) const {
    return CylinderPath::PositionAtCylinder(angle, height, movementRadius);
}

float SkewerThrowerLevelStage::GetPositionAngle(const Vector3& v) {
    return CylinderPath::PositionAngle(v);
}

Vector3 SkewerThrowerLevelStage::Centre() const { return CylinderFoot(GetTransform()->GetPosition()); }

Vector3 SkewerThrowerLevelStage::GetThrowerForwardDirection(const Vector3& p) const {
    return AimDirection(p, Centre());
}

void SkewerThrowerLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    if (!_skewerStand || !Skewer()) {
        // Nothing to coat: the stage reports its start and moves on.
        engine::Log::Error(std::string(EnumToString(StageType())) + ": no skewer stand before it");
        if (onFinishCallback) onFinishCallback();
        StartNextStageAfter(0.0f);
        return;
    }
    if (SkewerParticlesThrower* t = thrower.Get()) t->SetIsActive(true);
    _fillProgressDisposable.Set(StageProgress()
                                    .Subscribe([this](const float& value) {
                                        // The default 0.8 is a share of progress, not of paint:
                                        // with requiredFillProgress at 0.9 it is met at 0.72
                                        // painted. Dropping the listeners after the first call is
                                        // what keeps the event to one raise, as this branch runs
                                        // for later values too.
                                        if (value >= minFillProgress) {
                                            OnMinProgressReached.Invoke();
                                            OnMinProgressReached.RemoveAllListeners();
                                        }
                                        if (value >= 1.0f) {
                                            // Disposed before the level is told, so further values
                                            // at 1 cannot ask for another stage.
                                            _fillProgressDisposable.Dispose();
                                            if (Level* level = CachedLevel()) level->StartNextStage();
                                        }
                                    })
                                    .AddTo(GetGameObject()));
    SkewerParticlesThrower* t = thrower.Get();
    const Vector3 end = Centre() + GetPositionAtCylinder(throwerInstallationAngle, throwerInstallationHeight);
    const AnimationInfo& info = throwerInstallationAnimationInfo;
    // Input, spin and paintable pieces wait for the thrower to arrive, so a drag cannot fight the
    // installation move. The finish callback runs last, once they are set up.
    StartCoroutine(CylinderPath::Install(t ? t->GetTransform() : nullptr, end, GetThrowerForwardDirection(end),
                                         info.duration, info.curve, [this, onFinishCallback] {
        if (PlayerController* player = CachedPlayerController()) {
            IInteractable* self = this;
            player->AddListeners(std::span<IInteractable* const>(&self, 1));
        }
        if (kitchen::SkewerStand* stand = _skewerStand.Get()) stand->StartSkewerRotation();
        if (kitchen::Skewer* skewer = Skewer()) skewer->SetIngredientsPaintable(paintableTextureType);
        if (onFinishCallback) onFinishCallback();
    }));
}

void SkewerThrowerLevelStage::PointerDown(const Vector3& position) {
    _isPointerDown = true;
    _previousPosition = position;
    if (SkewerParticlesThrower* t = thrower.Get()) t->Play();
}

void SkewerThrowerLevelStage::Drag(const Vector3& position) {
    // A drag with no press before it starts one here, which makes its first delta zero instead of
    // a jump from the position PointerUp cleared.
    if (!_isPointerDown) PointerDown(position);
    const Vector3 delta = position - _previousPosition;
    _previousPosition = position;
    SkewerParticlesThrower* t = thrower.Get();
    if (!t) return;
    const Vector3 c = Centre();
    const Vector3 at = t->GetTransform()->GetPosition();
    const float dt = engine::Time::DeltaTime();
    // The current angle is read back from the thrower's own position, so no separate angle has to
    // be kept in step. Horizontal drag changes the angle and vertical drag the height, each
    // clamped to its range.
    const float angle = movementAngle.Clamp(GetPositionAngle(at - c) + delta.x * horizontalSpeed * dt);
    const float height = std::clamp(at.y - c.y + delta.y * verticalSpeed * dt, 0.0f, movementHeight);
    const Vector3 place = c + GetPositionAtCylinder(angle, height);
    CylinderPath::Place(t->GetTransform(), place, GetThrowerForwardDirection(place));
    // requiredFillProgress rescales the painted share: 0.45 painted over 0.9 gives 0.5, and 0.9 or
    // more gives 1, which ends the stage through the subscription.
    if (kitchen::Skewer* skewer = Skewer())
        StageProgress().SetValue(std::clamp(skewer->GetPaintProgress() / requiredFillProgress, 0.0f, 1.0f));
}

void SkewerThrowerLevelStage::PointerUp(const Vector3& /*position*/) {
    _isPointerDown = false;
    _previousPosition = Vector3(0.0f);
    if (SkewerParticlesThrower* t = thrower.Get()) t->Stop();
}

void SkewerThrowerLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    OnMinProgressReached.RemoveAllListeners();
    PointerUp(Vector3(0.0f));
    _fillProgressDisposable.Dispose();
    // With the default 0.9, up to a tenth of the surface can still be bare at full progress, so
    // the pieces are filled in. A stage skipped earlier keeps its pieces as painted.
    if (StageProgress().Value() >= 1.0f)
        if (kitchen::Skewer* skewer = Skewer()) skewer->FillAllIngredients();
    if (SkewerParticlesThrower* t = thrower.Get()) {
        engine::Transform* tt = t->GetTransform();
        const Vector3 to = throwerHideTransform ? throwerHideTransform->GetPosition() : tt->GetPosition();
        // The tween outlives this call, so its callback goes through a Ref and checks it before
        // switching the thrower off.
        engine::Ref<SkewerParticlesThrower> ref(t);
        engine::Tweens::Move(tt, to, throwerHideAnimationInfo.duration)
            .SetDelay(throwerHideAnimationInfo.delay)
            .SetEase(throwerHideAnimationInfo.curve)
            .OnComplete([ref] {
                if (SkewerParticlesThrower* done = ref.Get()) done->SetIsActive(false);
            });
    }
    // When the next stage carries the stand too, the spin is left running; a following coating
    // stage's StartSkewerRotation then finds it running and returns.
    if (!dynamic_cast<ISkewerStandLevelStage*>(nextStage))
        if (kitchen::SkewerStand* stand = _skewerStand.Get()) stand->StopSkewerRotation();
    engine::Rx::Timer(finishDelay)
        .Subscribe([onFinishCallback] {
            if (onFinishCallback) onFinishCallback();
        })
        .AddTo(GetGameObject());
}

void SkewerThrowerLevelStage::ClearStateInternal(std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

void SkewerRoastingLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    SkewerThrowerLevelStage::StartStateInternal(prevStage, std::move(onFinishCallback));
    progressDisposable.Set(StageProgress()
                               .Subscribe([this](const float& value) {
                                   // Smoke starts at the first value that reaches the threshold;
                                   // the subscription then ends itself, so it is switched on once.
                                   if (value < progressForSmokeEffect) return;
                                   if (kitchen::SkewerStand* stand = SkewerStand()) stand->SwitchSmokeEffect(true);
                                   progressDisposable.Dispose();
                               })
                               .AddTo(GetGameObject()));
}

void SkewerRoastingLevelStage::FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) {
    SkewerThrowerLevelStage::FinishStateInternal(nextStage, std::move(onFinishCallback));
    if (kitchen::SkewerStand* stand = SkewerStand()) stand->SwitchSmokeEffect(false);
    // Covers a stage that finished before the smoke threshold, where the subscription is still
    // live.
    progressDisposable.Dispose();
}

}  // namespace kitchen
