#pragma once

#include <string>
#include <vector>

#include "engine/util/json_fields.h"

namespace kitchen {

class ShopItemBase;

// What a final position earns in each tournament.
class TournamentRewardController {
public:
    struct RewardInfo {
        // The worst position that still earns the entry.
        int requiredPosition = 0;
        // Content keys of the items, found in the shop when asked for.
        std::vector<std::string> shopItems;

        // The items the shop has, in key order.
        std::vector<ShopItemBase*> ShopItems() const;

        ENGINE_JSON_RECORD(RewardInfo, requiredPosition, shopItems)
    };

    struct TournamentRewardSettings {
        std::vector<RewardInfo> rewardInfos;

        ENGINE_JSON_RECORD(TournamentRewardSettings, rewardInfos)
    };

    // The start list by index, then the cycle list repeated; none when
    // neither holds settings for the index.
    const TournamentRewardSettings* GetCurrentRewardSettings(int tournamentIndex) const;
    // The entry with the smallest requiredPosition at or past the player's
    // (equal ones in list order); false when there is none or the tournament
    // has no reward settings.
    bool TryGetCurrentRewardInfo(int tournamentIndex, int playerPosition, RewardInfo& rewardInfo) const;

    std::vector<TournamentRewardSettings> startRewardSettings;
    std::vector<TournamentRewardSettings> cycleRewardSettings;

    ENGINE_JSON_FIELDS(startRewardSettings, cycleRewardSettings)
};

}  // namespace kitchen
