#pragma once

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// One cook's average on the boss result screen; the losing panel darkens
// through its material's "_BlackoutFactor".
class ShowdownResultPanel : public engine::Component {
public:
    static constexpr const char* kBlackoutFactorName = "_BlackoutFactor";
    static int BlackoutFactorId();

    void SetCookName(const std::string& name);
    void SetCookIcon(engine::Sprite* icon);
    void Initialize(int rating);
    void Show();
    void Hide();
    // Darkens to blackoutFactor over blackoutDuration; nothing without a material.
    void PlayLoseAnimation();
    // The material is shared: it is lightened again when the panel wakes and dies.
    void DisableBlackout();

    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::Text> cookNameLabel;
    engine::Ref<engine::Image> cookIconImage;
    engine::Ref<engine::Text> ratingLabel;
    engine::Ref<engine::Material> blackoutMaterial;
    float blackoutFactor = 0.2f;
    engine::AnimationCurve blackoutCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float blackoutDuration = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace kitchen
