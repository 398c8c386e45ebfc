#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/reactive/disposable.h"
#include "foundation/audio/audio_object.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The oven as a vessel: the pie pan handed to it goes inside whole and the
// door shuts on it; it opens the door and takes the pan out again, and
// hums while it bakes. It holds no cooked objects of its own.
class Baker : public TablewareContainer {
public:
    struct AudioInfo {
        std::string audioName;
        float startDelay = 0.0f;
        // A fade of 0 or less sets the volume at once.
        float startDuration = 0.0f;
        engine::AnimationCurve startCurve;
        float stopDelay = 0.0f;
        float stopDuration = 0.0f;
        engine::AnimationCurve stopCurve;
        float volume = 1.0f;
    };

    engine::Ref<MTweens::MTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> closeAnimation;
    engine::Ref<engine::Transform> bakeTransform;
    TranslateSettings bakeTranslateSettings;
    Feedback openFeedback;
    Feedback closeFeedback;
    AudioInfo workAudioInfo;

    // The work sound: each call replaces the other's pending timer, so a
    // stop before the start's delay has run out means no sound.
    void StartWork();
    void StopWork();
    AudioObject* WorkAudioObject() const { return _workAudioObject.get(); }

    void PutTablewareContainerInside(ITablewareContainer* vessel, std::function<void()> onFinishCallback);
    void TakeTablewareContainerOut(ITablewareContainer* vessel, std::function<void()> onFinishCallback);
    void Open(std::function<void()> onFinishCallback);
    void Close(std::function<void()> onFinishCallback);

    // The vessel goes inside and the door shuts, then done.
    void PutObjectsFromTablewareContainer(ITablewareContainer* tablewareContainer,
                                          std::function<void()> onFinishCallback) override;
    void UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                             std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }

protected:
    void Awake() override;

private:
    static void PlayDoor(MTweens::MTweenAnimation* animation, const Feedback& feedback,
                         std::function<void()> onFinishCallback);
    // Eases the work sound's volume to the target over the seconds.
    void Fade(float target, float seconds, const engine::AnimationCurve& curve, std::function<void()> onEnd);

    std::shared_ptr<AudioObject> _workAudioObject;
    engine::DisposableSlot _workAudioDisposable;
    engine::RoutineHandle _fade;
};

}  // namespace kitchen
