#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The waffle shape a waffle-maker recipe stage asks for.
enum class WaffleType : int32_t {
    None = 0,
    Default = 1,
    Cat = 2,
    Flower = 3,
    Heart = 4,
    Leaf = 5,
};

template <>
struct EnumNames<WaffleType> {
    using E = WaffleType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},     {E::Default, "Default"}, {E::Cat, "Cat"},
        {E::Flower, "Flower"}, {E::Heart, "Heart"},     {E::Leaf, "Leaf"},
    };
};

}  // namespace kitchen
