#pragma once

#include <optional>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "economy/items/kitchen_shop_item.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/hubs/hub_scene.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/referee_customer.h"
#include "world/showdown/showdown_settings.h"
#include "world/showdown/wheel_cart.h"

namespace kitchen {

// The boss location: the kitchen every level here is cooked in, a fade over
// the location that the boss order screen shows and hides, and the showdown
// that follows each boss level in place of the level result: both dishes
// ride in on a cart, the referees vote on the boss's and then on the
// player's, and the boss walks back to the counter to answer the outcome.
class BossHubScene : public HubScene {
public:
    struct AnimationInfo {
        float duration = 0.0f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    KitchenShopItem* GetKitchenShopItem() const { return kitchenShopItem.Get(); }

    void ShowFade(bool immediately);
    void HideFade(bool immediately);
    // Runs the showdown of the level just finished. A customer that is no
    // boss, or a boss without rules, gets the level result screen.
    virtual void StartShowdown();
    // Every referee votes a number from 0 to 10; for trying the clips out.
    void PlayVotingAnimation();

    const std::optional<ShowdownSettings::ShowdownResult>& CurrentResult() const { return _result; }
    BossCustomer* CurrentBoss() const { return _boss.Get(); }
    BossCustomerResultScreen* ResultScreen() const { return _resultScreen.Get(); }

    engine::Ref<KitchenShopItem> kitchenShopItem;
    engine::Ref<WheelCart> wheelCart;
    engine::Ref<engine::Transform> wheelCartCameraTransform;
    engine::Ref<engine::Transform> refereeCameraTransform;
    float cameraTranslateDelay = 0.0f;
    CameraTranslateSettings cameraTranslateSettings;
    std::vector<engine::Ref<RefereeCustomer>> refereeCustomers;
    engine::Ref<engine::Transform> dishShowTransform;
    AnimationInfo dishShowAnimationInfo;
    engine::Vector3 dishHideOffset{0.0f};
    AnimationInfo dishHideAnimationInfo;
    float cookNameHideDelay = 2.0f;
    float bossVotingStartDelay = 0.5f;
    float playerVotingStartDelay = 0.5f;
    float dishShowDelay = 0.5f;
    float dishHideDelay = 0.5f;
    float refereeVotingStartDelay = 0.5f;
    float votingDelayBetweenReferee = 0.5f;
    float votingPanelShowDelay = 0.5f;
    engine::Ref<engine::GameObject> fadeObject;
    engine::Ref<MTweens::MTweenAnimation> fadeAnimation;
    float resultShowDelay = 0.5f;
    float bossShowDelay = 0.5f;
    std::optional<Feedback> playerWinFeedback;
    std::optional<Feedback> playerLoseFeedback;

protected:
    void Awake() override;

private:
    // Behind the Boss transition: the camera, the dishes on the cart, the result.
    void SetUpShowdown();
    // Once the transition is gone: the result screen, the voting and the timers.
    void BeginShowdown();
    void ShowDishes(engine::Transform* playerDish);
    engine::Routine ShowdownRoutine();
    engine::Routine CookVotingRoutine(engine::Ref<engine::Transform> dish, ShowdownSettings::CookResult result,
                                      bool isBoss);
    engine::Routine RefereeVotingRoutine(std::vector<int> ratings);
    void EndVoting();
    void ShowBoss(const engine::Vector3& position);
    void PlayMoveAnimation(engine::Transform* t, const engine::Vector3& endValue, const AnimationInfo& info,
                           std::function<void()> callback);

    engine::Ref<BossCustomerResultScreen> _resultScreen;
    std::optional<ShowdownSettings::ShowdownResult> _result;
    engine::Ref<BossCustomer> _boss;
};

}  // namespace kitchen
