#pragma once

#include <string_view>

namespace engine {

// The length of UTF-8 text in UTF-16 code units, as phone platforms count the
// characters of a text field: a character beyond U+FFFF takes two. A byte that
// starts no valid sequence counts as one replacement character.
int Utf16Length(std::string_view utf8);

}  // namespace engine
