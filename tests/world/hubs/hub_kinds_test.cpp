/*
 * Pins the number and name of each listed hub type and hub look. The tables are written out by
 * hand, so a value inserted or moved in the middle of an enum shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "tests/support/enum_kinds.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/hubs/hub_scene.h"
#include "world/hubs/i_hub_screen.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

// Numbers run on from None at 0, so a new type keeps the others' numbers only when added after
// TournamentGold.
TEST(HubKinds, HubTypesHaveTheirNumbers) {
    using T = HubType;
    ExpectEnumKinds<T>({{T::None, 0, "None"},
                        {T::Default, 1, "Default"},
                        {T::Beach, 2, "Beach"},
                        {T::Boss, 3, "Boss"},
                        {T::North, 4, "North"},
                        {T::WildWest, 5, "WildWest"},
                        {T::Asia, 6, "Asia"},
                        {T::TournamentBronze, 7, "TournamentBronze"},
                        {T::TournamentSilver, 8, "TournamentSilver"},
                        {T::TournamentGold, 9, "TournamentGold"}});
}

TEST(HubKinds, VisualTypesHaveTheirNumbers) {
    using T = HubScene::VisualType;
    ExpectEnumKinds<T>({{T::Default, 0, "Default"}, {T::Halloween, 1, "Halloween"}});
}

}  // namespace
}  // namespace kitchen
