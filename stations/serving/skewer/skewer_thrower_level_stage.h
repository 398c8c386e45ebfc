#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/level/level_stage.h"
#include "core/player/i_interactable.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"
#include "foundation/values/min_max.h"
#include "stations/serving/cylinder_movement.h"
#include "stations/serving/skewer.h"
#include "stations/serving/skewer/i_skewer_stand_level_stage.h"
#include "stations/serving/skewer/skewer_particles_thrower.h"
#include "stations/serving/skewer/skewer_stand.h"

namespace kitchen {

// A coating stage: the stand spins the skewer and the player drags the
// thrower over a vertical cylinder round it, always aimed at the skewer; its
// coat paints the pieces. Progress is the painted share over
// requiredFillProgress; skipping is offered from minFillProgress and the
// stage ends by itself at 1, coating every piece completely.
class SkewerThrowerLevelStage : public LevelStage,
                                public ISkewerStandLevelStage,
                                public IInteractable,
                                public CylinderMovement {
public:
    // Authored.
    engine::Ref<SkewerParticlesThrower> thrower;
    kitchen::Skewer::TextureType paintableTextureType = kitchen::Skewer::TextureType::None;
    float throwerInstallationAngle = 270.0f;
    float throwerInstallationHeight = 0.0f;
    AnimationInfo throwerInstallationAnimationInfo;
    engine::Ref<engine::Transform> throwerHideTransform;
    AnimationInfo throwerHideAnimationInfo;
    float minFillProgress = 0.8f;
    float requiredFillProgress = 0.9f;
    float finishDelay = 0.5f;
    // Raised once, when the progress first reaches minFillProgress.
    engine::Event<> OnMinProgressReached;

    kitchen::SkewerStand* SkewerStand() const override { return _skewerStand.Get(); }
    kitchen::Skewer* Skewer() const;
    SkewerParticlesThrower* Thrower() const { return thrower.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // The cylinder (degrees, world units from the centre's foot).
    static engine::Vector3 GetAngleVector(float angle);
    engine::Vector3 GetPositionAtCylinder(float angle, float height) const;
    static float GetPositionAngle(const engine::Vector3& offset);
    engine::Vector3 GetThrowerForwardDirection(const engine::Vector3& position) const;
    engine::Vector3 Centre() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override;

private:
    bool _isPointerDown = false;
    engine::Vector3 _previousPosition{0.0f};
    engine::DisposableSlot _fillProgressDisposable;
    engine::Ref<kitchen::SkewerStand> _skewerStand;
};

}  // namespace kitchen
