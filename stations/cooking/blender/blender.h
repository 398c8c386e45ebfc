#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "foundation/audio/audio_object.h"
#include "foundation/feedback/feedback.h"
#include "foundation/feedback/haptic_kind.h"
#include "foundation/scene/animation_event_controller.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/values/min_max.h"
#include "stations/cooking/blender/liquid_controller.h"

namespace kitchen {

// The blender's jug: a vessel whose liquid takes the pieces dropped into
// it. While its motor runs the pieces in the liquid swirl about the jug's
// centre and each piece that falls into the liquid shrinks away; markers on
// the jug show the fill bands the hold is judged by. Unloading into a
// liquid container tips the jug, and the receiver fills in step with the
// tilt and takes the jug's colour.
class Blender : public TablewareContainer, public ILiquidContainer {
public:
    struct AudioInfo {
        std::string audioName;
        float startDelay = 0.0f;
        float stopDelay = 0.0f;
    };
    struct TapticInfo {
        HapticKind tapticType = HapticKind::None;
        float startDelay = 0.0f;
        float intermediateDelay = 0.0f;
        float stopDelay = 0.0f;
    };

    static constexpr const char* kUnloadTrigger = "Unload";
    static constexpr const char* kUnloadFinishEvent = "UnloadAnimationFinish";

    engine::Ref<AnimationEventController> animationEventController;
    engine::Ref<engine::Animator> animator;
    engine::Ref<MTweens::MTweenAnimation> workAnimation;
    engine::Ref<MTweens::MTween> eventTween;
    engine::Ref<engine::ParticleSystem> blendEffect;
    engine::Ref<MTweens::MTween> blendAnimation;
    MinMaxFloat objectsDrag;
    MinMaxFloat objectsAngularDrag;
    engine::AnimationCurve changeDragCurve;
    float changeDragDuration = 0.0f;
    engine::Ref<kitchen::LiquidController> liquidController;
    float unloadingLiquidDropDelay = 0.3f;
    MinMaxFloat correctSpaceFactor;
    float correctSpaceTargerFillFactor = 0.5f;
    engine::Ref<MTweens::MTween> changeColorTween;
    engine::Ref<MTweens::MTween> changePerfectColorTween;
    engine::Ref<engine::Transform> correctSpaceMin;
    engine::Ref<engine::Transform> correctSpaceMinMarker;
    engine::Ref<engine::Transform> correctSpaceMax;
    engine::Ref<engine::Transform> correctSpaceMaxMarker;
    engine::Ref<engine::Transform> perfectSpace;
    float scaleFactor = 1.2f;
    engine::Ref<MTweens::MTweenAnimation> shopMarkersAnimation;
    engine::Ref<engine::Transform> blendTransform;
    float blendForce = 200.0f;
    AudioInfo startBlendAudioInfo;
    AudioInfo stopBlendAudioInfo;
    TapticInfo blendTapticInfo;
    Feedback unloadFeedback;

    kitchen::LiquidController* LiquidController() const override { return liquidController.Get(); }
    engine::ParticleSystem* BlendEffect() const { return blendEffect.Get(); }
    const MinMaxFloat& CorrectSpaceFactor() const { return correctSpaceFactor; }
    const MinMaxFloat& PerfectSpaceFactor() const { return _perfectSpaceFactor; }
    bool IsBlending() const { return _isBlending; }

    // The bands, in the liquid's fill unit; the perfect one first, since the
    // correct band's markers cover what lies outside it.
    void SetPerfectSpaceFactor(const MinMaxFloat& band);
    void SetCorrectSpaceFactor(const MinMaxFloat& band);
    // The motor. Stopping cancels what starting scheduled, so no motor
    // sound or vibration outlives the hold.
    void StartBlend();
    void StopBlend();
    // Eases every live ingredient body's drag toward the jug's ranges.
    void SetObjectsDrag();
    // Moves the object's visible mesh into a child named "Mesh" that can be
    // scaled alone; none when it has no mesh renderer or filter.
    static engine::Transform* PrepareForBlending(Cuttable* cuttable);
    // Pours into the receiver: calls back at the end of the event tween, at
    // the end of the pour into a liquid container, or at the unload
    // animation's finish event (the receiver acts on the first).
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer,
                             std::function<void()> onFinishCallback) override;

    void ShowMarkers(bool immediately);
    void HideMarkers(bool immediately);
    void PlayInCorrectSpaceAnimation();
    void PlayOutCorrectSpaceAnimation();
    void PlayInPerfectSpaceAnimation();
    void PlayOutCPerfectSpaceAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const std::string& eventName);
    void OnLiquidEnter(Cuttable* cuttable);
    void Swirl(const engine::Vector3& centre);
    void PourInto(kitchen::LiquidController* target);

    MinMaxFloat _perfectSpaceFactor;
    // Run-time state: a clone starts it afresh.
    struct Run {
        engine::RoutineHandle changeDragRoutine;
        engine::DisposableSlot unloadDisposable;
        std::function<void()> onUnloadFinishCallback;
        std::shared_ptr<AudioObject> startBlendAudioObject;
        engine::DisposableSlot blendTapticDisposable;
        engine::DisposableSlot qteUpdateDisposable;
        // What StartBlend scheduled, cancelled by StopBlend.
        engine::DisposableSlot startAudioTimer;
        engine::DisposableSlot startTapticTimer;
        // What StopBlend scheduled, cancelled by the next StartBlend.
        engine::CompositeDisposable stopTimers;
        engine::ListenerId relayListener;
        engine::ListenerId enterListener;

        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    Run run_;
    bool _isBlending = false;
};

}  // namespace kitchen
