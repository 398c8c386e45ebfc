/*
 * Stores the whole set of preferences as one JSON document, with a type tag beside each value so
 * that it loads as the type it was saved as. LoadAll is strict: a single bad entry rejects the
 * document, which is then renamed aside, and the caller gets an empty set. WriteAll replaces the
 * file by way of a synced temporary and a rename. The two share writesBlocked_: when a damaged
 * file cannot be moved, WriteAll refuses to run until a later LoadAll resets the flag.
 */
#include "engine/prefs/file_prefs_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr int kVersion = 1;

std::string ErrnoText(int error) { return std::strerror(error); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped and retries
// when a signal interrupts. On false, errno still holds the cause for the caller.
bool WriteFully(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<PrefsValue> ReadEntry(const json::Value& entry) {
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("t") || !entry.contains("v")) return std::nullopt;
    const json::Value& type = entry["t"];
    const json::Value& v = entry["v"];
    if (!type.is_string()) return std::nullopt;
    const std::string& t = type.get_ref<const std::string&>();
    if (t == "int") {
        // The parser keeps non-negative integers as unsigned, so -5 is handled here and 5 in the
        // next branch. Both check the range before the cast, so 3000000000 is rejected instead of
        // wrapping.
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            auto i = v.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return PrefsValue(static_cast<int>(i));
        } else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
            return PrefsValue(static_cast<int>(v.get<std::uint64_t>()));
        }
        return std::nullopt;
    }
    if (t == "float") {
        // Whole numbers are accepted too, so a hand-written 1 loads as 1.0.
        if (v.is_number()) return PrefsValue(static_cast<float>(v.get<double>()));
        if (v == "NaN") return PrefsValue(std::numeric_limits<float>::quiet_NaN());
        if (v == "Infinity") return PrefsValue(std::numeric_limits<float>::infinity());
        if (v == "-Infinity") return PrefsValue(-std::numeric_limits<float>::infinity());
        return std::nullopt;
    }
    if (t == "string" && v.is_string()) return PrefsValue(v.get<std::string>());
    return std::nullopt;
}

// Entries of a well-formed document, or nullopt with the reason.
std::optional<PrefsEntries> ReadDocument(const std::string& text, std::string& reason) {
    json::Value doc;
    if (!json::Parse(text, doc, &reason)) return std::nullopt;
    if (!doc.is_object() || !doc.contains("version") || !doc.contains("entries")) {
        reason = "not a preferences document";
        return std::nullopt;
    }
    // A version of another JSON type also compares unequal and is rejected.
    if (doc["version"] != kVersion) {
        reason = "unknown version " + doc["version"].dump();
        return std::nullopt;
    }
    const json::Value& entries = doc["entries"];
    if (!entries.is_object()) {
        reason = "entries is not an object";
        return std::nullopt;
    }
    PrefsEntries result;
    for (const auto& [key, entry] : entries.items()) {
        std::optional<PrefsValue> value = ReadEntry(entry);
        if (!value) {
            reason = "bad entry \"" + key + "\"";
            return std::nullopt;
        }
        result.emplace(key, std::move(*value));
    }
    return result;
}

// JSON has no NaN or infinity and the library would write null, which ReadEntry rejects, losing
// the whole document at the next load. Hence the texts, which must match those in ReadEntry.
json::Value FloatJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // float -> double is exact, and the writer prints doubles so that they
    // read back bit for bit.
    return static_cast<double>(f);
}

std::string WriteDocument(const PrefsEntries& entries) {
    json::Value items = json::Value::object();
    for (const auto& [key, value] : entries) {
        json::Value entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"t", "int"}, {"v", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"t", "float"}, {"v", FloatJson(*f)}};
        } else {
            // Relies on string being the only type left; a type added to PrefsValue needs its own
            // branch here and in ReadEntry, or std::get throws.
            entry = {{"t", "string"}, {"v", std::get<std::string>(value)}};
        }
        items[key] = std::move(entry);
    }
    json::Value doc = {{"version", kVersion}, {"entries", std::move(items)}};
    // Invalid UTF-8 in a key or string is replaced by U+FFFD instead of making dump throw, so such
    // text reads back changed.
    return doc.dump(-1, ' ', false, json::Value::error_handler_t::replace);
}

// The rename is an entry in the folder, so until the folder is synced a power loss may bring the
// previous file back.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path path) : path_(std::move(path)) {}

PrefsEntries FilePrefsStorage::LoadAll() {
    // Reset on each load, so that a file repaired or removed in the meantime makes writing
    // possible again.
    writesBlocked_ = false;
    std::error_code ec;
    // Links are not followed, so a dangling link counts as a file that is present, not as a first
    // launch.
    fs::file_status status = fs::symlink_status(path_, ec);
    if (status.type() == fs::file_type::not_found) return {};  // first launch

    std::string reason;
    std::string text;
    if (ReadFile(path_, text, &reason) != FileRead::Read) {
        MoveAside("unreadable: " + reason);
        return {};
    }
    std::optional<PrefsEntries> entries = ReadDocument(text, reason);
    if (!entries) {
        MoveAside(reason);
        return {};
    }
    return std::move(*entries);
}

void FilePrefsStorage::MoveAside(const std::string& reason) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path_;
        aside += ".damaged-" + std::to_string(n);
        // rename silently replaces its target, so a free name is looked for first: with .damaged-1
        // taken, the file goes to .damaged-2. A name whose status cannot be read is skipped as
        // well.
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
        if (::rename(path_.c_str(), aside.c_str()) != 0) {
            writesBlocked_ = true;
            Log::Error("Preferences file " + path_.string() + " is damaged (" + reason + ") and could not be moved to " +
                       aside.string() + ": " + ErrnoText(errno) + "; it will not be written over");
            return;
        }
        Log::Warning("Preferences file " + path_.string() + " is damaged (" + reason + "); moved it to " +
                     aside.string() + " and starting empty");
        return;
    }
    writesBlocked_ = true;
    Log::Error("Preferences file " + path_.string() + " is damaged (" + reason +
               ") and there is no free name to move it to; it will not be written over");
}

bool FilePrefsStorage::WriteAll(const PrefsEntries& entries) {
    const std::string prefix = "Failed to write preferences to " + path_.string() + ": ";
    if (writesBlocked_) {
        Log::Error(prefix + "the damaged file there could not be moved aside");
        return false;
    }
    std::string text;
    try {
        text = WriteDocument(entries);
    } catch (const std::exception& e) {
        Log::Error(prefix + e.what());
        return false;
    }
    // Checked before anything on disk is touched: a larger file would save well, then be refused
    // and moved aside at the next load.
    if (text.size() > kMaxReadFileBytes) {
        Log::Error(prefix + "the preferences are larger than the limit of " + std::to_string(kMaxReadFileBytes) +
                   " bytes a file is read back with");
        return false;
    }

    fs::path folder = path_.parent_path();
    // A bare file name has an empty parent, which can be neither created nor opened; it means the
    // current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error(prefix + "cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }

    // Kept beside the target because rename cannot cross file systems.
    fs::path temp = path_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(prefix + ErrnoText(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    // Saved now because close and unlink may change errno; it is only used when a step has failed.
    int error = errno;
    // close can report a late write error. It counts only if nothing failed earlier, so the first
    // cause is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error(prefix + ErrnoText(error));
        return false;
    }
    // The new file is already in place, so a failure here only warns and the write still counts as
    // done.
    if (!SyncFolder(folder)) Log::Warning("Could not sync folder " + folder.string() + ": " + ErrnoText(errno));
    return true;
}

}  // namespace engine
