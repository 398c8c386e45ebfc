#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "screens/results/day_result_screen_base.h"

namespace kitchen {

class ShopItemBase;

// The end of an event day: the reactions and the earnings, and the day's
// reward item, which a rewarded ad grants on top of the earnings. No pays
// only the earnings. A day with no reward item left offers no claim.
class DayResultScreenEvent : public DayResultScreenBase {
public:
    // The day's reward item: the same on every call of the day while the
    // candidates stay the same; none when no item is left.
    static ShopItemBase* DrawRewardItem();

    // The claim button for this day's reward, none when there is no reward.
    UIAnimatedButtonWrapper* CurrentGetRewardButton() const { return _currentGetRewardButton.Get(); }
    // The reward preview made for an item that is not a pack, if any.
    engine::GameObject* RewardPreview() const { return _preview.Get(); }

    void PlayGemsCollectEffect2(int count, std::function<void()> callback);
    void PlayCoinsCollectEffect2(int count, std::function<void()> callback);
    // Gems and coins fly from the earnings label; none calls back at once.
    void PlayCollectEffect2(CurrencyType currency, int count, std::function<void()> callback);
    void UpdateRewardCurrencyIcons(CurrencyType currency);
    void HideButtons() override;

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> cashPanelShowAnimation;
    engine::Ref<engine::Transform> rewardTransform;
    engine::Ref<engine::Transform> knifeRewardTransform;
    engine::Ref<MTweens::MTweenAnimation> showRewardAnimation;
    engine::Ref<MTweens::MTweenAnimation> collectRewardAnimation;
    engine::Ref<UIAnimatedButtonWrapper> collectXButton2;
    std::vector<engine::Ref<engine::Text>> collectGemsCounts;
    engine::Ref<engine::Text> titleLabel;
    std::vector<engine::Ref<engine::Image>> rewardCurrencySmallIcons;
    std::vector<engine::Ref<engine::Image>> rewardCurrencyBigIcons;
    std::vector<engine::Ref<engine::Image>> rewardCurrencyBoxIcons;

protected:
    void Awake() override;
    void ShowStart() override;
    void HideStart() override;
    void OnClaim() override;
    void OnDecline() override;

private:
    void ShowReward(ShopItemBase* item);
    void GrantReward(ShopItemBase* item);

    engine::Ref<UIAnimatedButtonWrapper> _currentGetRewardButton;
    engine::Ref<engine::GameObject> _preview;
};

}  // namespace kitchen
