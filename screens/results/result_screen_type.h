/*
 * Names the layouts of the level result screen and gives each a text form through EnumNames.
 */
#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The layouts of the level result screen.
enum class ResultScreenType : int32_t {
    // The values are explicit, so reordering the entries doesn't change the number behind a name.
    Default = 0,
    SkinsOffer = 1,
    SkinsOfferAndNewProgress = 2,
    OnlySkinsOffer = 3,
};

// A new layout needs its own entry here too, or it has no name in the table.
template <>
struct EnumNames<ResultScreenType> {
    using E = ResultScreenType;
    static constexpr EnumMember<E> members[] = {{E::Default, "Default"},
                                                {E::SkinsOffer, "SkinsOffer"},
                                                {E::SkinsOfferAndNewProgress, "SkinsOfferAndNewProgress"},
                                                {E::OnlySkinsOffer, "OnlySkinsOffer"}};
};

}  // namespace kitchen
