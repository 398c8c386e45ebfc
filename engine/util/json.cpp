#include "engine/util/json.h"

namespace engine::json {
namespace {

// True when arrays and objects in text nest deeper than limit. Exact for
// well-formed text; malformed text fails in the parser either way. Checked
// before parsing so that no deep value is ever built.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool Parse(std::string_view text, Value& out, std::string* error) noexcept {
    try {
        if (NestsDeeperThan(text, kMaxDepth)) {
            if (error) *error = "nested deeper than the limit of " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        Value parsed = Value::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown error";
    }
    return false;
}

}  // namespace engine::json
