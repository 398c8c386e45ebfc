/*
 * Builds tweens and advances them. The transform, material and value tweens end in ValueTween,
 * which gives a core its capture and apply functions; the core comes from NewTweenCore, which puts
 * it on the one shared list at once. OnUpdate adds the frame's delta to a core's elapsed time and
 * lets detail::Goto do the rest. Killing a core leaves it on the list until Compact takes it off
 * and releases it, when no update is running. Kill, IsTweening and ActiveCount walk that same
 * list.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/tween/internal/tween_core.h"
#include "engine/util/log.h"

namespace engine {
namespace {

// After the reactive timers, in the subsystems' update phase.
constexpr int kTweenOrder = 200;

class TweenSystem final : public Subsystem {
public:
    TweenSystem() : Subsystem(kTweenOrder) {}

    void Add(std::shared_ptr<detail::TweenCore> core) {
        // Lets OnUpdate hold the first step back to a later frame: a tween added in frame 10 first
        // moves in frame 11, whatever the order of calls within frame 10.
        core->createdFrame = Time::FrameCount();
        tweens_.push_back(std::move(core));
    }

    // Live top-level tweens (sequences' children excluded).
    template <class F>
    void ForEachLive(F&& f) {
        // The count is taken before the walk, so tweens that f adds wait for the next one; the
        // second bound covers a list that f makes shorter.
        const size_t n = tweens_.size();
        for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
            // A copy of the pointer, not a reference: f may add a tween, which can move the
            // vector's storage, and the core must outlive the call.
            std::shared_ptr<detail::TweenCore> c = tweens_[i];
            if (!c->killed && !c->nested) f(c);
        }
        Compact();
    }

    void OnUpdate(const FrameTimes& now) override {
        // Holds Compact back during the walk. A callback that calls Tweens::Kill reaches Compact
        // through ForEachLive, and an erase there would shift later tweens down so that the walk
        // skips some.
        ++depth_;
        ForEachLive([&now](const std::shared_ptr<detail::TweenCore>& c) {
            if (c->createdFrame >= now.frame) return;
            // Tested before the paused check, so a paused tween is dropped with its target as
            // well.
            if (!detail::TargetsAlive(*c)) {
                // Its object is gone: no more writes, no callbacks.
                detail::KillCore(*c);
                return;
            }
            if (c->paused || c->complete) return;
            c->elapsed += c->unscaled ? now.unscaledDelta : now.delta;
            detail::Goto(*c, c->elapsed);
            if (c->complete) detail::KillCore(*c);
        });
        --depth_;
        Compact();
    }

    void OnReset() override {
        for (auto& c : tweens_) {
            detail::KillCore(*c);
            detail::ReleaseCore(*c);
        }
        tweens_.clear();
    }

private:
    // Keeps live cores in their order, so tweens go on updating in the order they were added.
    // Given live A, killed B, nested C and live D, the list becomes A, D: B is released, while C
    // is only dropped from the list.
    void Compact() {
        if (depth_ > 0) return;
        auto dead = std::stable_partition(tweens_.begin(), tweens_.end(),
                                          [](const std::shared_ptr<detail::TweenCore>& c) {
                                              return !c->killed && !c->nested;
                                          });
        for (auto it = dead; it != tweens_.end(); ++it)
            if ((*it)->killed) detail::ReleaseCore(**it);
        tweens_.erase(dead, tweens_.end());
    }

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    int depth_ = 0;
};

TweenSystem& System() {
    // Registered on first use and never destroyed, so no tween outlives it.
    static TweenSystem* system = [] {
        auto* s = new TweenSystem();
        Engine::AddSubsystem(s);
        return s;
    }();
    return *system;
}

// Builds the core for a tween of one value. capture stores the start value and apply writes the
// mix of start and goal for a given share, so capture has to run before the first apply for the
// getter to count.
template <class T, class Lerp>
std::shared_ptr<detail::TweenCore> ValueTween(std::function<T()> getter, std::function<void(const T&)> setter,
                                              const T& to, float duration, Lerp lerp) {
    auto core = detail::NewTweenCore(detail::TweenCore::Kind::Tweener);
    core->duration = std::max(0.0f, duration);
    // Shared by both lambdas, which is how capture hands the start to apply. It begins as the
    // goal, so without a getter each step writes the goal itself.
    auto from = std::make_shared<T>(to);
    core->capture = [getter = std::move(getter), from] {
        if (getter) *from = getter();
    };
    core->apply = [setter = std::move(setter), from, to, lerp](float share) {
        if (setter) setter(lerp(*from, to, share));
    };
    return core;
}

// From 2 to 10, a share of 0.25 gives 4; the share is not clamped, so 1.1 gives 10.8.
template <class T>
T LinearMix(const T& a, const T& b, float share) {
    return a + (b - a) * share;
}

glm::quat RotationMix(const glm::quat& a, const glm::quat& b, float share) {
    // Shortest way; shares past 1 (Back, Elastic) overshoot.
    return glm::normalize(glm::slerp(a, b, share));
}

// A tween of one transform value, read and written through its own accessors.
template <class T, class Get, class Set, class Mix>
std::shared_ptr<detail::TweenCore> TransformTween(Transform* transform, const T& to, float duration, Get get, Set set,
                                                  Mix mix) {
    // Checked before any core exists, so a null transform leaves nothing on the list; Wrap then
    // turns the null core into an empty Tween.
    if (!transform) {
        Log::Warning("Tween: no transform to tween");
        return nullptr;
    }
    // Both lambdas go through the Ref and test it on each call: with the transform gone, the
    // getter yields T{} and the setter writes nothing.
    Ref<Transform> ref(transform);
    auto core = ValueTween<T>([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
                              [ref, set](const T& v) {
                                  if (Transform* t = ref.Get()) set(*t, v);
                              },
                              to, duration, mix);
    core->target = transform;
    core->targetLife = transform->LifeToken();
    return core;
}

}  // namespace

namespace detail {
// Puts the core on the list before the caller has filled in its duration, capture and apply. That
// works because the first step comes in a later frame.
std::shared_ptr<TweenCore> NewTweenCore(TweenCore::Kind kind) {
    auto core = std::make_shared<TweenCore>();
    core->kind = kind;
    if (kind == TweenCore::Kind::Sequence) core->ease = Ease::Linear;
    System().Add(core);
    return core;
}
}  // namespace detail

Tween Tweens::Wrap(std::shared_ptr<detail::TweenCore> core) { return core ? Tween(std::move(core)) : Tween(); }

Tween Tweens::Move(Transform* transform, const glm::vec3& to, float duration) {
    return Wrap(TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, LinearMix<glm::vec3>));
}

Tween Tweens::LocalMove(Transform* transform, const glm::vec3& to, float duration) {
    return Wrap(TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, LinearMix<glm::vec3>));
}

Tween Tweens::Rotate(Transform* transform, const glm::quat& to, float duration) {
    return Wrap(TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetRotation(q); }, RotationMix));
}

// The angles become a quaternion first, so only the final orientation counts, not the number of
// turns: from no rotation, 270 degrees about one axis plays as 90 degrees the other way, and 360
// as no turn.
Tween Tweens::Rotate(Transform* transform, const glm::vec3& eulerDegrees, float duration) {
    return Rotate(transform, math::Euler(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform* transform, const glm::quat& to, float duration) {
    return Wrap(TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetLocalRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); }, RotationMix));
}

Tween Tweens::LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration) {
    return LocalRotate(transform, math::Euler(eulerDegrees), duration);
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& to, float duration) {
    return Wrap(TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, LinearMix<glm::vec3>));
}

Tween Tweens::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    std::function<void(const float&)> set;
    // Adapts the by-value setter to the reference form. An empty setter stays empty, since a
    // lambda around it would pass the test in apply and then throw when called.
    if (setter) set = [setter = std::move(setter)](const float& v) { setter(v); };
    return Wrap(ValueTween<float>(std::move(getter), std::move(set), to, duration, LinearMix<float>));
}

Tween Tweens::MaterialFloat(Material* material, int propertyId, float to, float duration) {
    if (!material) return Tween();
    Ref<Material> ref(material);
    return To([ref, propertyId] { return ref && ref->HasProperty(propertyId) ? ref->GetFloat(propertyId) : 0.0f; },
              [ref, propertyId](float v) {
                  if (Material* m = ref.Get()) m->SetFloat(propertyId, v);
              },
              to, duration)
        .SetTarget(material);
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter, const glm::vec2& to,
                 float duration) {
    return Wrap(ValueTween<glm::vec2>(std::move(getter), std::move(setter), to, duration, LinearMix<glm::vec2>));
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, const glm::vec3& to,
                 float duration) {
    return Wrap(ValueTween<glm::vec3>(std::move(getter), std::move(setter), to, duration, LinearMix<glm::vec3>));
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                 float duration) {
    return Wrap(ValueTween<glm::vec4>(std::move(getter), std::move(setter), to, duration, LinearMix<glm::vec4>));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                 float duration) {
    return Wrap(ValueTween<Color>(std::move(getter), std::move(setter), to, duration, LinearMix<Color>));
}

engine::Sequence Tweens::Sequence() {
    return engine::Sequence(detail::NewTweenCore(detail::TweenCore::Kind::Sequence));
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Hits are gathered first and ended afterwards, so whatever ending a core sets off happens
    // outside the walk; the copied pointers keep the cores alive until the loop is done.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    System().ForEachLive([&](const std::shared_ptr<detail::TweenCore>& c) {
        if (detail::HoldsTarget(*c, target)) hits.push_back(c);
    });
    for (auto& c : hits) {
        if (complete)
            detail::CompleteCore(*c);
        else
            detail::KillCore(*c);
    }
    return static_cast<int>(hits.size());
}

// Counts and ends a sequence as one, since ForEachLive leaves out its children.
int Tweens::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    System().ForEachLive([&](const std::shared_ptr<detail::TweenCore>& c) { all.push_back(c); });
    for (auto& c : all) {
        if (complete)
            detail::CompleteCore(*c);
        else
            detail::KillCore(*c);
    }
    return static_cast<int>(all.size());
}

bool Tweens::IsTweening(const Object* target) {
    bool found = false;
    System().ForEachLive([&](const std::shared_ptr<detail::TweenCore>& c) {
        if (!found && detail::HoldsTarget(*c, target)) found = true;
    });
    return found;
}

// Paused tweens count too: only killed and nested cores are left out.
int Tweens::ActiveCount() {
    int n = 0;
    System().ForEachLive([&](const std::shared_ptr<detail::TweenCore>&) { ++n; });
    return n;
}

}  // namespace engine
