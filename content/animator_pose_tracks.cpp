/*
 * Each frame the state on the animator's layer 0 picks the tracks that apply, and each is sampled
 * at that state's time and written to its target; no pose is kept between frames.
 */
#include "content/animator_pose_tracks.h"

#include <algorithm>

namespace kitchen::content {

AnimatorPoseTracks::Key AnimatorPoseTracks::Sample(const Track& track, float normalizedTime) {
    if (track.keys.empty()) return Key{};
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    if (t <= track.keys.front().time) return track.keys.front();
    for (size_t i = 1; i < track.keys.size(); ++i) {
        const Key& a = track.keys[i - 1];
        const Key& b = track.keys[i];
        // Relies on the keys being sorted: the first key at or after t closes the segment.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        float s = span > 0.0f ? (t - a.time) / span : 1.0f;
        // Smoothstep, which starts and stops gently: a quarter of the way gives 0.0625 * 2.5 =
        // 0.156.
        s = s * s * (3.0f - 2.0f * s);
        return Key{t, glm::mix(a.position, b.position, s), glm::mix(a.euler, b.euler, s)};
    }
    return track.keys.back();
}

void AnimatorPoseTracks::LateUpdate() {
    engine::Animator* a = animator.Get();
    if (!a) return;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    for (const Track& track : tracks) {
        engine::Transform* target = track.target.Get();
        if (!target || !info.IsName(track.state)) continue;
        const Key pose = Sample(track, info.normalizedTime);
        target->SetLocalPosition(pose.position);
        target->SetLocalRotation(engine::Quaternion(glm::radians(pose.euler)));
    }
}

}  // namespace kitchen::content
