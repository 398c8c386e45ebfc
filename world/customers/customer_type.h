/*
 * Numbers the customer kinds and pairs each with its text name. The values jump from 6 to 100 and
 * from 103 to 200, so they can't serve as indexes into a dense array.
 */
#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kind of a day's customers.
enum class CustomerType : int32_t {
    Default = 0,
    Reward = 1,
    Sweet = 2,
    Tropical = 3,
    Pirate = 4,
    Boss1 = 5,
    Boss2 = 6,
    North = 100,
    WildWest = 101,
    Asia = 102,
    Halloween = 103,
    Boss3 = 200,
    Boss4 = 201,
    Boss5 = 202,
};

template <>
struct EnumNames<CustomerType> {
    using E = CustomerType;
    // Kept by hand beside the enum: a new kind needs its own pair here as well.
    static constexpr EnumMember<E> members[] = {
        {E::Default, "Default"},   {E::Reward, "Reward"},       {E::Sweet, "Sweet"},
        {E::Tropical, "Tropical"}, {E::Pirate, "Pirate"},       {E::Boss1, "Boss1"},
        {E::Boss2, "Boss2"},       {E::North, "North"},         {E::WildWest, "WildWest"},
        {E::Asia, "Asia"},         {E::Halloween, "Halloween"}, {E::Boss3, "Boss3"},
        {E::Boss4, "Boss4"},       {E::Boss5, "Boss5"},
    };
};

}  // namespace kitchen
