#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The game's currencies: coins are the soft currency, gems the hard one.
enum class CurrencyType : int32_t {
    None = 0,
    Coins = 1,
    Gems = 2,
};

template <>
struct EnumNames<CurrencyType> {
    using E = CurrencyType;
    static constexpr EnumMember<E> members[] = {{E::None, "None"}, {E::Coins, "Coins"}, {E::Gems, "Gems"}};
};

}  // namespace kitchen
