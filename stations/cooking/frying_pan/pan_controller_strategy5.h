#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "foundation/values/min_max.h"
#include "stations/cooking/frying_pan/pan_controller_strategy.h"
#include "stations/cooking/frying_pan/pan_controller_strategy5_timer.h"

namespace kitchen {

class PanControllerStrategy5ProgressBar;

// Strategy 5, hold to heat: a finger on the screen heats the pan, lifting it
// lets the heat fall; the timer's zones switch the sizzle and smoke and the
// grill, and its outcome plays a move (or the error) and completes 1 s later.
class PanControllerStrategy5 : public PanControllerStrategyBase {
public:
    struct AudioInfo {
        std::string audioName;
        float volume = 1.0f;
        MinMaxFloat pitch{1.0f, 1.0f};
    };

    engine::Ref<engine::ParticleSystem> defaultGrillEffect;
    engine::Ref<engine::ParticleSystem> higherGrillEffect;
    AudioInfo defaultGrillAudioInfo;
    AudioInfo higherGrillAudioInfo;

    // Binds the timer and follows its zones and outcome.
    void Initialize(std::shared_ptr<PanControllerStrategy5Timer> timer);
    void SetProgressBar(PanControllerStrategy5ProgressBar* bar) { cachedPanControllerStrategy5ProgressBar = bar; }
    PanControllerStrategy5Timer* Timer() const { return currentPanControllerStrategy5Timer.get(); }
    const std::shared_ptr<PanControllerStrategy5Timer>& SharedTimer() const { return currentPanControllerStrategy5Timer; }

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnState(PanControllerStrategy5Timer::State state);
    void OnComplete(PanControllerStrategy5Timer::CompleteState state);
    void DisposeSounds();
    static void Play(const std::shared_ptr<AudioObject>& sound);
    static void Stop(const std::shared_ptr<AudioObject>& sound);

    std::shared_ptr<AudioObject> defaultGrillAudioObject;
    std::shared_ptr<AudioObject> higherGrillAudioObject;
    std::shared_ptr<PanControllerStrategy5Timer> currentPanControllerStrategy5Timer;
    engine::Ref<PanControllerStrategy5ProgressBar> cachedPanControllerStrategy5ProgressBar;
    engine::DisposableSlot updateDisposable;
    engine::CompositeDisposable _timerSubscriptions;
    std::vector<std::function<void()>> completeActions;
};

// The heat bar beside the stove: the cold, correct, perfect and correct-again
// bands, the zone icons, a cursor and the stove knob that follow the heat.
class PanControllerStrategy5ProgressBar : public engine::Component {
public:
    engine::Ref<UIProgressBar> beforeCorrectSpace;
    engine::Ref<UIProgressBar> beforePerfectSpace;
    engine::Ref<UIProgressBar> perfectSpace;
    engine::Ref<UIProgressBar> correctSpace;
    engine::Ref<engine::RectTransform> progressBarRectTransform;
    engine::Ref<engine::RectTransform> cursor;
    engine::Ref<engine::Transform> leverTransform;
    float leverMaxAngle = 90.0f;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    engine::Ref<engine::ParticleSystem> defaultGrillEffect;
    engine::Ref<engine::ParticleSystem> higherGrillEffect;
    engine::Ref<engine::RectTransform> offImage;
    engine::Ref<engine::RectTransform> xImage;
    engine::Ref<engine::RectTransform> greenImage;
    engine::Ref<engine::RectTransform> yellowImage;
    engine::Ref<engine::RectTransform> parentTransform;

    void SetTimer(std::shared_ptr<PanControllerStrategy5Timer> timer);
    void Show(bool immediately);
    void Hide(bool immediately, bool fromStart);
    float CursorX(float progress) const;

private:
    std::shared_ptr<PanControllerStrategy5Timer> _timer;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace kitchen
