#include "foundation/utilities/path_utils.h"

#include <vector>

#include "engine/core/assets.h"

namespace kitchen {
namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string BeforeLast(std::string_view text, char mark) {
    if (text.size() <= 1) return {};
    const size_t at = text.rfind(mark, text.size() - 2);
    if (at == std::string_view::npos || at == 0) return {};
    return std::string(text.substr(0, at));
}

std::string WithPrefix(std::string_view text, std::string_view prefix) {
    if (text.find(prefix) != std::string_view::npos) return std::string(text);
    return std::string(prefix) + std::string(text);
}

}  // namespace

std::string PathUtils::GetDataRoot() { return engine::Assets::Root(); }

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::string_view extension) {
    std::string path = AppendPathComponent(GetDataRoot(), fileName);
    if (!extension.empty()) path = AppendPathExtension(path, extension);
    return path;
}

std::string PathUtils::GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}
std::string PathUtils::GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}
std::string PathUtils::GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string PathUtils::AppendPathComponent(std::string_view text, std::string_view component) {
    return (std::filesystem::path(text) / std::filesystem::path(component)).string();
}

std::string PathUtils::AppendPathExtension(std::string_view text, std::string_view extension) {
    return std::string(text) + "." + std::string(extension);
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view text) { return WithPrefix(text, WWW_FILE_PREFIX); }
std::string PathUtils::AppendWwwJarPrefix(std::string_view text) { return WithPrefix(text, WWW_JAR_PREFIX); }

std::string PathUtils::RemoveLastPathComponent(std::string_view text) { return BeforeLast(text, kSeparator); }
std::string PathUtils::RemovePathExtension(std::string_view text) { return BeforeLast(text, '.'); }

std::string PathUtils::ShellString(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PathUtils::ValidatePathSeparators(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(PATH_SEPARATORS, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            if (!out.empty()) out.push_back(kSeparator);
            out.append(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

bool PathUtils::IsDirectoryInDirectoriesPattern(const std::filesystem::path& directory, std::string_view pattern) {
    if (pattern.empty()) return true;
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = pattern.find(kSeparator, start);
        parts.push_back(pattern.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The names from the root down: "/", "x", "a", "b" for /x/a/b.
    std::vector<std::string> names;
    for (const auto& element : std::filesystem::absolute(directory).lexically_normal())
        if (!element.empty()) names.push_back(element.string());
    size_t n = names.size();
    for (size_t i = parts.size(); i-- > 0;) {
        if (n == 0) return false;
        if (names[--n] != parts[i]) return false;
    }
    return true;
}

}  // namespace kitchen
