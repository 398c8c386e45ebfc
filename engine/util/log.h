#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Engine and game log. Lines go to stderr unless a LogCapture is alive,
// in which case the innermost capture records them instead.
namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Silences stderr output (captures still record).
void SetEcho(bool echo);
}  // namespace Log

// Records every log line while it is alive; tests assert on exact texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line of the level (any level when omitted) equals the text.
    bool Has(std::string_view text) const;
    bool Has(LogLevel level, std::string_view text) const;
    // True when some line contains the text.
    bool HasSubstring(std::string_view text) const;
    int Count(LogLevel level) const;
    int Count() const { return static_cast<int>(lines_.size()); }
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

}  // namespace engine
