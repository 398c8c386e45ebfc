#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How an item was opened: free, for a rewarded ad, for coins or for gems.
enum class OpenItemMethodType : int32_t {
    Free = 0,
    RewardedVideo = 1,
    SoftMoney = 2,
    HardMoney = 3,
};

template <>
struct EnumNames<OpenItemMethodType> {
    using E = OpenItemMethodType;
    static constexpr EnumMember<E> members[] = {
        {E::Free, "Free"},
        {E::RewardedVideo, "RewardedVideo"},
        {E::SoftMoney, "SoftMoney"},
        {E::HardMoney, "HardMoney"},
    };
};

}  // namespace kitchen
