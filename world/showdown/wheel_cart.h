#pragma once

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The cart that rolls both dishes of a showdown in, the player's and the
// boss's, each in a slot with the cook's name above it.
class WheelCart : public engine::Component {
public:
    struct DishInfo {
        engine::Ref<engine::Transform> dishTransform;
        engine::Ref<engine::Text> cookNameLabel;
        // Played forward, it hides the label.
        engine::Ref<MTweens::MTweenAnimation> cookNameAnimation;
    };
    struct AnimationInfo {
        float delay = 0.0f;
        float duration = 0.0f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    engine::Transform* PlayerDish() const { return _playerDish.Get(); }
    engine::Transform* BossDish() const { return _bossDish.Get(); }

    // Mounts each dish in its slot at the slot's pose and names the boss; a
    // missing dish leaves its slot empty.
    void Initialize(engine::Transform* playerDish, engine::Transform* bossDish, const std::string& bossName);
    void HidePlayerName();
    void HideBossName();
    // Rolls off by hideOffset, then switches itself off.
    void Hide();
    // A world move of t to endValue after info's delay; the callback runs
    // when it completes.
    static void PlayMoveAnimation(engine::Transform* t, const engine::Vector3& endValue, const AnimationInfo& info,
                                  std::function<void()> callback);

    DishInfo playerDishInfo;
    DishInfo bossDishInfo;
    AnimationInfo hideAnimationInfo;
    engine::Vector3 hideOffset{0.0f};

private:
    static engine::Transform* Mount(engine::Transform* dish, const DishInfo& slot);

    engine::Ref<engine::Transform> _playerDish;
    engine::Ref<engine::Transform> _bossDish;
};

}  // namespace kitchen
