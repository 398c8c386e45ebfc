#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/internal/fresh.h"

namespace engine {

// Plays a clip. Headless the output is silent, but playback is real: the
// position runs with unscaled frame time times pitch (sound does not slow
// down with the game's time scale), a non-looping clip stops when it
// reaches its length (the position goes back to 0) and a looping one wraps.
// One-shots play alongside on the same source. Deactivating the source
// stops it; activating it plays its clip when playOnAwake.
class AudioSource : public Component {
public:
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    AudioClip* GetClip() const { return clip_.Get(); }
    // A new clip stops the current playback.
    void SetClip(AudioClip* clip);
    float GetVolume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);  // −3..3; below 0 plays backwards
    float GetSpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 (2D) .. 1 (3D)

    // Playback position in seconds. Set beyond the clip's length it wraps
    // for a looping source and stops at the end otherwise.
    float GetTime() const;
    void SetTime(float seconds);

    // Playing the clip (also while waiting out a delay) or a one-shot.
    bool isPlaying() const;
    // Plays from the current position; restarts a playing clip from 0;
    // resumes a paused one. Nothing without a clip.
    void Play();
    void PlayDelayed(float delaySeconds);
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    int GetOneShotCount() const { return static_cast<int>(run_->oneShots.size()); }

    // What reaches the speaker: 0 when muted, else volume through the
    // output group's gain.
    float GetEffectiveVolume() const;

    // Internal: one frame of playback.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float volume;
        double time;
    };
    struct Run {
        bool playing = false;
        bool paused = false;
        double time = 0.0;
        double delayLeft = 0.0;
        std::vector<OneShot> oneShots;
    };

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    detail::Fresh<Run> run_;
};

}  // namespace engine
