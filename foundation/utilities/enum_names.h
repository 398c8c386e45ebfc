#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kitchen {

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

// Member table of an enum, for the enums that are stored or read by name.
// Specialise it next to the enum, listing the members in declaration order:
//
//   template <> struct EnumNames<HubType> {
//       static constexpr EnumMember<HubType> members[] = {
//           {HubType::None, "None"}, {HubType::Default, "Default"}};
//   };
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::members[0].name } -> std::convertible_to<std::string_view>;
};

// The declared members, in declaration order.
template <NamedEnum T>
constexpr const auto& EnumMembers() {
    return EnumNames<T>::members;
}

// The name of the first member with this value; a value no member has is
// written as its number.
template <NamedEnum T>
std::string EnumToString(T value) {
    for (const auto& m : EnumNames<T>::members)
        if (m.value == value) return std::string(m.name);
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<long long>(static_cast<U>(value)));
    else
        return std::to_string(static_cast<unsigned long long>(static_cast<U>(value)));
}

// Exact, case-sensitive member name; out is left alone when nothing matches.
template <NamedEnum T>
bool TryParseEnum(std::string_view text, T& out) {
    for (const auto& m : EnumNames<T>::members)
        if (m.name == text) {
            out = m.value;
            return true;
        }
    return false;
}

}  // namespace kitchen
