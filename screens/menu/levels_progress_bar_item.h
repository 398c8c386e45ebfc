#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// One dot of a progress strip, with a show animation per state.
class LevelsProgressBarItem : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t,
        (NotReadyToPass, 0),
        (ReadyToPass, 1),
        (Passed, 2),
    );

    struct StateData {
        State state = State::NotReadyToPass;
        engine::Ref<MTweens::MTweenAnimation> showAnimation;
    };

    // Every state animation to its begin state.
    void Initialize() { ResetAnimations(); }
    void ResetAnimations();
    // Plays the state's animation (or jumps it to its end) and puts the other
    // states' animations back to their begin states; calls back at its end.
    // A state without an entry does nothing and never calls back.
    void PlayStateAnimation(State state, bool immediately, std::function<void()> callback);
    void ResetOtherTweens(State currentState);

    // The state whose animation stands at its end, if any; NotReadyToPass
    // otherwise.
    State ShownState() const;

    // Authored.
    std::vector<StateData> stateDatas;

private:
    const StateData* Find(State state) const;
};

}  // namespace kitchen
