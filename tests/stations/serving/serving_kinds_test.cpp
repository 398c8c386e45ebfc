#include <gtest/gtest.h>

#include "stations/serving/decorations/kinds/drink_decoration_type.h"
#include "stations/serving/decorations/kinds/hot_dish_decoration_type.h"
#include "stations/serving/decorations/kinds/pie_decoration_type.h"
#include "stations/serving/decorations/kinds/rotating_ball_decoration_type.h"
#include "stations/serving/decorations/kinds/salad_decoration_type.h"
#include "stations/serving/decorations/kinds/waffle_decoration_type.h"
#include "stations/serving/kinds/bead_sort_containers_set_type.h"
#include "stations/serving/skewer.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(ServingKinds, BeadSortBoardKindsHaveTheirNumbers) {
    using T = BeadSortContainersSetType;
    ExpectEnumKinds<T>({{T::Containers3, 0, "Containers3"},
                        {T::Containers4, 1, "Containers4"},
                        {T::Containers5, 2, "Containers5"},
                        {T::ContainersWithTray4, 3, "ContainersWithTray4"},
                        {T::ContainersWithTray3, 4, "ContainersWithTray3"},
                        {T::ContainersWithTray2, 5, "ContainersWithTray2"}});
}

TEST(ServingKinds, HotDishDecorationsAreNumberedFromZero) {
    using T = HotDishDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Barbeque, 1, "Barbeque"},
        {T::ChocoSyrup, 2, "ChocoSyrup"},
        {T::Cream, 3, "Cream"},
        {T::Ketchup, 4, "Ketchup"},
        {T::MapleSyrup, 5, "MapleSyrup"},
        {T::Mayo, 6, "Mayo"},
        {T::Tabasco, 7, "Tabasco"},
        {T::Yogurt, 8, "Yogurt"},
        {T::Cherry, 9, "Cherry"},
        {T::ChocoChip, 10, "ChocoChip"},
        {T::DryChili, 11, "DryChili"},
        {T::Flowers, 12, "Flowers"},
        {T::Greens, 13, "Greens"},
        {T::MMS, 14, "MMS"},
        {T::Pepper, 15, "Pepper"},
        {T::Salt, 16, "Salt"},
        {T::Sesame, 17, "Sesame"},
        {T::Sprinkles, 18, "Sprinkles"},
        {T::Bacon, 19, "Bacon"},
        {T::CandyCorn, 20, "CandyCorn"},
        {T::Olives, 21, "Olives"},
        {T::Pretzels, 22, "Pretzels"},
        {T::Anchovies, 23, "Anchovies"},
        {T::Blueberry, 24, "Blueberry"},
        {T::Mints, 25, "Mints"},
        {T::PotatoChips, 26, "PotatoChips"},
        {T::Almond, 27, "Almond"},
        {T::Biscuit, 28, "Biscuit"},
        {T::Bow, 29, "Bow"},
        {T::Candy01, 30, "Candy01"},
        {T::Candy02, 31, "Candy02"},
        {T::Candy04, 32, "Candy04"},
        {T::Cashew, 33, "Cashew"},
        {T::Cheese, 34, "Cheese"},
        {T::Cinnamon, 35, "Cinnamon"},
        {T::Clove, 36, "Clove"},
        {T::Gooseberry, 37, "Gooseberry"},
        {T::Hazelnut, 38, "Hazelnut"},
        {T::Marshmellow, 39, "Marshmellow"},
        {T::Peanut, 40, "Peanut"},
        {T::Pistachios, 41, "Pistachios"},
        {T::Walnut, 42, "Walnut"},
        {T::DeathCap, 43, "DeathCap"},
        {T::Skull, 44, "Skull"},
        {T::Spider, 45, "Spider"},
        {T::Eye, 46, "Eye"},
        {T::Pumpkin, 47, "Pumpkin"},
    });
}

TEST(ServingKinds, DrinkDecorationsAreNumberedFromZero) {
    using T = DrinkDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Umbrella1, 1, "Umbrella1"},
        {T::Umbrella2, 2, "Umbrella2"},
        {T::Umbrella3, 3, "Umbrella3"},
    });
}

