#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace kitchen {

// Shows the objects meant for the platform the game runs on (Android) and
// hides the others, when it wakes.
class PlatformLabelsResolver : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> androidRoots;
    std::vector<engine::Ref<engine::GameObject>> iosRoots;

protected:
    void Awake() override;
};

}  // namespace kitchen
