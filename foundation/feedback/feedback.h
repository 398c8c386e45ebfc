#pragma once

#include <string>
#include <vector>

#include "engine/util/json.h"
#include "foundation/audio/audio_category_type.h"
#include "foundation/feedback/haptic_kind.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// A sound and a vibration that accompany an event, each picked at random
// from its list and played after its own delay. The delays run on timers
// that belong to no object: they fire even when the owner is gone, and a
// sound whose audio manager is gone by then is skipped.
struct Feedback {
    struct AudioInfo {
        AudioCategoryType type = AudioCategoryType::Effects;
        // Name in the audio list.
        std::string audioName;
        float delay = 0.0f;
        float volume = 1.0f;
        bool loop = false;
        // Drawn anew for every play.
        MinMaxFloat pitch{1.0f, 1.0f};
        ENGINE_JSON_RECORD(AudioInfo, type, audioName, delay, volume, loop, pitch)
    };
    struct TapticInfo {
        HapticKind tapticType = HapticKind::None;
        float delay = 0.0f;
        ENGINE_JSON_RECORD(TapticInfo, tapticType, delay)
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<TapticInfo> tapticInfos;

    // TryPlayAudio, then TryPlayTaptic.
    void Play() const;
    // Nothing, and no timer, for an empty list.
    void TryPlayAudio() const;
    void TryPlayTaptic() const;

    ENGINE_JSON_RECORD(Feedback, audioInfos, tapticInfos)
};

}  // namespace kitchen
