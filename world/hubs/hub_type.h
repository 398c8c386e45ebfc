#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The hub locations.
enum class HubType : int32_t {
    None = 0,
    Default = 1,
    Beach = 2,
    Boss = 3,
    North = 4,
    WildWest = 5,
    Asia = 6,
    TournamentBronze = 7,
    TournamentSilver = 8,
    TournamentGold = 9,
};

template <>
struct EnumNames<HubType> {
    using E = HubType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Default, "Default"},
        {E::Beach, "Beach"},
        {E::Boss, "Boss"},
        {E::North, "North"},
        {E::WildWest, "WildWest"},
        {E::Asia, "Asia"},
        {E::TournamentBronze, "TournamentBronze"},
        {E::TournamentSilver, "TournamentSilver"},
        {E::TournamentGold, "TournamentGold"},
    };
};

}  // namespace kitchen
