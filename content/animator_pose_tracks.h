#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen::content {

// What an animator's states move, since the engine's clips carry only
// events: each track keys one transform's local position and rotation over
// a state's normalised time, and after the animator has stepped the tracks
// of the state it stands in pose their transforms (also when it is posed by
// hand at speed 0).
class AnimatorPoseTracks : public engine::Component {
public:
    struct Key {
        float time = 0.0f;  // normalised, 0..1
        engine::Vector3 position{0.0f};
        engine::Vector3 euler{0.0f};  // degrees
    };
    struct Track {
        std::string state;
        engine::Ref<engine::Transform> target;
        std::vector<Key> keys;  // by time
    };

    // The pose at a normalised time: eased between the keys around it, held
    // before the first and after the last.
    static Key Sample(const Track& track, float normalizedTime);

    engine::Ref<engine::Animator> animator;
    std::vector<Track> tracks;

protected:
    void LateUpdate() override;
};

}  // namespace kitchen::content
