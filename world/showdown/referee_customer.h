#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace kitchen {

// One referee of the boss hub: shows its vote and plays its voting clips by
// posing them frame by frame, its animator held at speed 0.
class RefereeCustomer : public engine::Component {
public:
    struct AnimationInfo {
        std::string animationName;
        float delay = 0.0f;
        float duration = 0.0f;
        // False plays the clip from its end to its start.
        bool isForward = true;
    };
    struct VotingAnimationInfo {
        std::vector<AnimationInfo> animationInfos;
    };

    // Writes the vote, then plays the clips.
    void Vote(int value);
    void PlayVotingAnimation();
    bool IsVoting() const { return static_cast<bool>(_voting); }

    engine::Ref<engine::Animator> animator;
    VotingAnimationInfo votingAnimationInfo;
    engine::Ref<engine::Text> votingValueLabel;

protected:
    // Every referee stands in the first pose of its first clip until it votes.
    void Start() override;

private:
    engine::Routine VotingRoutine();
    engine::Routine PlayClip(AnimationInfo info);
    void Pose(const AnimationInfo& info, float normalizedTime);

    engine::RoutineHandle _voting;
};

}  // namespace kitchen
