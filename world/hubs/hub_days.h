#pragma once

namespace kitchen {

// The day index (from 0) of the player's current level, as the hubs and
// their popups compare it with their days. With generate, working it out
// generates that level's recipe, which re-seeds the global random generator
// (as the popups' draws expect).
int CurrentHubDayIndex(bool generate = true);

}  // namespace kitchen
