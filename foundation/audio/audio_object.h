#pragma once

#include "engine/audio/audio_source.h"

namespace kitchen {

// A pooled audio source lent to one sound. Disposing it stops the sound and
// gives the source back to its pool, once.
class AudioObject {
public:
    explicit AudioObject(engine::AudioSource* source) : audioSource(source) {}
    AudioObject(const AudioObject&) = delete;
    AudioObject& operator=(const AudioObject&) = delete;

    // None after disposal, or once the source has been destroyed.
    engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    bool IsDisposed() const { return isDisposed; }
    void Dispose();

private:
    bool isDisposed = false;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace kitchen
