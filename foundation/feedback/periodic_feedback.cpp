/*
 * Runs two independent cycles, one for sound and one for vibration, each with its pending timer in
 * a slot of the shared state. A sound cycle goes from TryPlayAudio through a start timer to
 * PlayPicked, which either keeps a looping sound or schedules the next TryPlayAudio. Vibration
 * picks once and then repeats that pick.
 */
#include "foundation/feedback/periodic_feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/reactive/rx.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

// Only the settings are copied; the new record gets its own state, so two records never cancel
// each other's timers.
PeriodicFeedback::PeriodicFeedback(const PeriodicFeedback& other)
    : audioInfos(other.audioInfos), tapticInfos(other.tapticInfos) {}

// Cycles already running are not stopped. The next sound round picks from the new list, while a
// vibration under way repeats its old pick.
PeriodicFeedback& PeriodicFeedback::operator=(const PeriodicFeedback& other) {
    if (this != &other) {
        audioInfos = other.audioInfos;
        tapticInfos = other.tapticInfos;
    }
    return *this;
}

PeriodicFeedback::~PeriodicFeedback() {
    Stop();
}

void PeriodicFeedback::Start() {
    TryPlayAudio();
    TryPlayTaptic();
}

void PeriodicFeedback::Stop() {
    state_->audioDisposable.Dispose();
    state_->tapticDisposable.Dispose();
    if (state_->loopAudioObject) {
        state_->loopAudioObject->Dispose();
        state_->loopAudioObject.reset();
    }
}

void PeriodicFeedback::TryPlayAudio() {
    if (audioInfos.empty()) return;
    const AudioInfo info = ArrayExtention::RandomObject(audioInfos);
    // Cancels the cycle under way, so that a repeated call does not leave two running side by
    // side.
    state_->audioDisposable.Dispose();
    // The timers hold the state weakly: once the record is gone they do
    // nothing (its destructor cancels them as well).
    std::weak_ptr<State> weak = state_;
    state_->audioDisposable.Set(engine::Rx::Timer(info.startDelay).Subscribe([this, weak, info] {
        if (weak.expired()) return;
        PlayPicked(info);
    }));
}

void PeriodicFeedback::PlayPicked(const AudioInfo& info) {
    AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
    if (info.loop) {
        // Ends the previous looping sound before its pointer is replaced.
        if (state_->loopAudioObject) {
            state_->loopAudioObject->Dispose();
            state_->loopAudioObject.reset();
        }
        std::shared_ptr<AudioObject> created;
        // Without a manager or a sound of that name the cycle ends here; nothing is scheduled to
        // try again.
        if (!audio || !audio->TryCreateAudio(info.type, info.audioName, created)) return;
        engine::AudioSource* source = created->AudioSource();
        source->SetVolume(info.volume);
        source->SetPitch(info.pitch.Random());
        source->loop = true;
        source->Play();
        state_->loopAudioObject = created;
        return;
    }
    engine::AudioSource* source = nullptr;
    if (audio && audio->TryPlayAudio(info.type, info.audioName, source)) {
        source->SetVolume(info.volume);
        source->SetPitch(info.pitch.Random());
    }
    std::weak_ptr<State> weak = state_;
    // This interval ticks only once, because TryPlayAudio disposes it and waits startDelay again.
    // With a startDelay of 0.5 and an intermediateDelay of 2, sounds start 2.5 seconds apart. It
    // is set even when the sound could not be played, so the cycle goes on.
    state_->audioDisposable.Set(engine::Rx::Interval(info.intermediateDelay).Subscribe([this, weak](int64_t) {
        if (weak.expired()) return;
        TryPlayAudio();
    }));
}

void PeriodicFeedback::TryPlayTaptic() {
    if (tapticInfos.empty()) return;
    const TapticInfo info = ArrayExtention::RandomObject(tapticInfos);
    state_->tapticDisposable.Dispose();
    std::weak_ptr<State> weak = state_;
    state_->tapticDisposable.Set(engine::Rx::Timer(info.startDelay).Subscribe([weak, info] {
        auto state = weak.lock();
        if (!state) return;
        VibrationManager::PlayTaptic(info.tapticType);
        // The interval takes the slot of the timer that just fired, so Stop cancels whichever of
        // the two is current.
        state->tapticDisposable.Set(engine::Rx::Interval(info.intermediateDelay).Subscribe([info](int64_t) {
            VibrationManager::PlayTaptic(info.tapticType);
        }));
    }));
}

void to_json(nlohmann::json& j, const PeriodicFeedback& f) {
    j = {{"audioInfos", f.audioInfos}, {"tapticInfos", f.tapticInfos}};
}

void from_json(const nlohmann::json& j, PeriodicFeedback& f) {
    // Reading into a fresh record makes a missing key give an empty list and leaves f untouched if
    // parsing throws.
    PeriodicFeedback read;
    if (auto it = j.find("audioInfos"); it != j.end()) it->get_to(read.audioInfos);
    if (auto it = j.find("tapticInfos"); it != j.end()) it->get_to(read.tapticInfos);
    f = read;
}

}  // namespace kitchen
