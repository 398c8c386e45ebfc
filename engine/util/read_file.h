#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Largest file read whole from outside the program (preferences, remote
// configuration, assets). Authored files are a few tens of kilobytes.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{16} << 20;

enum class FileRead {
    Read,     // out holds the whole file
    Missing,  // nothing at the path
    Refused,  // there, but not a regular file, larger than the bound or unreadable
};

// Reads a whole regular file of at most maxBytes into out. Anything else (a
// folder, a device, a pipe, a file that grows past the bound while read) is
// refused without blocking and without reading more than maxBytes + 1 bytes.
// On anything but Read, out is left as it was and *reason, when given, says
// why in words that name the bound. Never throws, never logs.
FileRead ReadFile(const std::filesystem::path& path, std::string& out, std::string* reason = nullptr,
                  std::size_t maxBytes = kMaxReadFileBytes) noexcept;

}  // namespace engine
