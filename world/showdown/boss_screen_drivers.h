#pragma once

namespace kitchen {

// The autoplayer's drivers of the boss day: the showdown start (start once
// the boss stands at its place), the boss's order (one of its recipes, by
// the run's choice) and the showdown result (its votes go into the level's line; the
// restart after a loss, the way on after a win).
void RegisterBossScreenDrivers();

}  // namespace kitchen
