#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/utilities/enum_names.h"

namespace kitchen::testing {

// One member of an enumeration whose numbers are stored: the member, the
// number it must have and its name.
template <class E>
struct EnumKind {
    E value;
    int64_t number;
    std::string_view name;
};

// Checks every member's number and name against the table, that names read
// back to the member, and that the enumeration has exactly these members in
// this order.
template <NamedEnum E>
void ExpectEnumKinds(const std::vector<EnumKind<E>>& table) {
    using U = std::underlying_type_t<E>;
    const auto& members = EnumMembers<E>();
    ASSERT_EQ(std::size(members), table.size());
    std::set<int64_t> numbers;
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& kind = table[i];
        SCOPED_TRACE(std::string(kind.name));
        EXPECT_EQ(static_cast<int64_t>(static_cast<U>(kind.value)), kind.number);
        EXPECT_EQ(EnumToString(kind.value), kind.name);
        E parsed{};
        EXPECT_TRUE(TryParseEnum(kind.name, parsed));
        EXPECT_EQ(parsed, kind.value);
        EXPECT_EQ(members[i].value, kind.value);
        EXPECT_TRUE(numbers.insert(kind.number).second) << "number used twice";
    }
}

}  // namespace kitchen::testing
