#pragma once

#include <functional>
#include <utility>

#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// Plays the animation forward from its start and calls back once at its end,
// dropping every listener of that end then; without an animation calls back at once.
inline void PlayThenCall(MTweens::MTweenAnimation* animation, std::function<void()> atEnd) {
    if (!animation) {
        if (atEnd) atEnd();
        return;
    }
    engine::Event<>& end = animation->OnSetEndState();
    end.AddListener([&end, atEnd = std::move(atEnd)] {
        end.RemoveAllListeners();
        if (atEnd) atEnd();
    });
    animation->PlayForwardFromStart();
}

}  // namespace kitchen