TEST(ServingKinds, SaladDecorationsAreNumberedFromZero) {
    using T = SaladDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Ketchup, 1, "Ketchup"},
        {T::Oil, 2, "Oil"},
        {T::Tabasco, 3, "Tabasco"},
        {T::Barbeque, 4, "Barbeque"},
        {T::ChocoSyrop, 5, "ChocoSyrop"},
        {T::Cream, 6, "Cream"},
        {T::MapleSyrop, 7, "MapleSyrop"},
        {T::Yogurt, 8, "Yogurt"},
        {T::Cherry, 9, "Cherry"},
        {T::ChocoChip, 10, "ChocoChip"},
        {T::DryChili, 11, "DryChili"},
        {T::Flowers, 12, "Flowers"},
        {T::Greens, 13, "Greens"},
        {T::MMS, 14, "MMS"},
        {T::Pepper, 15, "Pepper"},
        {T::Salt, 16, "Salt"},
        {T::Sesame, 17, "Sesame"},
        {T::Sprinkles, 18, "Sprinkles"},
        {T::Bacon, 19, "Bacon"},
        {T::CandyCorn, 20, "CandyCorn"},
        {T::Olives, 21, "Olives"},
        {T::Pretzels, 22, "Pretzels"},
        {T::Anchovies, 23, "Anchovies"},
        {T::Blueberry, 24, "Blueberry"},
        {T::Mints, 25, "Mints"},
        {T::PotatoChips, 26, "PotatoChips"},
        {T::Hearts, 27, "Hearts"},
        {T::JellyBean, 28, "JellyBean"},
        {T::Popcorn, 29, "Popcorn"},
        {T::Stick, 30, "Stick"},
        {T::Almond, 31, "Almond"},
        {T::Biscuit, 32, "Biscuit"},
        {T::Bow, 33, "Bow"},
        {T::Candy01, 34, "Candy01"},
        {T::Candy02, 35, "Candy02"},
        {T::Candy04, 36, "Candy04"},
        {T::Cashew, 37, "Cashew"},
        {T::Cheese, 38, "Cheese"},
        {T::Cinnamon, 39, "Cinnamon"},
        {T::Clove, 40, "Clove"},
        {T::Gooseberry, 41, "Gooseberry"},
        {T::Hazelnut, 42, "Hazelnut"},
        {T::Marshmellow, 43, "Marshmellow"},
        {T::Peanut, 44, "Peanut"},
        {T::Pistachios, 45, "Pistachios"},
        {T::Walnut, 46, "Walnut"},
        {T::DeathCap, 47, "DeathCap"},
        {T::Skull, 48, "Skull"},
        {T::Spider, 49, "Spider"},
        {T::Eye, 50, "Eye"},
        {T::Pumpkin, 51, "Pumpkin"},
    });
}

TEST(ServingKinds, PieDecorationsAreNumberedFromZero) {
    using T = PieDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Berry, 1, "Berry"},
        {T::Cream, 2, "Cream"},
        {T::Star, 3, "Star"},
        {T::Barbeque, 4, "Barbeque"},
        {T::ChocoSyrup, 5, "ChocoSyrup"},
        {T::CreamSauce, 6, "CreamSauce"},
        {T::Ketchup, 7, "Ketchup"},
        {T::MapleSyrup, 8, "MapleSyrup"},
        {T::Mayo, 9, "Mayo"},
        {T::Tabasco, 10, "Tabasco"},
        {T::Yogurt, 11, "Yogurt"},
        {T::CherryPart, 12, "CherryPart"},
        {T::ChocoChip, 13, "ChocoChip"},
        {T::DryChili, 14, "DryChili"},
        {T::Flowers, 15, "Flowers"},
        {T::Greens, 16, "Greens"},
        {T::MMS, 17, "MMS"},
        {T::Pepper, 18, "Pepper"},
        {T::Salt, 19, "Salt"},
        {T::Sesame, 20, "Sesame"},
        {T::Sprinkles, 21, "Sprinkles"},
        {T::Bacon, 22, "Bacon"},
        {T::CandyCorn, 23, "CandyCorn"},
        {T::Olives, 24, "Olives"},
        {T::Pretzels, 25, "Pretzels"},
        {T::Anchovies, 26, "Anchovies"},
        {T::Blueberry, 27, "Blueberry"},
        {T::Mints, 28, "Mints"},
        {T::PotatoChips, 29, "PotatoChips"},
        {T::DeathCap, 30, "DeathCap"},
        {T::Skull, 31, "Skull"},
        {T::Spider, 32, "Spider"},
        {T::Eye, 33, "Eye"},
        {T::Pumpkin, 34, "Pumpkin"},
    });
}

