#pragma once

#include "engine/util/json.h"
#include "foundation/utilities/date_time.h"
#include "foundation/values/time_span.h"

namespace kitchen {

// An authored calendar date and time (no time zone).
struct CustomDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    CustomDateTime() = default;
    CustomDateTime(int y, int mo, int d, int h, int mi, int s)
        : year(y), month(mo), day(d), hour(h), minute(mi), second(s) {}

    // False (out untouched) when the fields form no valid date and time.
    bool TryToDateTime(DateTime& out) const;
    // An invalid date is logged as an error and gives DateTime::MinValue().
    DateTime ToDateTime() const;

    friend bool operator==(const CustomDateTime&, const CustomDateTime&) = default;
    ENGINE_JSON_RECORD(CustomDateTime, year, month, day, hour, minute, second)
};

// An authored duration.
struct CustomTimeSpan {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    CustomTimeSpan() = default;
    CustomTimeSpan(int d, int h, int m, int s) : days(d), hours(h), minutes(m), seconds(s) {}

    TimeSpan ToTimeSpan() const { return TimeSpan::FromParts(days, hours, minutes, seconds); }

    friend bool operator==(const CustomTimeSpan&, const CustomTimeSpan&) = default;
    ENGINE_JSON_RECORD(CustomTimeSpan, days, hours, minutes, seconds)
};

}  // namespace kitchen
