/*
 * Turns authored calendar fields into a DateTime. The logging conversion is built on the silent
 * one, so both accept exactly the same fields.
 */
#include "foundation/values/custom_date_time.h"

#include <cstdio>
#include <string>

#include "engine/util/log.h"

namespace kitchen {
namespace {

std::string Describe(const CustomDateTime& d) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    return buffer;
}

}  // namespace

bool CustomDateTime::TryToDateTime(DateTime& out) const {
    return DateTime::TryCreate(year, month, day, hour, minute, second, DateTimeKind::Unspecified, out);
}

DateTime CustomDateTime::ToDateTime() const {
    // This start value is what the caller receives on failure, since a failed TryToDateTime leaves
    // its out argument untouched.
    DateTime result = DateTime::MinValue();
    if (!TryToDateTime(result))
        engine::Log::Error("CustomDateTime " + Describe(*this) + " is not a valid date and time");
    return result;
}

}  // namespace kitchen
