#pragma once

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Moves a UI rectangle's anchored position (its own unless set); an
// overshooting easing moves it past the end.
class MBTweenRectTransformPosition : public MBTweenBase {
public:
    engine::Vector2 startPosition{0.0f};
    engine::Vector2 endPosition{0.0f};
    engine::Ref<engine::RectTransform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

// Resizes a UI rectangle's size delta (its own unless set), never past the
// ends.
class MBTweenRectTransformSize : public MBTweenBase {
public:
    engine::Vector2 startSize{0.0f};
    engine::Vector2 endSize{0.0f};
    engine::Ref<engine::RectTransform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

// Moves a UI rectangle's anchored position (its own unless set).
class MBTweenUIPosition : public MBTweenBase {
public:
    // Runs the anchored position from where it is to position, after the
    // tween's own delay; the state events start empty.
    static void MoveTo(engine::RectTransform* rect, const engine::Vector2& position, float duration);

    engine::Vector2 startPosition{0.0f};
    engine::Vector2 endPosition{0.0f};
    engine::Ref<engine::RectTransform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
