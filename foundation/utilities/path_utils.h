#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kitchen {

// Text operations on file paths.
struct PathUtils {
    static constexpr std::string_view CSV_EXTENSION = "csv";
    static constexpr std::string_view PNG_EXTENSION = "png";
    static constexpr std::string_view CAF_EXTENSION = "caf";
    static constexpr std::string_view WWW_FILE_PREFIX = "file://";
    static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
    static constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
    static constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
    static constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";

    PathUtils() = delete;

    // The folder of the game's read-only data files (the assets root).
    static std::string GetDataRoot();
    // The data folder joined with fileName, then "." + extension when one is given.
    static std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension);
    static std::string GetStreamingAssetsCsv(std::string_view fileName);
    static std::string GetStreamingAssetsPng(std::string_view fileName);
    static std::string GetStreamingAssetsCaf(std::string_view fileName);

    static std::string AppendPathComponent(std::string_view text, std::string_view component);
    static std::string AppendPathExtension(std::string_view text, std::string_view extension);
    // Unchanged when the prefix occurs anywhere in the text.
    static std::string AppendWwwFilePrefix(std::string_view text);
    static std::string AppendWwwJarPrefix(std::string_view text);

    // The text before the last separator (or "."), looked for up to the
    // second-to-last character; empty when there is none past index 0.
    static std::string RemoveLastPathComponent(std::string_view text);
    static std::string RemovePathExtension(std::string_view text);

    static std::string ShellString(std::string_view text);
    // The non-empty parts between slashes and backslashes, joined with the
    // platform's separator.
    static std::string ValidatePathSeparators(std::string_view text);
    // Whether the directory's own name and its parents' names end with the
    // parts of pattern (split at the platform's separator); an empty pattern
    // matches.
    static bool IsDirectoryInDirectoriesPattern(const std::filesystem::path& directory, std::string_view pattern);
};

}  // namespace kitchen
