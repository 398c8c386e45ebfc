#include "world/tournament/tournament_manager.h"

namespace kitchen {

// The tournament is built later; these are its entry points.
void TournamentManager::Initialize() {}
void TournamentManager::TryIncreasePlayerRating(float /*levelResult*/) {}
void TournamentManager::ShowScene(engine::Transform* /*parent*/) {}
void TournamentManager::HideScene() {}

}  // namespace kitchen
