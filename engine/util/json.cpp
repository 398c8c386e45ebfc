#include "engine/util/json.h"

namespace engine::json {

bool Parse(std::string_view text, Value& out, std::string* error) noexcept {
    try {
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
