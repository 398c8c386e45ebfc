#pragma once

#include <string>

#include "engine/util/math.h"

namespace kitchen::content {

// The three podiums of the tournament: a stage floor and backdrop in the
// league's colour, a spotlight disc at the player's place, the camera's
// anchor, and an overlay with the league, the player's line and a close
// button. The cooks stand in a row along x, offset per rank.
inline const std::string kTournamentBronzePath = "Tournament/Bronze";
inline const std::string kTournamentSilverPath = "Tournament/Silver";
inline const std::string kTournamentGoldPath = "Tournament/Gold";
// The rank and name over each cook.
inline const std::string kTournamentNameTagPath = "Tournament/NameTag";
// Distance between neighbouring ranks.
inline constexpr float kTournamentCookSpacing = 24.0f;
// Where the podiums stand in the main scene: far from the kitchen, so the
// camera sees nothing else there.
inline const engine::Vector3 kTournamentPosition{-4000.0f, 0.0f, 0.0f};
// The league colours of the backdrops.
namespace tournament_palette {
inline constexpr engine::Color kBronze{0.8f, 0.5f, 0.25f, 1.0f};
inline constexpr engine::Color kSilver{0.75f, 0.78f, 0.85f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
}  // namespace tournament_palette

void RegisterTournamentTemplates();

}  // namespace kitchen::content
