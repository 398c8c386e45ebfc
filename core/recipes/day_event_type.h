#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The event of an in-game day of the recipe schedule. Stored as its number.
enum class DayEventType : int32_t {
    None = 0,
    SweetDay = 1,
    ExoticTreats = 2,
    FishDay = 3,
    TropicThunder = 4,
    Halloween = 5,
};

template <>
struct EnumNames<DayEventType> {
    using E = DayEventType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},         {E::SweetDay, "SweetDay"},           {E::ExoticTreats, "ExoticTreats"},
        {E::FishDay, "FishDay"},   {E::TropicThunder, "TropicThunder"}, {E::Halloween, "Halloween"},
    };
};

}  // namespace kitchen
