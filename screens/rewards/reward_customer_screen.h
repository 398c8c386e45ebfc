#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/reward_customer_manager.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/rewards/reward_customer_screen_button.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

// The prize customer's three closed cards: the first opening is free, the
// others are opened by rewarded ads. What a card holds is decided as it
// opens: the prize comes with the opening drawn in advance.
class RewardCustomerScreen : public CustomUI::Screen {
public:
    static constexpr const char* kScreenName = "reward_customer_screen";
    static constexpr const char* kAdPlace = "ad_rewarded_collect_customer_reward";

    engine::Ref<engine::Image> topPrizeIcon;
    engine::Ref<engine::Image> moneyImage;
    engine::Ref<MTweens::MTweenAnimation> showTopPrizeWinAnimation;
    engine::Ref<MTweens::MTweenAnimation> showScreenAnimation;
    engine::Ref<RewardCustomerScreenButton> rewardCustomerScreenButtonTemplate;
    engine::Ref<engine::Transform> buttonsParent;
    engine::Ref<UIAnimatedButtonWrapper> cancelButton;
    float customerReactionDelay = 0.5f;

    const std::vector<engine::Ref<RewardCustomerScreenButton>>& Cards() const { return _rewardCustomerScreenButtons; }
    // Successful openings so far.
    int OpenedCount() const { return currentIndex; }
    bool IsOpening() const { return inputLock.IsTaken(); }
    bool HasClosed() const { return closed; }
    // The opening, counted from 0, that reveals the prize.
    int EpicRewardNumber() const { return epicRewardNumber.index; }

    void OnCardClick(RewardCustomerScreenButton* card);
    void OnCloseClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    RewardCustomerReward ChooseReward();
    void FinishOpening(RewardCustomerScreenButton* card, bool counted);
    void ShowCloseButtonAfterDelay();

    std::vector<engine::Ref<RewardCustomerScreenButton>> _rewardCustomerScreenButtons;
    int currentIndex = 0;
    WeightIndex epicRewardNumber;
    std::optional<RewardCustomerReward> epicReward;
    std::vector<RewardCustomerReward> unepicRewards;
    reward_screens::InputLock inputLock;
    bool closeTimerStarted = false;
    bool closed = false;
};

}  // namespace kitchen
