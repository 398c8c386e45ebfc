/*
 * Moves clip and one-shot positions forward once a frame and works out the volume a source puts
 * out. A source joins one shared list in OnEnable, Play or PlayOneShot, and the subsystem calls
 * Advance on those that are active and enabled. Play, Pause and Stop change the Run state, which
 * Advance reads on its next pass.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/component_list.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/util/math.h"

namespace engine {
namespace {

// Advances every playing source after the frame's Update, in creation order.
class AudioSubsystem : public Subsystem {
public:
    AudioSubsystem() : Subsystem(120) { Engine::AddSubsystem(this); }
    ComponentList<AudioSource> sources;

    void Add(AudioSource* s) { sources.Add(s); }
    void OnUpdate(const FrameTimes& now) override {
        const float dt = static_cast<float>(now.unscaledDelta);
        for (const auto& s : sources.Live())
            if (AudioSource* src = s.Get(); src && src->IsActiveAndEnabled()) src->Advance(dt);
    }
    void OnReset() override { sources.Clear(); }
};

// Built on first use, and its constructor registers it with the engine, so no audio pass exists
// until a source is enabled or played.
AudioSubsystem& Sources() {
    static AudioSubsystem s;
    return s;
}

}  // namespace

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip already held changes nothing, so playback goes on. A different clip resets
    // the position and delay but leaves one-shots running.
    if (clip == clip_.Get()) return;
    Run& r = *run_;
    r.playing = r.paused = false;
    r.time = r.delayLeft = 0.0;
    clip_ = Ref<AudioClip>(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = math::Clamp01(volume); }
void AudioSource::SetPitch(float pitch) { pitch_ = math::Clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = math::Clamp01(blend); }

float AudioSource::GetTime() const { return static_cast<float>(run_->time); }

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip_.Get();
    if (!c) return;
    const double len = c->GetLength();
    double t = std::max(0.0, static_cast<double>(seconds));
    // For a 10 s clip, 23 becomes 3 when looping and 10 otherwise; negative input has already
    // become 0.
    if (loop && len > 0.0)
        t = std::fmod(t, len);
    else
        t = std::min(t, len);
    run_->time = t;
}

bool AudioSource::isPlaying() const { return (run_->playing && !run_->paused) || !run_->oneShots.empty(); }

void AudioSource::Play() {
    if (!clip_) return;
    Run& r = *run_;
    // Resuming returns early, which keeps the position and any delay still to run.
    if (r.paused) {
        r.paused = false;
        return;
    }
    if (r.playing) r.time = 0.0;
    // A position left at the very end of a clip plays it again from the start.
    if (!loop && TimeReached(r.time, clip_->GetLength())) r.time = 0.0;
    r.playing = true;
    r.delayLeft = 0.0;
    Sources().Add(this);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Play();
    // Play zeroes delayLeft when it starts or restarts the clip, so the delay has to be written
    // after it.
    if (run_->playing) run_->delayLeft = std::max(0.0f, delaySeconds);
}

void AudioSource::Stop() {
    Run& r = *run_;
    r.playing = r.paused = false;
    r.time = r.delayLeft = 0.0;
    r.oneShots.clear();
}

void AudioSource::Pause() {
    // One flag pauses the clip and the one-shots together. An idle source ignores the call,
    // because Play takes a set flag as a resume.
    if (run_->playing || !run_->oneShots.empty()) run_->paused = true;
}

void AudioSource::UnPause() { run_->paused = false; }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) return;
    run_->oneShots.push_back({Ref<AudioClip>(clip), math::Clamp01(volumeScale), 0.0});
    Sources().Add(this);
}

float AudioSource::GetEffectiveVolume() const {
    if (mute) return 0.0f;
    float gain = volume_;
    if (const AudioMixerGroup* g = outputAudioMixerGroup.Get())
        if (const AudioMixer* m = g->GetAudioMixer()) gain *= m->GetGroupGain(g);
    return gain;
}

void AudioSource::Advance(float seconds) {
    Run& r = *run_;
    if (r.paused || seconds <= 0.0f) return;
    // One-shots use the pitch without its sign, so they run forward even when the clip plays
    // backwards: 0.1 s at pitch −2 moves them 0.2 s.
    const double step = static_cast<double>(seconds) * std::fabs(pitch_);

    auto& shots = r.oneShots;
    // Runs before the playing check, so one-shots finish on a source whose clip is stopped.
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [step](OneShot& s) {
                                   if (!s.clip) return true;
                                   s.time += step;
                                   return TimeReached(s.time, s.clip->GetLength());
                               }),
                shots.end());

    if (!r.playing) return;
    const AudioClip* c = clip_.Get();
    if (!c) {
        r.playing = false;
        return;
    }
    double left = seconds;
    if (r.delayLeft > 0.0) {
        // The delay runs in unpitched time, and what is left of the frame moves the clip: with
        // 0.03 s of delay in a 0.05 s frame, 0.02 s times pitch is played.
        const double d = std::min(left, r.delayLeft);
        r.delayLeft -= d;
        left -= d;
        if (r.delayLeft > kTimeTolerance) return;
        r.delayLeft = 0.0;
    }
    const double len = c->GetLength();
    const double move = left * pitch_;
    double t = r.time + move;
    if (loop && len > 0.0) {
        // fmod keeps the sign, so playing backwards past the start needs the length added: −0.5 in
        // a 10 s clip becomes 9.5.
        t = std::fmod(t, len);
        if (t < 0.0) t += len;
        r.time = t;
        return;
    }
    // The start counts as an end only when moving backwards; otherwise pitch 0 at position 0 would
    // stop the clip.
    if (TimeReached(t, len) || (t <= 0.0 && move < 0.0)) {
        r.playing = false;
        r.time = 0.0;
        return;
    }
    r.time = t;
}

void AudioSource::OnEnable() {
    Sources().Add(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
