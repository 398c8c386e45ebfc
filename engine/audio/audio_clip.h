#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

// A sound by name with its length in seconds. Headless there are no
// samples; the length is what playback runs on.
//
// Clips live in the asset store under "audio/<name>": made by code with
// Create, or read on first use from the authored table
// assets/audio/clips.json, {"clips":[{"name":"click","length":0.25},...]}.
class AudioClip : public Object {
public:
    AudioClip(std::string name, float length);

    // Registers a clip under its name (replacing one of the same name).
    // A negative length is taken as 0.
    static AudioClip* Create(std::string name, float length);
    // The clip of that name: made by code, or from the authored table; none
    // when neither has it.
    static AudioClip* Load(const std::string& name);

    float GetLength() const { return length_; }

private:
    float length_;
};

}  // namespace engine
