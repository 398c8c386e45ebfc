#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Scales a transform or a UI rectangle (its own unless either is set); an
// overshooting easing scales past the end.
class MBTweenScale : public MBTweenBase {
public:
    // Runs the scale from where it is to scale at once; the state events
    // start empty.
    static MBTweenScale* ScaleTo(engine::Transform* transform, const engine::Vector3& scale, float duration);
    // The same after delay, which becomes the tween's own delay.
    static MBTweenScale* ScaleTo(engine::Transform* transform, const engine::Vector3& scale, float duration,
                                 float delay);

    // The local scale of target, else of uiTarget; zero without either.
    engine::Vector3 Scale() const;
    void SetScale(const engine::Vector3& scale);

    engine::Vector3 startScale{1.0f};
    engine::Vector3 endScale{1.0f};
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> uiTarget;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
