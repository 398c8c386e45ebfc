/*
 * Pins the number and name of enumerators in three enums by passing value, number and name triples
 * to ExpectEnumKinds. The numbers matter outside the code: customer settings records store a
 * customer type as a plain number, so 4 has to go on meaning Pirate.
 */
#include <gtest/gtest.h>

#include "tests/support/enum_kinds.h"
#include "world/customers/fog_controller.h"
#include "world/customers/kinds/customer_reaction_type.h"
#include "world/customers/kinds/customer_type.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(CustomerKinds, ReactionsHaveTheirNumbers) {
    using T = CustomerReactionType;
    ExpectEnumKinds<T>({{T::None, 0, "None"},
                        {T::VeryHappy, 1, "VeryHappy"},
                        {T::Happy, 2, "Happy"},
                        {T::Sad, 3, "Sad"},
                        {T::VerySad, 4, "VerySad"}});
}

TEST(CustomerKinds, CustomerTypesHaveTheirNumbers) {
    using T = CustomerType;
    // The numbers are not positions in the list: they jump from 6 to 100 and from 103 to 200. An
    // enumerator added in the middle needs a number of its own, or those after it that rely on
    // counting would shift.
    ExpectEnumKinds<T>({{T::Default, 0, "Default"},
                        {T::Reward, 1, "Reward"},
                        {T::Sweet, 2, "Sweet"},
                        {T::Tropical, 3, "Tropical"},
                        {T::Pirate, 4, "Pirate"},
                        {T::Boss1, 5, "Boss1"},
                        {T::Boss2, 6, "Boss2"},
                        {T::North, 100, "North"},
                        {T::WildWest, 101, "WildWest"},
                        {T::Asia, 102, "Asia"},
                        {T::Halloween, 103, "Halloween"},
                        {T::Boss3, 200, "Boss3"},
                        {T::Boss4, 201, "Boss4"},
                        {T::Boss5, 202, "Boss5"}});
}

TEST(CustomerKinds, FogStatesHaveTheirNumbers) {
    using T = FogController::State;
    ExpectEnumKinds<T>({{T::None, 0, "None"},
                        {T::Default, 1, "Default"},
                        {T::Hub, 2, "Hub"},
                        {T::DefaultHalloween, 3, "DefaultHalloween"},
                        {T::HubHalloween, 4, "HubHalloween"}});
}

}  // namespace
}  // namespace kitchen
