/*
 * Holds the JSON warning outside the header's templates, which therefore need no logging include.
 */
#include "foundation/persistence/prefs_reactive_property.h"

#include "engine/util/log.h"

namespace kitchen::detail {

void WarnUnparsedPrefsJson(std::string_view key, std::string_view error) {
    engine::Log::Warning("Failed to parse JSON of key " + std::string(key) + ": " + std::string(error));
}

}  // namespace kitchen::detail
