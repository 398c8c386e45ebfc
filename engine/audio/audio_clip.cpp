/*
 * Registers clips in the asset store and finds them by name. Load asks the store first and reads
 * the authored table only on a miss; the table's entries are registered through Create, and the
 * store is asked once more. A file-wide flag keeps the table from being read again until the reset
 * hook clears it.
 */
#include "engine/audio/audio_clip.h"

#include <memory>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/internal/reset_hook.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace engine {
namespace {
constexpr const char* kTable = "audio/clips.json";
bool g_tableRead = false;
detail::ResetHook g_reset([] { g_tableRead = false; });

std::string PathOf(const std::string& name) { return "audio/" + name; }

// Registers every clip of the authored table once (again after a reset).
// Entries that are not a name with a length are skipped with a warning.
void ReadTable() {
    if (g_tableRead) return;
    // Set before the read, so a missing or malformed table is not tried again, nor its warning
    // repeated, on every later miss.
    g_tableRead = true;
    std::string text;
    // A table that can't be read is no error: it returns without a warning.
    if (!Assets::ReadText(kTable, text)) return;
    json::Value data;
    std::string error;
    if (!json::Parse(text, data, &error)) {
        Log::Warning(std::string("Audio clip table ") + kTable + " is malformed (" + error + "); no clip read from it");
        return;
    }
    if (!data.is_object() || !data.contains("clips") || !data["clips"].is_array()) {
        Log::Warning(std::string("Audio clip table ") + kTable + " is malformed; no clip read from it");
        return;
    }
    for (const auto& entry : data["clips"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("length") || !entry["length"].is_number()) {
            Log::Warning(std::string("Audio clip table ") + kTable + ": skipped an entry without name and length: " +
                         entry.dump());
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        // This also settles duplicates in the table: of two entries named "click", the first is
        // kept.
        if (dynamic_cast<AudioClip*>(Assets::Load(PathOf(name)))) continue;  // code-made clips win
        AudioClip::Create(name, entry["length"].get<float>());
    }
}
}  // namespace

AudioClip::AudioClip(std::string name, float length) : length_(length < 0.0f ? 0.0f : length) {
    SetName(std::move(name));
}

AudioClip* AudioClip::Create(std::string name, float length) {
    // Built before name is moved from in the next statement, where argument evaluation order is
    // not fixed.
    const std::string path = PathOf(name);
    return static_cast<AudioClip*>(Assets::RegisterAsset(path, std::make_unique<AudioClip>(std::move(name), length)));
}

AudioClip* AudioClip::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    // The cast makes an asset of another type at this path count as a miss.
    if (auto* clip = dynamic_cast<AudioClip*>(Assets::Load(PathOf(name)))) return clip;
    ReadTable();
    return dynamic_cast<AudioClip*>(Assets::Load(PathOf(name)));
}

}  // namespace engine
