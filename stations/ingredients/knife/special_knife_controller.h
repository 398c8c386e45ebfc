#pragma once

#include <functional>
#include <vector>

#include "economy/items/knife_shop_item.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "foundation/input/collider_button.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/ingredients/knife/kinds/special_knife_type.h"
#include "stations/ingredients/knife/knife.h"

namespace kitchen {

class CuttingBoardLevelStage;
class KnifeShopItem;

// The bonus knife waiting beside the board. Bought with a rewarded ad while
// chopping, it takes over from the equipped knife for the rest of the stage,
// and the stage's cut need grows by cutCountMultiplier.
class SpecialKnifeController : public engine::Component {
public:
    static constexpr const char* kRewardedPlace = "ad_rewarded_special_knife";

    struct KnifeInfo {
        SpecialKnifeType knifeType = SpecialKnifeType::None;
        engine::Ref<KnifeShopItem> shopItem;
        engine::Ref<engine::Transform> spawnTransform;
    };
    struct AnimationInfo {
        float duration = 0.5f;
        engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    };
    using BoolEvent = engine::Event<bool>;

    // Authored.
    std::vector<KnifeInfo> knifeInfos;
    engine::Ref<engine::Transform> newHandSpawnTransform;
    AnimationInfo newHandShowAnimation;
    engine::Ref<engine::Transform> newKnifeSelectTransform;
    AnimationInfo newKnifeSelectAnimation;
    engine::Ref<engine::Transform> oldKnifeHideTransform;
    AnimationInfo oldKnifeHideAnimation;
    engine::Ref<ColliderButton> colliderButton;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Ref<engine::GameObject>> activeObjectWhenUnavailable;
    float cutCountMultiplier = 1.3f;
    float idleAnimationPlayDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> idleAnimation;

    bool IsInteractable() const { return run_.isInteractable; }
    void SetIsInteractable(bool value);
    // A bonus knife exists, it is not bought and the offer is interactable.
    bool CanPurchase() const;
    bool IsPurchased() const { return run_.isPurchased; }
    Knife* CurrentKnife() const { return run_.currentKnife.Get(); }
    engine::Event<>& OnPurchase() { return onPurchase; }
    BoolEvent& OnInteractableChanged() { return onInteractableChanged; }

    void Initialize(CuttingBoardLevelStage* stage);
    // Shows the rewarded ad when the offer can be bought; the callback gets
    // the ad's success. Nothing, and no callback, otherwise.
    void TryPurchase(std::function<void(bool)> callback);
    void PlayIdleAnimation();
    // The cutting ends: a bought bonus knife that has not taken over yet
    // stops where it is, and the equipped knife, put away or on its way,
    // comes back, since it is the board's knife for the scraping.
    void CancelPendingSwap();

protected:
    void Start() override;

private:
    void ProcessPurchase();
    // Whether the stage still chops, so the purchase may go on.
    bool StageCutting() const;
    void MoveTo(engine::Transform* what, engine::Transform* to, const AnimationInfo& animation, bool withRotation,
                std::function<void()> done);
    void TakeOver();

    engine::Event<> onPurchase;
    BoolEvent onInteractableChanged;

    struct Run {
        engine::Ref<CuttingBoardLevelStage> stage;
        engine::Ref<KnifeShopItem> currentShopItem;
        engine::Ref<Knife> currentKnife;
        // The board's knife the purchase puts away, until the bonus knife takes over.
        engine::Ref<Knife> putAway;
        bool isInteractable = false;
        bool isPurchased = false;
        engine::DisposableSlot idleTimer;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
