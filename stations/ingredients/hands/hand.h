#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The player's hand on a tool, with one object per pose.
class Hand : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(PoseType, int32_t, (Default, 0));

    struct HandPose {
        PoseType poseType = PoseType::Default;
        engine::Ref<engine::GameObject> handObject;
    };

    std::vector<HandPose> _handPoses;

    // Shows the first pose of the type and hides the others; all stay
    // hidden when the hand has no such pose.
    void SetPose(PoseType poseType);
};

}  // namespace kitchen
