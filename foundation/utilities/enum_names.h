#pragma once

#include <array>
#include <concepts>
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

// Declares an enum class that is stored or read by name, and its member
// table, from one list of (Member, number) pairs:
//
//   KITCHEN_NAMED_ENUM(HubType, int32_t,
//       (None, 0),
//       (Default, 1),
//   );
//
// Inside a class, KITCHEN_NAMED_ENUM_IN_CLASS does the same. The table keeps
// the listed order, and two names may share a number. The table is found
// through the enum's own namespace or class, so it lives next to the enum.
#define KITCHEN_NAMED_ENUM(Name, Underlying, ...) KITCHEN_NAMED_ENUM_DEFINE(, Name, Underlying, __VA_ARGS__)
#define KITCHEN_NAMED_ENUM_IN_CLASS(Name, Underlying, ...) \
    KITCHEN_NAMED_ENUM_DEFINE(friend, Name, Underlying, __VA_ARGS__)

// The closing static_assert only takes the semicolon written after the macro.
#define KITCHEN_NAMED_ENUM_DEFINE(specifier, Name, Underlying, ...)                               \
    enum class Name : Underlying { KITCHEN_ENUM_FOR_EACH(KITCHEN_ENUM_ENUMERATOR, __VA_ARGS__) }; \
    specifier constexpr auto NamedEnumMembers(Name) {                                             \
        using E = Name;                                                                           \
        return std::to_array<::kitchen::EnumMember<E>>(                                           \
            {KITCHEN_ENUM_FOR_EACH(KITCHEN_ENUM_ENTRY, __VA_ARGS__)});                            \
    }                                                                                             \
    static_assert(true)

#define KITCHEN_ENUM_ENUMERATOR(pair) KITCHEN_ENUM_ENUMERATOR_PAIR pair
#define KITCHEN_ENUM_ENUMERATOR_PAIR(member, number) member = number,
#define KITCHEN_ENUM_ENTRY(pair) KITCHEN_ENUM_ENTRY_PAIR pair
#define KITCHEN_ENUM_ENTRY_PAIR(member, number) {E::member, #member},

// Applies macro m to each argument; an empty last argument (a trailing comma)
// is skipped. A rescan takes sixteen arguments and there are twenty-two, so a
// list longer than 352 leaves unexpanded text behind and fails to compile.
#define KITCHEN_ENUM_FOR_EACH(m, ...) __VA_OPT__(KITCHEN_ENUM_SCAN(KITCHEN_ENUM_EACH1(m, __VA_ARGS__)))
#define KITCHEN_ENUM_EACH1(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH2(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH2(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH3(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH3(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH4(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH4(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH5(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH5(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH6(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH6(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH7(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH7(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH8(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH8(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH9(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH9(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH10(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH10(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH11(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH11(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH12(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH12(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH13(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH13(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH14(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH14(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH15(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH15(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_EACH16(m, __VA_ARGS__))
#define KITCHEN_ENUM_EACH16(m, a, ...) m(a) __VA_OPT__(KITCHEN_ENUM_AGAIN KITCHEN_ENUM_PARENS(m, __VA_ARGS__))
#define KITCHEN_ENUM_PARENS ()
#define KITCHEN_ENUM_AGAIN() KITCHEN_ENUM_EACH1
#define KITCHEN_ENUM_SCAN(...) \
    KITCHEN_ENUM_SCAN4(KITCHEN_ENUM_SCAN4(KITCHEN_ENUM_SCAN4(KITCHEN_ENUM_SCAN4(__VA_ARGS__))))
#define KITCHEN_ENUM_SCAN4(...) \
    KITCHEN_ENUM_SCAN1(KITCHEN_ENUM_SCAN1(KITCHEN_ENUM_SCAN1(KITCHEN_ENUM_SCAN1(__VA_ARGS__))))
#define KITCHEN_ENUM_SCAN1(...) __VA_ARGS__

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { NamedEnumMembers(value)[0].name } -> std::convertible_to<std::string_view>;
};

namespace detail {
template <NamedEnum T>
inline constexpr auto enumMembers = NamedEnumMembers(T{});
}  // namespace detail

// The declared members, in declaration order.
template <NamedEnum T>
constexpr const auto& EnumMembers() {
    return detail::enumMembers<T>;
}

// The name of the first member with this value; a value no member has is
// written as its number.
template <NamedEnum T>
std::string EnumToString(T value) {
    for (const auto& m : EnumMembers<T>())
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
    for (const auto& m : EnumMembers<T>())
        if (m.name == text) {
            out = m.value;
            return true;
        }
    return false;
}

}  // namespace kitchen
