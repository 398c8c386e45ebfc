#pragma once

#include <string>
#include <string_view>

#include "core/config/plovix_game_config.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace kitchen {

// Applies the remote configuration once per launch: scalars into the game
// settings unconditionally, enum names that match a member exactly, the
// starting coins on a first launch, and each JSON text into its settings
// singleton. Each text is parsed on its own: one that does not parse is
// logged and its target keeps its authored data; the others still apply.
void ApplyRemoteConfig(const PlovixGameConfig& config);

// Parses text into a Record and hands it to apply; nothing for an empty
// text, a warning naming the field for one that does not parse.
template <class Record, class Apply>
void ParseAndApply(std::string_view field, const std::string& text, Apply&& apply) {
    if (text.empty()) return;
    Record record;
    if constexpr (requires { Record::TryParse(std::string_view(text), record); }) {
        // These readers log their own failures.
        if (!Record::TryParse(text, record)) {
            engine::Log::Warning("Remote configuration: " + std::string(field) + " is kept as authored");
            return;
        }
    } else {
        std::string error;
        if (!engine::json::FromJson(text, record, &error)) {
            engine::Log::Warning("Remote configuration: " + std::string(field) + " does not parse (" + error +
                                 "); it is kept as authored");
            return;
        }
    }
    apply(&record);
}

}  // namespace kitchen
