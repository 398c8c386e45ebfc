/*
 * Moves a dot between its states by running one tween per state and rewinding the others. The
 * state itself is not stored: ShownState reads it back from the tween that stands at its end.
 * PlayStateAnimation therefore resets the other tweens once the chosen one has ended, or a stale
 * tween could be found first.
 */
#include "screens/menu/levels_progress_bar_item.h"

#include <memory>

namespace kitchen {

const LevelsProgressBarItem::StateData* LevelsProgressBarItem::Find(State state) const {
    for (const StateData& data : stateDatas)
        if (data.state == state) return &data;
    return nullptr;
}

void LevelsProgressBarItem::ResetAnimations() {
    for (const StateData& data : stateDatas)
        if (MTweens::MTweenAnimation* animation = data.showAnimation.Get()) animation->SetBeginState();
}

void LevelsProgressBarItem::ResetOtherTweens(State currentState) {
    for (const StateData& data : stateDatas)
        if (data.state != currentState)
            if (MTweens::MTweenAnimation* animation = data.showAnimation.Get()) animation->SetBeginState();
}

void LevelsProgressBarItem::PlayStateAnimation(State state, bool immediately, std::function<void()> callback) {
    const StateData* data = Find(state);
    MTweens::MTweenAnimation* animation = data ? data->showAnimation.Get() : nullptr;
    if (!animation) return;
    if (immediately) {
        animation->SetEndState();
        ResetOtherTweens(state);
        if (callback) callback();
        return;
    }
    engine::Ref<LevelsProgressBarItem> self(this);
    engine::Ref<MTweens::MTweenAnimation> played(animation);
    // Listening starts before the play, so the end cannot be missed. The listener clears the
    // tween's listeners when it fires; otherwise playing the same state again would also run the
    // earlier callback.
    animation->OnSetEndState().AddListener(
        [self, played, state, callback] {
            if (MTweens::MTweenAnimation* a = played.Get()) a->OnSetEndState().RemoveAllListeners();
            if (!self) return;
            self->ResetOtherTweens(state);
            if (callback) callback();
        },
        this);
    animation->PlayForwardFromStart();
}

LevelsProgressBarItem::State LevelsProgressBarItem::ShownState() const {
    for (const StateData& data : stateDatas) {
        const MTweens::MTweenAnimation* animation = data.showAnimation.Get();
        // With two tweens at their end, the earlier entry in stateDatas wins.
        if (animation && animation->CurrentState() == MTweens::MTweenState::EndState) return data.state;
    }
    return State::NotReadyToPass;
}

}  // namespace kitchen
