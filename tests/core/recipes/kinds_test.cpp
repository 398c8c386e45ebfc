/*
 * Pins the number and the spelling of the enum members used by recipes, because stored data refers
 * to them by number. Each of the first four tests hands a table of member, number and name to
 * ExpectEnumKinds, and the last one covers what the tables cannot show: numbers between the
 * members, the top value and text that must not parse. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/recipes/ingredient_category.h"
#include "core/recipes/ingredient_type.h"
#include "core/recipes/level_type.h"
#include "core/recipes/recipe_result_type.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

// The book's remote settings name dishes by these numbers: a recipeType of 3 is Salad and 4 is
// Pie. Renumbering a member would quietly point such data at another dish.
TEST(RecipeKinds, DishKindsHaveTheirNumbers) {
    using T = RecipeResultType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::HotDish, 1, "HotDish"},
        {T::Drink, 2, "Drink"},
        {T::Salad, 3, "Salad"},
        {T::Pie, 4, "Pie"},
        {T::Waffle, 5, "Waffle"},
        {T::IceCream, 6, "IceCream"},
        {T::Kebab, 7, "Kebab"},
        {T::Chocobox, 8, "Chocobox"},
        {T::Popcorn, 9, "Popcorn"},
    });
}

TEST(RecipeKinds, LevelTypesHaveTheirNumbers) {
    using T = LevelType;
    // The numbers run from 0 without a gap, with None as the zero value.
    ExpectEnumKinds<T>({{T::None, 0, "None"}, {T::Default, 1, "Default"}, {T::Rewarded, 2, "Rewarded"}});
}

// These numbers also serve as row and column in the book's compatibility mask. With members 0 to
// 13 the mask has to be 14 by 14, so a new category means a larger mask, and swapping two numbers
// would swap their rules.
TEST(RecipeKinds, IngredientCategoriesHaveTheirNumbers) {
    using T = IngredientCategory;
    ExpectEnumKinds<T>({
        {T::Universal, 0, "Universal"},
        {T::Fruit, 1, "Fruit"},
        {T::Vegetables, 2, "Vegetables"},
        {T::Meat, 3, "Meat"},
        {T::Fish, 4, "Fish"},
        {T::Mushrooms, 5, "Mushrooms"},
        {T::Cheese, 6, "Cheese"},
        {T::Greens, 7, "Greens"},
        {T::UniversalSauce, 8, "UniversalSauce"},
        {T::FruitSauce, 9, "FruitSauce"},
        {T::VegetableSauce, 10, "VegetableSauce"},
        {T::Egg, 11, "Egg"},
        {T::Choco, 12, "Choco"},
        {T::Halloween, 13, "Halloween"},
    });
}

// The numbers come in separate runs with gaps between them: up to 18, then 20, then 30 to 71, 100
// to 107 and 200 to 243, with Any far above. A new ingredient takes a free number; moving an old
// one would change the meaning of stored queues and rules.
TEST(RecipeKinds, IngredientTypesHaveTheirNumbers) {
    using T = IngredientType;
    // Spellings are part of the contract and are kept as they stand, ChocoSyrop and Marshmellow
    // included. A digit in a name says nothing about its number: Candy04 is 227. Names shared with
    // other enums have their own numbers here, so Pie is 20 as an ingredient but 4 as a dish.
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Banana, 1, "Banana"},
        {T::GreenApple, 2, "GreenApple"},
        {T::Eggplant, 3, "Eggplant"},
        {T::Onion, 4, "Onion"},
        {T::Tomato, 5, "Tomato"},
        {T::Carrot, 6, "Carrot"},
        {T::Sausage, 7, "Sausage"},
        {T::Steak, 8, "Steak"},
        {T::Cheese, 9, "Cheese"},
        {T::Strawberry, 10, "Strawberry"},
        {T::Orange, 11, "Orange"},
        {T::Salad, 12, "Salad"},
        {T::Mushroom, 13, "Mushroom"},
        {T::Fish, 14, "Fish"},
        {T::Leek, 15, "Leek"},
        {T::DragonFruit, 16, "DragonFruit"},
        {T::PineApple, 17, "PineApple"},
        {T::Cucumber, 18, "Cucumber"},
        {T::Pie, 20, "Pie"},
        {T::BellPepperRed, 30, "BellPepperRed"},
        {T::BellPepperYellow, 31, "BellPepperYellow"},
        {T::Egg, 32, "Egg"},
        {T::FishSteak, 33, "FishSteak"},
        {T::Kiwi, 34, "Kiwi"},
        {T::Lemon, 35, "Lemon"},
        {T::Pear, 36, "Pear"},
        {T::Radish, 37, "Radish"},
        {T::Shrimp, 38, "Shrimp"},
        {T::Watermelon, 39, "Watermelon"},
        {T::Asparagus, 40, "Asparagus"},
        {T::Broccoli, 41, "Broccoli"},
        {T::Carambola, 42, "Carambola"},
        {T::Choco, 43, "Choco"},
        {T::Coconut, 44, "Coconut"},
        {T::Garnet, 45, "Garnet"},
        {T::Papaya, 46, "Papaya"},
        {T::Potato, 47, "Potato"},
        {T::Blackberry, 48, "Blackberry"},
        {T::Cabbage, 49, "Cabbage"},
        {T::ChocoWhite, 50, "ChocoWhite"},
        {T::Figs, 51, "Figs"},
        {T::Garlic, 52, "Garlic"},
        {T::Kiwano, 53, "Kiwano"},
        {T::Octopus, 54, "Octopus"},
        {T::Peach, 55, "Peach"},
        {T::Plum, 56, "Plum"},
        {T::Pumpkin, 57, "Pumpkin"},
        {T::Bone, 58, "Bone"},
        {T::Lizard, 59, "Lizard"},
        {T::SkeletonFish, 60, "SkeletonFish"},
        {T::Toadstool, 61, "Toadstool"},
        {T::WormPink, 62, "WormPink"},
        {T::ZombieHand, 63, "ZombieHand"},
        {T::Clam, 64, "Clam"},
        {T::Avocado, 65, "Avocado"},
        {T::Lobster, 66, "Lobster"},
        {T::Eel, 67, "Eel"},
        {T::Crab, 68, "Crab"},
        {T::WormBlue, 69, "WormBlue"},
        {T::WormYellow, 70, "WormYellow"},
        {T::Artichoke, 71, "Artichoke"},
        {T::Ketchup, 100, "Ketchup"},
        {T::Mayonnaise, 101, "Mayonnaise"},
        {T::Tabasco, 102, "Tabasco"},
        {T::Barbeque, 103, "Barbeque"},
        {T::ChocoSyrop, 104, "ChocoSyrop"},
        {T::Cream, 105, "Cream"},
        {T::MapleSyrop, 106, "MapleSyrop"},
        {T::Yogurt, 107, "Yogurt"},
        {T::ChocoChip, 200, "ChocoChip"},
        {T::Pepper, 201, "Pepper"},
        {T::Salt, 202, "Salt"},
        {T::Cherry, 203, "Cherry"},
        {T::DryChili, 204, "DryChili"},
        {T::Flowers, 205, "Flowers"},
        {T::Greens, 206, "Greens"},
        {T::MMS, 207, "MMS"},
        {T::Sesame, 208, "Sesame"},
        {T::Sprinkles, 209, "Sprinkles"},
        {T::Bacon, 210, "Bacon"},
        {T::CandyCorn, 211, "CandyCorn"},
        {T::Olives, 212, "Olives"},
        {T::Pretzels, 213, "Pretzels"},
        {T::Anchovies, 214, "Anchovies"},
        {T::Blueberry, 215, "Blueberry"},
        {T::Mints, 216, "Mints"},
        {T::PotatoChips, 217, "PotatoChips"},
        {T::Hearts, 218, "Hearts"},
        {T::JellyBean, 219, "JellyBean"},
        {T::Popcorn, 220, "Popcorn"},
        {T::Stick, 221, "Stick"},
        {T::Almond, 222, "Almond"},
        {T::Biscuit, 223, "Biscuit"},
        {T::Bow, 224, "Bow"},
        {T::Candy01, 225, "Candy01"},
        {T::Candy02, 226, "Candy02"},
        {T::Candy04, 227, "Candy04"},
        {T::Cashew, 228, "Cashew"},
        {T::BlueCheese, 229, "BlueCheese"},
        {T::Cinnamon, 230, "Cinnamon"},
        {T::Clove, 231, "Clove"},
        {T::Gooseberry, 232, "Gooseberry"},
        {T::Hazelnut, 233, "Hazelnut"},
        {T::Marshmellow, 234, "Marshmellow"},
        {T::Peanut, 235, "Peanut"},
        {T::Pistachios, 236, "Pistachios"},
        {T::Rosemary, 237, "Rosemary"},
        {T::Walnut, 238, "Walnut"},
        {T::DeathCap, 239, "DeathCap"},
        {T::Skull, 240, "Skull"},
        {T::Spider, 241, "Spider"},
        {T::Eye, 242, "Eye"},
        {T::PumpkinDecor, 243, "PumpkinDecor"},
        {T::Any, 2147483647, "Any"},
    });
}

// Stored numbers are read back as they are: a gap names no member and is
// written as its number.
TEST(RecipeKinds, IngredientGapsNameNothingAndAnyIsTheLargestValue) {
    // The values sit mostly at the edges of the gaps: 19 is the lone hole between Cucumber and
    // Pie, 72 and 99 bound the hole before Ketchup, 108 and 199 the one before ChocoChip, and 244
    // is the first number after PumpkinDecor.
    for (int gap : {19, 21, 25, 29, 72, 99, 108, 199, 244}) {
        SCOPED_TRACE(gap);
        for (const auto& member : EnumMembers<IngredientType>())
            EXPECT_NE(static_cast<int>(member.value), gap);
        // A number without a member turns into its own digits, so 19 gives "19" and the value is
        // not lost in text.
        EXPECT_EQ(EnumToString(static_cast<IngredientType>(gap)), std::to_string(gap));
    }
    // Any takes the largest 32-bit value, so every ordinary ingredient number stays below it.
    EXPECT_EQ(static_cast<int32_t>(IngredientType::Any), std::numeric_limits<int32_t>::max());
    // Starting from None makes a write by a failed parse visible at the end. The name must match
    // in case, so "tomato" is refused although Tomato exists, and "5" is refused although 5 is
    // Tomato's number.
    IngredientType parsed = IngredientType::None;
    EXPECT_FALSE(TryParseEnum("tomato", parsed));
    EXPECT_FALSE(TryParseEnum("5", parsed));
    EXPECT_EQ(parsed, IngredientType::None);
}

}  // namespace
}  // namespace kitchen
