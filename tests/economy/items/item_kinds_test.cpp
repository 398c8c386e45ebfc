/*
 * Fixes the numbers and names of the item types and open methods, and checks that ItemTypeComparer
 * serves an unordered_map as both hash and equality.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "economy/items/item_type.h"
#include "economy/items/open_item_method_type.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(ItemKinds, ItemTypesHaveTheirNumbersInDeclarationOrder) {
    using T = ItemType;
    // The numbers have gaps, with nothing listed for 5, 11 to 19, 23 or 24, so a type's place in
    // the list does not give its number.
    ExpectEnumKinds<T>({{T::Knife, 0, "Knife"},
                        {T::FryingPan, 1, "FryingPan"},
                        {T::Blender, 2, "Blender"},
                        {T::TablewarePack, 3, "TablewarePack"},
                        {T::Plate, 4, "Plate"},
                        {T::PiePlate, 6, "PiePlate"},
                        {T::WafflePlate, 7, "WafflePlate"},
                        {T::Bowl, 8, "Bowl"},
                        {T::Tray, 9, "Tray"},
                        {T::Kitchen, 10, "Kitchen"},
                        {T::Coins, 20, "Coins"},
                        {T::Ingredient, 21, "Ingredient"},
                        {T::Gems, 22, "Gems"},
                        {T::CookBody, 25, "CookBody"},
                        {T::CookExtra, 26, "CookExtra"},
                        {T::CookHead, 27, "CookHead"}});
}

// The tracked item event carries the method's number, such as 2 for SoftMoney, so renumbering
// would change what is reported.
TEST(ItemKinds, OpenMethodsHaveTheirNumbers) {
    using T = OpenItemMethodType;
    ExpectEnumKinds<T>({{T::Free, 0, "Free"},
                        {T::RewardedVideo, 1, "RewardedVideo"},
                        {T::SoftMoney, 2, "SoftMoney"},
                        {T::HardMoney, 3, "HardMoney"}});
}

TEST(ItemKinds, ComparerKeysMapsByNumber) {
    std::unordered_map<ItemType, int, ItemTypeComparer, ItemTypeComparer> map;
    map[ItemType::CookHead] = 1;
    // 27 is CookHead's number, so this finds the entry made above and brings it to 1 + 1 = 2.
    map[static_cast<ItemType>(27)] += 1;
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map[ItemType::CookHead], 2);
    EXPECT_EQ(ItemTypeComparer{}(ItemType::Gems), 22u);
}

}  // namespace
}  // namespace kitchen
