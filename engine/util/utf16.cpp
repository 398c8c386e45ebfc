#include "engine/util/utf16.h"

#include <cstdint>

namespace engine {

namespace {

// Bytes of the sequence that starts at text[at] and whether it reaches past
// U+FFFF; 0 when no valid sequence starts there.
int SequenceLength(std::string_view text, size_t at, bool& astral) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    astral = false;
    int length = 0;
    uint32_t code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + static_cast<size_t>(length) > text.size()) return 0;
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are no characters.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    astral = code > 0xFFFF;
    return length;
}

}  // namespace

int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (size_t at = 0; at < utf8.size();) {
        bool astral = false;
        const int length = SequenceLength(utf8, at, astral);
        units += astral ? 2 : 1;
        at += length > 0 ? static_cast<size_t>(length) : 1;
    }
    return units;
}

}  // namespace engine
