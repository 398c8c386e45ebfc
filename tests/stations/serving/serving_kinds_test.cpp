/*
 * Pins the number and the name of the members of the serving enumerations, so that inserting,
 * reordering or renaming one fails a test. Short enumerations are written out as tables of member,
 * number and name. The long decoration ones are given as runs of consecutive names with a starting
 * number, which KindsOf expands into the same kind of table for ExpectEnumKinds. Lists that occur
 * in several enumerations are shared, and only their starting numbers differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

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
    // The tray boards count down while their numbers go up: ContainersWithTray4 is 3 and
    // ContainersWithTray2 is 5.
    ExpectEnumKinds<T>({{T::Containers3, 0, "Containers3"},
                        {T::Containers4, 1, "Containers4"},
                        {T::Containers5, 2, "Containers5"},
                        {T::ContainersWithTray4, 3, "ContainersWithTray4"},
                        {T::ContainersWithTray3, 4, "ContainersWithTray3"},
                        {T::ContainersWithTray2, 5, "ContainersWithTray2"}});
}

// A run of decorations numbered one after another from first.
struct Run {
    // The number of names[0]; names[i] stands for first + i.
    int64_t first;
    std::vector<std::string_view> names;
};

// The table of an enumeration's members from its runs, each name read back
// to its member; a name that names none fails.
template <class E>
std::vector<testing::EnumKind<E>> KindsOf(const std::vector<Run>& runs) {
    std::vector<testing::EnumKind<E>> table;
    for (const Run& run : runs)
        for (size_t i = 0; i < run.names.size(); ++i) {
            E value{};
            // EXPECT is used because the ASSERT macros only work in functions that return void. A
            // name that does not parse is reported, and the loop goes on to the rest.
            EXPECT_TRUE(TryParseEnum(run.names[i], value)) << run.names[i];
            // The expected number comes from the position in the run and not from the parsed
            // member, so the two can disagree. In a run from 10, Flowers at index 2 must be 12.
            table.push_back({value, run.first + static_cast<int64_t>(i), run.names[i]});
        }
    return table;
}

// The runs several decoration stages share, at their own numbers.
const std::vector<std::string_view> kToppings = {
    "ChocoChip", "DryChili",  "Flowers",   "Greens", "MMS",        "Pepper",
    "Salt",      "Sesame",    "Sprinkles", "Bacon",  "CandyCorn",  "Olives",
    "Pretzels",  "Anchovies", "Blueberry", "Mints",  "PotatoChips"};
// 16 names, so a run from 27 ends at 42 and the next one starts at 43. Adding a name here shifts
// the later names of this run in each enumeration that uses it.
const std::vector<std::string_view> kNuts = {
    "Almond",   "Biscuit", "Bow",        "Candy01",  "Candy02",     "Candy04", "Cashew",     "Cheese",
    "Cinnamon", "Clove",   "Gooseberry", "Hazelnut", "Marshmellow", "Peanut",  "Pistachios", "Walnut"};
// Five names, used as the last run by the hot dish, salad and pie enumerations.
const std::vector<std::string_view> kHalloween = {"DeathCap", "Skull", "Spider", "Eye", "Pumpkin"};
// 13 names, numbered 0 to 12, which is why the toppings follow at 13 in the pie and waffle
// enumerations.
const std::vector<std::string_view> kSweetStart = {
    "None",    "Berry",      "Cream", "Star",    "Barbeque", "ChocoSyrup", "CreamSauce",
    "Ketchup", "MapleSyrup", "Mayo",  "Tabasco", "Yogurt",   "CherryPart"};

// The first ten names are listed here because their order differs from kSweetStart: Cream is 3
// here and 2 there. The 17 toppings then fill 10 to 26.
TEST(ServingKinds, HotDishDecorationsAreNumberedFromZero) {
    testing::ExpectEnumKinds(
        KindsOf<HotDishDecorationType>({{0,
                                         {"None", "Barbeque", "ChocoSyrup", "Cream", "Ketchup", "MapleSyrup",
                                          "Mayo", "Tabasco", "Yogurt", "Cherry"}},
                                        {10, kToppings},
                                        {27, kNuts},
                                        {43, kHalloween}}));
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

// Four names of its own at 27 push the shared lists back by four compared with the hot dishes:
// Almond is 31 instead of 27, and DeathCap 47 instead of 43. Names must match the enumeration's
// own spelling, such as ChocoSyrop here.
TEST(ServingKinds, SaladDecorationsAreNumberedFromZero) {
    testing::ExpectEnumKinds(
        KindsOf<SaladDecorationType>({{0,
                                       {"None", "Ketchup", "Oil", "Tabasco", "Barbeque", "ChocoSyrop",
                                        "Cream", "MapleSyrop", "Yogurt", "Cherry"}},
                                      {10, kToppings},
                                      {27, {"Hearts", "JellyBean", "Popcorn", "Stick"}},
                                      {31, kNuts},
                                      {47, kHalloween}}));
}

// The toppings end at 29 and are followed directly by the five names from 30 to 34.
TEST(ServingKinds, PieDecorationsAreNumberedFromZero) {
    testing::ExpectEnumKinds(
        KindsOf<PieDecorationType>({{0, kSweetStart}, {13, kToppings}, {30, kHalloween}}));
}

// Numbered like the pie decorations up to 29. From 30 on the two differ: 30 is Almond here and
// DeathCap there.
TEST(ServingKinds, WaffleDecorationsAreNumberedFromZero) {
    testing::ExpectEnumKinds(KindsOf<WaffleDecorationType>({{0, kSweetStart}, {13, kToppings}, {30, kNuts}}));
}

// Written out in full because the toppings stand in alphabetical order here, so kToppings does not
// fit: ChocoChip is 6 and comes after Anchovies, Bacon and others. Heart to Stick follow that
// order at 19 to 22.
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
