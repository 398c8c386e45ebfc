#pragma once

#include <filesystem>

#include "engine/prefs/prefs_storage.h"

namespace engine {

// Keeps the entries in one JSON file:
//   {"version":1,"entries":{"coins":{"t":"int","v":5},"name":{"t":"string","v":"Ann"},
//                           "fill":{"t":"float","v":0.25}}}
// Floats are JSON numbers that read back bit for bit; a non-finite float is
// the text "NaN", "Infinity" or "-Infinity".
//
// A missing file is a first launch: no entries. A file that cannot be read
// (also anything but a regular file, or one larger than kMaxReadFileBytes),
// is not JSON (or nests deeper than json::kMaxDepth) or is not of the shape
// above is moved aside to
// "<name>.damaged-<n>" (an unused n; never deleted or overwritten), a warning
// names both paths, and there are no entries. Should moving it aside fail,
// writes are refused so that the file survives.
//
// Writes are atomic: a temporary file in the same folder is written and
// synced, renamed over the file, and the folder is synced. The folder is
// created on the first write. A failed write, also of a document larger than
// could be read back, logs an error and leaves the previous file as it was.
class FilePrefsStorage : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::filesystem::path path);

    PrefsEntries LoadAll() override;
    bool WriteAll(const PrefsEntries& entries) override;

    const std::filesystem::path& Path() const { return path_; }

private:
    void MoveAside(const std::string& reason);

    std::filesystem::path path_;
    bool writesBlocked_ = false;
};

}  // namespace engine
