/*
 * Chooses what a final position earns: the tournament index selects a group of settings, the
 * position selects an entry in it, and the entry's keys are resolved to shop items only on
 * request.
 */
#include "world/tournament/tournament_reward_controller.h"

#include <algorithm>

#include "world/tournament/tournament_shop_items.h"

namespace kitchen {

std::vector<ShopItemBase*> TournamentRewardController::RewardInfo::ShopItems() const {
    std::vector<ShopItemBase*> items;
    // A key without an item is skipped, so the result can be shorter than shopItems and its
    // indexes need not match.
    for (const std::string& key : shopItems)
        if (ShopItemBase* item = FindTournamentShopItem(key)) items.push_back(item);
    return items;
}

const TournamentRewardController::TournamentRewardSettings* TournamentRewardController::GetCurrentRewardSettings(
    int tournamentIndex) const {
    if (tournamentIndex < 0) return nullptr;
    const size_t index = static_cast<size_t>(tournamentIndex);
    if (index < startRewardSettings.size()) return &startRewardSettings[index];
    if (cycleRewardSettings.empty()) return nullptr;
    return &cycleRewardSettings[(index - startRewardSettings.size()) % cycleRewardSettings.size()];
}

bool TournamentRewardController::TryGetCurrentRewardInfo(int tournamentIndex, int playerPosition,
                                                         RewardInfo& rewardInfo) const {
    const TournamentRewardSettings* settings = GetCurrentRewardSettings(tournamentIndex);
    if (!settings) return false;
    // Pointers are sorted instead of the entries, so the authored list may be in any order and
    // stays unchanged.
    std::vector<const RewardInfo*> ordered;
    for (const RewardInfo& info : settings->rewardInfos) ordered.push_back(&info);
    std::stable_sort(ordered.begin(), ordered.end(), [](const RewardInfo* a, const RewardInfo* b) {
        return a->requiredPosition < b->requiredPosition;
    });
    for (const RewardInfo* info : ordered)
        if (info->requiredPosition >= playerPosition) {
            rewardInfo = *info;
            return true;
        }
    return false;
}

}  // namespace kitchen
