#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"
#include "foundation/tweens/runtime_callback.h"

namespace kitchen::Quenth {

// Moves a transform's local position (its own unless set); an overshooting
// easing moves it past the end.
class MBTweenPosition : public MBTweenBase {
public:
    // Runs the local position from where it is to position, after the
    // tween's own delay; the state events start empty.
    static void MoveTo(engine::Transform* transform, const engine::Vector3& position, float duration);

    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

// Moves a transform's world position and reports each new position.
class MBTweenPositionGlobal : public MBTweenBase {
public:
    static void MoveTo(engine::Transform* transform, const engine::Vector3& position, float duration);

    RuntimeCallback<const engine::Vector3&> OnUpdateValue;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

// Points a position tween (of a MoveTo) at target and runs it from current
// to position after the tween's own delay; the state events start empty.
template <class Tween, class Target, class Value>
void RunPositionTween(Tween* tween, Target* target, const Value& current, const Value& position, float duration) {
    tween->OnBeginStateSet = engine::Event<>();
    tween->OnEndStateSet = engine::Event<>();
    tween->startPosition = current;
    tween->endPosition = position;
    tween->target = target;
    tween->duration = duration;
    tween->SetEndState(tween->delay, duration);
}

// Moves a transform between two other transforms, following them as they
// move.
class MBTweenPositionTransform : public MBTweenBase {
public:
    static void Move(engine::GameObject* object, engine::Transform* from, engine::Transform* to, float duration);

    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> finishTransform;
    engine::Ref<engine::Transform> target;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
