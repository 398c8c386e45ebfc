/*
 * Serves typed preferences from one process-wide map, filled from storage at the first access.
 * Getters, setters and Save go through Loaded, which opens the default file storage when none is
 * set; only Save hands the map back to storage. UseStorage replaces storage and map together, and
 * SetDataDirectory drops both if the default storage is open, so unsaved values are lost with
 * them.
 */
#include "engine/prefs/player_prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/file_prefs_storage.h"

namespace engine {
namespace {

struct Store {
    std::unique_ptr<PrefsStorage> storage;
    // True only while storage is the one Loaded opened, so that SetDataDirectory leaves a storage
    // given to UseStorage alone.
    bool usingDefault = false;
    PrefsEntries entries;
    std::filesystem::path dataDirectory;  // empty: the default one
};

Store& TheStore() {
    static Store store;
    return store;
}

// The store with its storage opened and loaded.
Store& Loaded() {
    Store& s = TheStore();
    // A null storage means nothing is loaded yet.
    if (!s.storage) {
        s.storage = std::make_unique<FilePrefsStorage>(PlayerPrefs::DataDirectory() / "prefs.json");
        s.usingDefault = true;
        s.entries = s.storage->LoadAll();
    }
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    PrefsEntries& entries = Loaded().entries;
    auto it = entries.find(key);
    // get_if gives null for another type, so a mismatch looks like a missing key and the getters
    // fall back to their default.
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, PrefsValue value) {
    PrefsEntries& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end())
        entries.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

std::filesystem::path HomeDirectory() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the password database is asked next, and the current folder
    // is the last resort.
    if (home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
// Copied into a string because PrefsValue cannot hold a view.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().entries.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsEntries& entries = Loaded().entries;
    if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
}

void PlayerPrefs::DeleteAll() { Loaded().entries.clear(); }

bool PlayerPrefs::Save() {
    // Goes through Loaded so that a Save before any other access reads the stored entries first,
    // instead of replacing them with an empty map.
    Store& s = Loaded();
    return s.storage->WriteAll(s.entries);
}

void PlayerPrefs::UseStorage(std::unique_ptr<PrefsStorage> storage) {
    Store& s = TheStore();
    s.storage = std::move(storage);
    s.usingDefault = false;
    s.entries.clear();
    // With null, storage stays unset and the next access opens the default one.
    if (s.storage) s.entries = s.storage->LoadAll();
}

std::filesystem::path PlayerPrefs::DataDirectory() {
    const Store& s = TheStore();
    if (!s.dataDirectory.empty()) return s.dataDirectory;
    // Relative values are to be ignored, as for every XDG variable.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "kitchen";
    return HomeDirectory() / ".local" / "share" / "kitchen";
}

void PlayerPrefs::SetDataDirectory(const std::filesystem::path& path) {
    Store& s = TheStore();
    s.dataDirectory = path;
    if (s.usingDefault) {
        s.storage.reset();
        s.usingDefault = false;
        // Cleared along with the storage, so the next access loads afresh from the new folder.
        s.entries.clear();
    }
}

}  // namespace engine
