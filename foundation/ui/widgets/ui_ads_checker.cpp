/*
 * Switches two sets of objects to opposite states from a single query to the SDK. Nothing here
 * watches for later changes: an ad that becomes ready afterwards counts only at the next CheckAds.
 */
#include "foundation/ui/widgets/ui_ads_checker.h"

#include "engine/sdk/plovix.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void UIAdsChecker::OnEnable() { CheckAds(); }

void UIAdsChecker::CheckAds() {
    const bool ready = engine::sdk::Plovix::isRewardedAvailable(rewardedPlace);
    for (const auto& go : adsEnableObjects)
        if (go) CommonUtility::SetObjectActive(go.Get(), ready);
    for (const auto& go : adsDisableObjects)
        if (go) CommonUtility::SetObjectActive(go.Get(), !ready);
}

}  // namespace kitchen
