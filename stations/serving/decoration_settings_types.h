#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The gesture that picks and places a decoration, the same on every
// decoration stage.
enum class DecorationSelectionType : int32_t {
    DownAndUp = 0,
    Down = 1,
    DownAndSwipe = 2,
};

// How the decoration desk lays out its default and premium decorations.
enum class DecorationDeskType : int32_t {
    ThreeDefaultOnePremium = 0,
    TwoDefaultOnePremium = 1,
    DefaultPremiumDefault = 2,
};

template <>
struct EnumNames<DecorationSelectionType> {
    using E = DecorationSelectionType;
    static constexpr EnumMember<E> members[] = {
        {E::DownAndUp, "DownAndUp"}, {E::Down, "Down"}, {E::DownAndSwipe, "DownAndSwipe"}};
};

template <>
struct EnumNames<DecorationDeskType> {
    using E = DecorationDeskType;
    static constexpr EnumMember<E> members[] = {{E::ThreeDefaultOnePremium, "ThreeDefaultOnePremium"},
                                                {E::TwoDefaultOnePremium, "TwoDefaultOnePremium"},
                                                {E::DefaultPremiumDefault, "DefaultPremiumDefault"}};
};

}  // namespace kitchen
