#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_storage.h"

namespace engine {

// The player's preference store: typed values by key, kept in memory and
// written to storage only by Save. Main thread only.
//
// A key holds one value of one type (int, float or string). Setting a value
// of another type replaces it; getting a key as another type than it holds
// returns the default given. DeleteKey and DeleteAll change memory only, like
// every setter: Save writes them.
//
// Unless UseStorage was called, the first access loads a FilePrefsStorage at
// DataDirectory() / "prefs.json".
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every entry to storage. False (logged by the storage) on failure;
    // the entries stay in memory either way.
    static bool Save();

    // Switches to storage and loads its entries; unsaved changes are dropped.
    // Null returns to the default file storage.
    static void UseStorage(std::unique_ptr<PrefsStorage> storage);

    // The player's data folder: the one set, else $XDG_DATA_HOME/kitchen/,
    // else ~/.local/share/kitchen/. Not created here.
    static std::filesystem::path DataDirectory();
    // Overrides the data folder (an empty path restores the default). When
    // the default storage is in use it is reopened there at the next access;
    // call this before first use.
    static void SetDataDirectory(const std::filesystem::path& path);
};

}  // namespace engine
