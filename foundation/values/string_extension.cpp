/*
 * Converts names to snake case in a single pass over the bytes.
 */
#include "foundation/values/string_extension.h"

namespace kitchen {

std::string StringExtension::ToSnakeCase(std::string_view text) {
    std::string result;
    // Enough for the worst case, all capitals: "ABC" needs 5 of 6 bytes.
    result.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) result.push_back('_');
        result.push_back(upper ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return result;
}

}  // namespace kitchen