TEST(ServingKinds, WaffleDecorationsAreNumberedFromZero) {
    using T = WaffleDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Berry, 1, "Berry"},
        {T::Cream, 2, "Cream"},
        {T::Star, 3, "Star"},
        {T::Barbeque, 4, "Barbeque"},
        {T::ChocoSyrup, 5, "ChocoSyrup"},
        {T::CreamSauce, 6, "CreamSauce"},
        {T::Ketchup, 7, "Ketchup"},
        {T::MapleSyrup, 8, "MapleSyrup"},
        {T::Mayo, 9, "Mayo"},
        {T::Tabasco, 10, "Tabasco"},
        {T::Yogurt, 11, "Yogurt"},
        {T::CherryPart, 12, "CherryPart"},
        {T::ChocoChip, 13, "ChocoChip"},
        {T::DryChili, 14, "DryChili"},
        {T::Flowers, 15, "Flowers"},
        {T::Greens, 16, "Greens"},
        {T::MMS, 17, "MMS"},
        {T::Pepper, 18, "Pepper"},
        {T::Salt, 19, "Salt"},
        {T::Sesame, 20, "Sesame"},
        {T::Sprinkles, 21, "Sprinkles"},
        {T::Bacon, 22, "Bacon"},
        {T::CandyCorn, 23, "CandyCorn"},
        {T::Olives, 24, "Olives"},
        {T::Pretzels, 25, "Pretzels"},
        {T::Anchovies, 26, "Anchovies"},
        {T::Blueberry, 27, "Blueberry"},
        {T::Mints, 28, "Mints"},
        {T::PotatoChips, 29, "PotatoChips"},
        {T::Almond, 30, "Almond"},
        {T::Biscuit, 31, "Biscuit"},
        {T::Bow, 32, "Bow"},
        {T::Candy01, 33, "Candy01"},
        {T::Candy02, 34, "Candy02"},
        {T::Candy04, 35, "Candy04"},
        {T::Cashew, 36, "Cashew"},
        {T::Cheese, 37, "Cheese"},
        {T::Cinnamon, 38, "Cinnamon"},
        {T::Clove, 39, "Clove"},
        {T::Gooseberry, 40, "Gooseberry"},
        {T::Hazelnut, 41, "Hazelnut"},
        {T::Marshmellow, 42, "Marshmellow"},
        {T::Peanut, 43, "Peanut"},
        {T::Pistachios, 44, "Pistachios"},
        {T::Walnut, 45, "Walnut"},
    });
}

TEST(ServingKinds, RotatingBallDecorationsAreNumberedFromZero) {
    using T = RotatingBallDecorationType;
    ExpectEnumKinds<T>({
        {T::None, 0, "None"},
        {T::Anchovies, 1, "Anchovies"},
        {T::Bacon, 2, "Bacon"},
        {T::Blueberry, 3, "Blueberry"},
        {T::CandyCorn, 4, "CandyCorn"},
        {T::Cherry, 5, "Cherry"},
        {T::ChocoChip, 6, "ChocoChip"},
        {T::DryChili, 7, "DryChili"},
        {T::Flowers, 8, "Flowers"},
        {T::Greens, 9, "Greens"},
        {T::Mints, 10, "Mints"},
        {T::MMS, 11, "MMS"},
        {T::Olives, 12, "Olives"},
        {T::Pepper, 13, "Pepper"},
        {T::PotatoChips, 14, "PotatoChips"},
        {T::Pretzels, 15, "Pretzels"},
        {T::Salt, 16, "Salt"},
        {T::Sesame, 17, "Sesame"},
        {T::Sprinkles, 18, "Sprinkles"},
        {T::Heart, 19, "Heart"},
        {T::JellyBean, 20, "JellyBean"},
        {T::Popcorn, 21, "Popcorn"},
        {T::Stick, 22, "Stick"},
    });
}

}  // namespace
}  // namespace kitchen
