#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/disposable.h"
#include "engine/util/json.h"
#include "foundation/audio/audio_category_type.h"
#include "foundation/audio/audio_object.h"
#include "foundation/feedback/haptic_kind.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// A sound and a vibration repeated until stopped (a machine working, a pan
// sizzling). A non-looping sound plays every startDelay + intermediateDelay
// seconds with a freshly picked info; a looping one plays on until stopped.
// The vibration comes after startDelay and then every intermediateDelay.
// Its timers and looping sound end with the record (a copy starts idle).
class PeriodicFeedback {
public:
    struct AudioInfo {
        AudioCategoryType type = AudioCategoryType::Effects;
        std::string audioName;
        float startDelay = 0.0f;
        bool loop = false;
        float intermediateDelay = 0.0f;
        float volume = 1.0f;
        MinMaxFloat pitch{1.0f, 1.0f};
        ENGINE_JSON_RECORD(AudioInfo, type, audioName, startDelay, loop, intermediateDelay, volume, pitch)
    };
    struct TapticInfo {
        HapticKind tapticType = HapticKind::None;
        float startDelay = 0.0f;
        float intermediateDelay = 0.0f;
        ENGINE_JSON_RECORD(TapticInfo, tapticType, startDelay, intermediateDelay)
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<TapticInfo> tapticInfos;

    PeriodicFeedback() = default;
    PeriodicFeedback(const PeriodicFeedback& other);
    PeriodicFeedback& operator=(const PeriodicFeedback& other);
    ~PeriodicFeedback();

    // Restarts both cycles with new picks.
    void Start();
    // Cancels both pending timers and disposes the looping sound; one-shot
    // sounds already playing finish on their own.
    void Stop();
    void TryPlayAudio();
    void TryPlayTaptic();

    // The looping sound playing now, or none.
    const std::shared_ptr<AudioObject>& LoopAudioObject() const { return state_->loopAudioObject; }

private:
    struct State {
        std::shared_ptr<AudioObject> loopAudioObject;
        engine::DisposableSlot audioDisposable;
        engine::DisposableSlot tapticDisposable;
    };
    void PlayPicked(const AudioInfo& info);
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

void to_json(nlohmann::json& j, const PeriodicFeedback& f);
void from_json(const nlohmann::json& j, PeriodicFeedback& f);

}  // namespace kitchen
