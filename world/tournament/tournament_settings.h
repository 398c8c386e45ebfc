#pragma once

#include "engine/util/json_fields.h"
#include "foundation/utilities/date_time.h"
#include "foundation/values/custom_date_time.h"
#include "foundation/values/time_span.h"

namespace kitchen {

// The tournament's calendar: windows of one duration repeating after a pause
// from an authored start, in the device's local time, and the field size.
class TournamentSettings {
public:
    DateTime TournamentStartDateTime() const { return tournamentStartDateTime.ToDateTime(); }
    TimeSpan TournamentDuration() const { return tournamentDuration.ToTimeSpan(); }
    TimeSpan IntervalBetweenTournaments() const { return intervalBetweenTournaments.ToTimeSpan(); }
    int EnemiesCount() const { return playersCount - 1; }

    // The first window of the series whose end is not before current. A
    // duration or interval of 0 or less makes a series of one window.
    void FindClosestTournament(DateTime current, DateTime& startDate, DateTime& finishDate) const;

    CustomDateTime tournamentStartDateTime;
    CustomTimeSpan tournamentDuration;
    CustomTimeSpan intervalBetweenTournaments;
    // Players in the ranking, the player included.
    int playersCount = 30;

    ENGINE_JSON_FIELDS(tournamentStartDateTime, tournamentDuration, intervalBetweenTournaments, playersCount)
};

}  // namespace kitchen
