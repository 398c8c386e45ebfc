/*
 * Moves a vessel in and out of the oven, plays the door and runs the looping work sound.
 * PutObjectsFromTablewareContainer chains its steps by callbacks: the vessel's move ends, Close
 * plays the door, and the door's end state calls the caller's callback. The sound runs beside
 * this: StartWork and StopWork share one timer slot and one fade, so the later call decides what
 * happens to _workAudioObject.
 */
#include "stations/cooking/oven/baker.h"

#include <algorithm>

#include "core/motion/timed_move.h"
#include "engine/audio/audio_source.h"
#include "engine/reactive/rx.h"
#include "foundation/audio/audio_manager_pro.h"

namespace kitchen {

void Baker::Awake() {
    TablewareContainer::Awake();
    // The door starts open.
    if (MTweens::MTweenAnimation* open = openAnimation.Get()) open->SetEndState();
}

// Starts from the volume the source has now, so a fade-out can cut into a fade-in without a jump.
// Going from 0 to 0.8, a curve value of 0.5 gives 0.4. Without a source it returns and onEnd is
// not called.
void Baker::Fade(float target, float seconds, const engine::AnimationCurve& curve,
                 std::function<void()> onEnd) {
    if (_fade) StopCoroutine(std::exchange(_fade, {}));
    engine::AudioSource* source = _workAudioObject ? _workAudioObject->AudioSource() : nullptr;
    if (!source) return;
    const float from = source->GetVolume();
    // Held weakly, so a running fade does not keep a released sound alive; once it is gone the
    // steps write nothing.
    std::weak_ptr<AudioObject> sound = _workAudioObject;
    _fade = StartCoroutine(TimedMove(
        seconds,
        [sound, from, target, curve](float f) {
            auto s = sound.lock();
            engine::AudioSource* src = s ? s->AudioSource() : nullptr;
            if (src) src->SetVolume(from + (target - from) * std::clamp(curve.Evaluate(f), 0.0f, 1.0f));
        },
        std::move(onEnd)));
}

void Baker::StartWork() {
    _workAudioDisposable.Dispose();
    // Copied so that the delay, name and fade of this run stay the same if workAudioInfo changes
    // while the timer waits.
    const AudioInfo info = workAudioInfo;
    _workAudioDisposable.Set(engine::Rx::Timer(info.startDelay)
                                 .Subscribe([this, info] {
                                     std::shared_ptr<AudioObject> made;
                                     if (!AudioManagerPro::Instance()->TryCreateAudio(
                                             AudioCategoryType::Effects, info.audioName, made))
                                         return;
                                     engine::AudioSource* source = made->AudioSource();
                                     if (!source) return;
                                     // A sound still fading out gives way to the new one.
                                     if (_workAudioObject && _workAudioObject != made)
                                         _workAudioObject->Dispose();
                                     _workAudioObject = made;
                                     // Silent before Play, and the value that Fade then reads as
                                     // its start.
                                     source->SetVolume(0.0f);
                                     source->loop = true;
                                     source->Play();
                                     // A fade-out still running would end by disposing whatever
                                     // _workAudioObject holds, which is now the new sound.
                                     if (_fade) StopCoroutine(std::exchange(_fade, {}));
                                     if (info.startDuration > 0.0f)
                                         Fade(info.volume, info.startDuration, info.startCurve, nullptr);
                                     else
                                         source->SetVolume(info.volume);
                                 })
                                 .AddTo(this));
}

void Baker::StopWork() {
    _workAudioDisposable.Dispose();
    const AudioInfo info = workAudioInfo;
    _workAudioDisposable.Set(engine::Rx::Timer(info.stopDelay)
                                 .Subscribe([this, info] {
                                     if (!_workAudioObject) return;
                                     if (_fade) StopCoroutine(std::exchange(_fade, {}));
                                     // The member is emptied before Dispose, so a later stop finds
                                     // no sound and does nothing.
                                     auto dispose = [this] {
                                         if (auto sound = std::exchange(_workAudioObject, nullptr))
                                             sound->Dispose();
                                     };
                                     if (info.stopDuration > 0.0f)
                                         Fade(0.0f, info.stopDuration, info.stopCurve, dispose);
                                     else
                                         dispose();
                                 })
                                 .AddTo(this));
}

void Baker::PutTablewareContainerInside(ITablewareContainer* vessel, std::function<void()> onFinishCallback) {
    // No vessel counts as already moved, so a chain waiting on the callback goes on.
    if (!vessel) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    vessel->TranslateTo(bakeTransform.Get(), TransformType::Current, bakeTranslateSettings,
                        std::move(onFinishCallback));
}

// Moves the vessel only; the door stays as it is, so opening it is a separate call.
void Baker::TakeTablewareContainerOut(ITablewareContainer* vessel, std::function<void()> onFinishCallback) {
    if (!vessel) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    vessel->TranslateTo(unloadContainerTransform.Get(), TransformType::Unload, bakeTranslateSettings,
                        std::move(onFinishCallback));
}

void Baker::PlayDoor(MTweens::MTweenAnimation* animation, const Feedback& feedback,
                     std::function<void()> onFinishCallback) {
    feedback.Play();
    if (!animation) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> ref(animation);
    // Added before the play starts, so an end reached at once is not missed. On firing it clears
    // the event's listeners, otherwise later plays would call this callback again.
    animation->OnSetEndState().AddListener([ref, done = std::move(onFinishCallback)] {
        if (MTweens::MTweenAnimation* a = ref.Get()) a->OnSetEndState().RemoveAllListeners();
        if (done) done();
    });
    animation->PlayForwardFromStart();
}

void Baker::Open(std::function<void()> onFinishCallback) {
    PlayDoor(openAnimation.Get(), openFeedback, std::move(onFinishCallback));
}

void Baker::Close(std::function<void()> onFinishCallback) {
    PlayDoor(closeAnimation.Get(), closeFeedback, std::move(onFinishCallback));
}

void Baker::PutObjectsFromTablewareContainer(ITablewareContainer* tablewareContainer,
                                             std::function<void()> onFinishCallback) {
    // If the oven is destroyed while the vessel moves, the door is not closed and the callback is
    // not called.
    engine::Ref<Baker> self(this);
    PutTablewareContainerInside(tablewareContainer, [self, done = std::move(onFinishCallback)] {
        Baker* baker = self.Get();
        if (!baker) return;
        baker->Close(done);
    });
}

}  // namespace kitchen
