#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kinds of prices; a cost is paid through the shop of its type.
enum class CostType : int32_t {
    Coins = 0,
    Gems = 1,
    RewardedVideo = 2,
    CoinsUpgradable = 3,
    GemsUpgradable = 4,
};

template <>
struct EnumNames<CostType> {
    using E = CostType;
    static constexpr EnumMember<E> members[] = {
        {E::Coins, "Coins"},
        {E::Gems, "Gems"},
        {E::RewardedVideo, "RewardedVideo"},
        {E::CoinsUpgradable, "CoinsUpgradable"},
        {E::GemsUpgradable, "GemsUpgradable"},
    };
};

}  // namespace kitchen
