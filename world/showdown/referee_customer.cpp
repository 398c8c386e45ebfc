/*
 * Shows a referee's vote as a number and plays its clips by hand: the animator's speed is 0 and a
 * coroutine sets the clip time frame by frame.
 */
#include "world/showdown/referee_customer.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"

namespace kitchen {

void RefereeCustomer::Start() {
    engine::Animator* a = animator.Get();
    // Without a clip there is no opening pose to hold, so the animator is left alone.
    if (!a || votingAnimationInfo.animationInfos.empty()) return;
    a->SetEnabled(true);
    a->speed = 0.0f;
    a->Rebind();
    a->Play(votingAnimationInfo.animationInfos.front().animationName, 0, 0.0f);
}

void RefereeCustomer::Vote(int value) {
    if (engine::Text* label = votingValueLabel.Get()) label->SetText(std::to_string(value));
    PlayVotingAnimation();
}

void RefereeCustomer::PlayVotingAnimation() {
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        a->speed = 0.0f;
    }
    // A new vote cuts off the one still playing; otherwise two coroutines would pose the same
    // animator.
    if (_voting) StopCoroutine(_voting);
    _voting = StartCoroutine(VotingRoutine());
}

engine::Routine RefereeCustomer::VotingRoutine() {
    // Copies: the clip list may be edited while the vote plays.
    const std::vector<AnimationInfo> clips = votingAnimationInfo.animationInfos;
    for (const AnimationInfo& clip : clips) co_await PlayClip(clip);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    // Cleared so that the next vote doesn't try to stop a finished coroutine.
    _voting = {};
}

engine::Routine RefereeCustomer::PlayClip(AnimationInfo info) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    co_await engine::WaitForSeconds{info.delay};
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        // Testing this first also covers a duration of 0, which goes straight to the end pose and
        // never reaches the division below.
        if (elapsed >= info.duration) {
            Pose(info, 1.0f);
            co_return;
        }
        Pose(info, std::clamp(elapsed / info.duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

void RefereeCustomer::Pose(const AnimationInfo& info, float normalizedTime) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    // A backward clip mirrors the time: 0.25 is posed at 0.75, and its end at 0.
    a->Play(info.animationName, 0, info.isForward ? normalizedTime : 1.0f - normalizedTime);
}

}  // namespace kitchen
