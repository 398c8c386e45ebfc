#include "world/tournament/tournament_settings.h"

namespace kitchen {

void TournamentSettings::FindClosestTournament(DateTime current, DateTime& startDate, DateTime& finishDate) const {
    const DateTime start = TournamentStartDateTime();
    const TimeSpan duration = TournamentDuration();
    const TimeSpan interval = IntervalBetweenTournaments();
    startDate = start;
    finishDate = start + duration;
    if (current <= finishDate || duration.Ticks() <= 0 || interval.Ticks() <= 0) return;
    // The windows that ended before now are skipped in one step; in 128 bits,
    // since far dates and long spans overflow 64.
    const __int128 period = static_cast<__int128>(duration.Ticks()) + interval.Ticks();
    const __int128 late = static_cast<__int128>(current.Ticks()) - finishDate.Ticks();
    const __int128 skipped = (late + period - 1) / period;
    const __int128 startTicks = static_cast<__int128>(start.Ticks()) + skipped * period;
    const __int128 max = DateTime::MaxTicks;
    startDate = DateTime(static_cast<int64_t>(startTicks > max ? max : startTicks), start.Kind());
    finishDate = startDate + duration;
}

}  // namespace kitchen
