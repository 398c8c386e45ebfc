/*
 * Sends each log line to one place: the current LogCapture when there is one, else stderr unless
 * echo is off. g_capture points at the innermost capture, and each capture remembers the one
 * before it, so they form a stack. Info, Warning and Error all pass through Write, which makes
 * that choice.
 */
#include "engine/util/log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
bool g_echo = true;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        return;
    }
    // The view need not end in a zero byte, so its length is passed as the precision.
    if (g_echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetEcho(bool echo) { g_echo = echo; }
}  // namespace Log

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
// Puts back the capture that was current at construction, so captures must end in the reverse
// order of their start.
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Has(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}
bool LogCapture::Has(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}
bool LogCapture::HasSubstring(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
