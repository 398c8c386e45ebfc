#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/movers/i_mover.h"
#include "core/player/i_interactable.h"
#include "core/tableware/translate_settings.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/reactive/disposable.h"
#include "foundation/scene/collision_handler.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"
#include "stations/ingredients/hands/hand_place.h"
#include "stations/ingredients/knife/kinds/knife_rage_settings.h"
#include "stations/ingredients/knife/tirgger_cutter.h"

namespace kitchen {

class Cuttable;

using CuttablesEvent = engine::Event<std::vector<Cuttable*>>;

// The player's knife on the cutting board. Inert, chopping or scraping:
// while chopping, a held finger lowers it and it chops by itself at the pace
// of its rage tier, each stroke that cuts something counting toward the
// next tier; while scraping it sweeps the board, pressing down only while it
// is pulled toward the camera.
class Knife : public engine::Component, public IInteractable {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(KnifeBehaviorType, int32_t,
        (None, 0),
        (Cut, 1),
        (Clean, 2),
    );

    // Authored.
    CuttablesEvent onCutObjectEvent;
    engine::Ref<engine::BoxCollider> physicsBoxCollider;
    engine::Ref<engine::BoxCollider> physicsBoxColliderBack;
    engine::Ref<engine::BoxCollider> physicsBoxColliderForward;
    bool useDefaultRageSettings = true;
    std::vector<RageSettings> rageSettings;
    RageSettings cleanSettings;
    engine::Ref<engine::Transform> rotateTransform;
    engine::Ref<MTweens::MTweenAnimation> moveAnimation;
    engine::Ref<MTweens::MTweenAnimation> cutAnimation;
    engine::Ref<TirggerCutter> cutter;
    float smallestValidLength = 1e-5f;
    float smallestValidRatio = 5e-5f;
    TranslateSettings moveToCleanBoardTransformSettings;
    std::string forwardCuttableLayerName;
    std::string backwardCuttableLayerName;
    std::string defaultCuttableLayerName;
    engine::Ref<CollisionHandler> collisionHandler;
    engine::Ref<kitchen::HandPlace> handPlace;
    engine::Ref<engine::ParticleSystem> cutEffect;
    float showKnifeMoveVelocity = 0.0f;
    engine::AnimationCurve showKnifeMoveAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    KnifeBehaviorType CurrentKnifeBehaviorType() const { return run_.behavior; }
    CuttablesEvent& OnCutObjectEvent() { return onCutObjectEvent; }
    kitchen::HandPlace* HandPlace() const { return handPlace.Get(); }
    const RageSettings& CurrentRageSettings() const { return run_.currentRageSettings; }
    // The tier's position in the ladder; -1 for the clean tier or another record.
    int CurrentRageIndex() const;
    int CutCounter() const { return run_.cutCounter; }
    // Seconds between chops: two cut animations at the tier's speed.
    float ChopPeriod() const;
    bool IsChopping() const { return run_.cutDisposable.IsActive(); }
    IMover* CurrentMover() const { return run_.currentMover; }

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    void SetKnifeBehaviorType(KnifeBehaviorType behavior);
    void SetNewRageSettings(const RageSettings& settings);
    void MoveUp();
    void MoveDown();
    // One chop: arms the cutter with the tier's push and plays the effect.
    void Cut();
    // Flies to the target's world position at showKnifeMoveVelocity; the
    // rotation is kept.
    void MoveKnifeToCutSpace(engine::Transform* target, std::function<void()> completion);
    // Goes to the pose (a sibling's local pose) at the clean move's velocity.
    void MoveKnifeToCleanTransform(engine::Transform* pose, std::function<void()> completion);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartChopTimer();
    void StopChopTimer() { run_.cutDisposable.Dispose(); }
    void SetBladeCollidersOn(bool on);
    void OnAnyCut(TirggerCutter* cutter);
    void Scrape();
    const std::vector<RageSettings>& Ladder() const { return run_.ladder; }

    struct Run {
        KnifeBehaviorType behavior = KnifeBehaviorType::None;
        RageSettings currentRageSettings;
        std::vector<RageSettings> ladder;
        engine::DisposableSlot cutDisposable;
        engine::Plane cutPlane;
        engine::RoutineHandle turnRoutine;
        engine::RoutineHandle flyRoutine;
        IMover* currentMover = nullptr;
        engine::Ref<engine::Component> currentMoverComponent;
        int cutCounter = 0;
        engine::Ref<CameraController> cameraController;
        int forwardCuttableLayer = 0;
        int backwardCuttableLayer = 0;
        bool isPointerDown = false;
        engine::ListenerId onCutListener;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
