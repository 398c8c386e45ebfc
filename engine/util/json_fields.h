#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Field-by-field reading and writing of records, with checked numbers.
//
// An integer field, or an enum field (stored as its number), takes only a
// whole number inside the range of its type (of the enum's underlying type).
// Anything else that is a number - 2.5, 1e308, 4294967301 for an int - is
// refused with a warning naming the field, and the field keeps its value:
// no wrapping and no undefined float-to-int cast. A list or map field with one
// such number in it is refused as a whole. A value of the wrong type (text
// for a number, a number for a list) throws, so that the record being read
// fails as a whole, as the callers expect.

namespace engine::json {

// A number that does not fit its field: the number as written and the range
// it had to be in.
struct Refusal {
    std::string number;
    std::string range;
};

// Throws the type error the JSON library gives for a value of the wrong type.
[[noreturn]] void ThrowWrongType(const nlohmann::json& value, const char* expected);
// Logs that the field refused a number and keeps its value.
void WarnRefused(std::string_view field, const Refusal& refusal);
// Throws unless j is an object, the form of every record.
void RequireObject(const nlohmann::json& j);

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept CheckedInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                         !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                         !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <CheckedInteger I>
Refusal RefusalFor(const nlohmann::json& value) {
    return {value.dump(), std::to_string(std::numeric_limits<I>::min()) + " to " +
                              std::to_string(std::numeric_limits<I>::max())};
}

// The whole number value holds when it fits I; none for any other number.
// true and false read as 1 and 0, as they always have; a value that is no
// number throws.
template <CheckedInteger I>
std::optional<I> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (std::in_range<I>(number)) return static_cast<I>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (std::in_range<I>(number)) return static_cast<I>(number);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^digits is one past the largest value and exact as a double.
        const double end = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double begin = std::is_signed_v<I> ? -end : 0.0;
        if (std::trunc(number) == number && number >= begin && number < end) return static_cast<I>(number);
        return std::nullopt;
    }
    if (value.is_boolean()) return static_cast<I>(value.get<bool>());
    ThrowWrongType(value, "number");
}

}  // namespace detail

// Reads value into out. Integers and numeric enums are checked, through
// lists and maps too; a number that does not fit gives the refusal and
// leaves out as it was; null reads as an empty std::optional. Every other
// type reads through its own from_json.
template <class T>
std::optional<Refusal> ReadValue(const nlohmann::json& value, T& out) {
    if constexpr (detail::CheckedInteger<T>) {
        const auto number = detail::WholeNumber<T>(value);
        if (!number) return detail::RefusalFor<T>(value);
        out = *number;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (!value.is_number()) {
            out = value.get<T>();
            return std::nullopt;
        }
        const auto number = detail::WholeNumber<U>(value);
        if (!number) return detail::RefusalFor<U>(value);
        out = static_cast<T>(*number);
    } else if constexpr (detail::IsList<T>::value) {
        if (!value.is_array()) ThrowWrongType(value, "array");
        T read;
        read.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            if (auto refused = ReadValue(element, item)) return refused;
            read.push_back(std::move(item));
        }
        out = std::move(read);
    } else if constexpr (detail::IsTextMap<T>::value) {
        if (!value.is_object()) ThrowWrongType(value, "object");
        T read;
        for (const auto& [key, element] : value.items()) {
            typename T::mapped_type item{};
            if (auto refused = ReadValue(element, item)) return refused;
            read.emplace(key, std::move(item));
        }
        out = std::move(read);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return std::nullopt;
        }
        typename T::value_type item = out.value_or(typename T::value_type{});
        if (auto refused = ReadValue(value, item)) return refused;
        out = std::move(item);
    } else if constexpr (std::is_copy_constructible_v<T>) {
        // A record reads over what the field holds, so its missing members
        // keep their values; a failure leaves the field as it was.
        T read = out;
        value.get_to(read);
        out = std::move(read);
    } else {
        out = value.get<T>();
    }
    return std::nullopt;
}

// Reads member key of j, an object, into out when it is there. A number out
// of the field's range is logged and out keeps its value; a member of the
// wrong type (null included), or a j that is no object, throws.
template <class T>
void ReadField(const nlohmann::json& j, std::string_view key, T& out) {
    RequireObject(j);
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (auto refused = ReadValue(*it, out)) WarnRefused(key, *refused);
}

// Same, but a member set to null carries no value and out keeps its own.
template <class T>
void ReadFieldUnlessNull(const nlohmann::json& j, std::string_view key, T& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (auto refused = ReadValue(*it, out)) WarnRefused(key, *refused);
}

}  // namespace engine::json

// One field list, read and written from it. The names are the JSON member
// names. Up to 63 fields a list.
#define ENGINE_JSON_WRITE_FIELD(field) engine_json_out[#field] = engine_json_record.field;
#define ENGINE_JSON_READ_FIELD(field) ::engine::json::ReadField(engine_json_in, #field, engine_json_record.field);
#define ENGINE_JSON_READ_FIELD_UNLESS_NULL(field) \
    ::engine::json::ReadFieldUnlessNull(engine_json_in, #field, engine_json_record.field);

// A plain record as a JSON object, inside the record's definition: missing
// members keep the record's defaults; a member of the wrong type, null
// included, fails the record.
#define ENGINE_JSON_RECORD(Type, ...)                                                             \
    friend void to_json(nlohmann::json& engine_json_out, const Type& engine_json_record) {        \
        engine_json_out = nlohmann::json::object();                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__))           \
    }                                                                                             \
    friend void from_json(const nlohmann::json& engine_json_in, Type& engine_json_record) {       \
        ::engine::json::RequireObject(engine_json_in);                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__))            \
    }

// Same, outside the record (in the record's namespace), for public fields.
#define ENGINE_JSON_RECORD_EXTERNAL(Type, ...)                                                    \
    inline void to_json(nlohmann::json& engine_json_out, const Type& engine_json_record) {        \
        engine_json_out = nlohmann::json::object();                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__))           \
    }                                                                                             \
    inline void from_json(const nlohmann::json& engine_json_in, Type& engine_json_record) {       \
        ::engine::json::RequireObject(engine_json_in);                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__))            \
    }

// The fields of a class that reads itself member by member into what it
// already holds, as authored assets do (a class of a hierarchy calls its
// base first): ReadFields keeps the value of every member that is missing or
// null; WriteFields adds the members to out.
#define ENGINE_JSON_FIELDS(...)                                                                   \
    void ReadFields(const nlohmann::json& engine_json_in) {                                       \
        auto& engine_json_record = *this;                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD_UNLESS_NULL, __VA_ARGS__)) \
    }                                                                                             \
    void WriteFields(nlohmann::json& engine_json_out) const {                                     \
        const auto& engine_json_record = *this;                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__))           \
    }
