/*
 * Picks one sound and one vibration at random and hands each to its own one-shot timer, which
 * plays it when the delay is over.
 */
#include "foundation/feedback/feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/reactive/rx.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

void Feedback::Play() const {
    TryPlayAudio();
    TryPlayTaptic();
}

void Feedback::TryPlayAudio() const {
    if (audioInfos.empty()) return;
    // Copied, and captured by value below, because the timer may fire after this record and its
    // lists are gone.
    const AudioInfo info = ArrayExtention::RandomObject(audioInfos);
    engine::Rx::Timer(info.delay).Subscribe([info] {
        // At teardown the manager may be gone; making a new one then would
        // leave it behind.
        AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
        if (!audio) return;
        engine::AudioSource* source = nullptr;
        if (!audio->TryPlayAudio(info.type, info.audioName, source)) return;
        // The volume, loop flag and pitch are set on the source that TryPlayAudio hands back, so
        // they apply only when it succeeded.
        source->SetVolume(info.volume);
        source->loop = info.loop;
        source->SetPitch(info.pitch.Random());
    });
}

void Feedback::TryPlayTaptic() const {
    if (tapticInfos.empty()) return;
    const TapticInfo info = ArrayExtention::RandomObject(tapticInfos);
    engine::Rx::Timer(info.delay).Subscribe([info] { VibrationManager::PlayTaptic(info.tapticType); });
}

}  // namespace kitchen
