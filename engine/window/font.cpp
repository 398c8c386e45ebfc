/*
 * Bakes a range of a TrueType font's characters into one square greyscale atlas and turns text
 * into textured quads from it. Load must succeed first: it fills the atlas and the per-character
 * metrics, both measured at the baked size. Layout then decodes the text, wraps it into lines,
 * centres them in a rectangle and scales the baked metrics to the wanted font size. Without a
 * loaded font it adds no glyphs.
 */
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/util/log.h"
#include "engine/window/internal/font.h"

namespace engine::detail {
namespace {

// Code points of a UTF-8 string; broken sequences are skipped.
std::vector<unsigned> Decode(const std::string& text) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: for C3 A9, 0xC3 & 0x1F is 3, and
        // shifting in the low six bits of A9 gives 0xE9.
        unsigned code = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

bool Font::Load(const std::string& path, float bakedPixels) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log::Error("Cannot read the UI font '" + path + "': labels are not drawn");
        return false;
    }
    bakedPixels_ = bakedPixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // This scale makes ascent minus descent equal bakedPixels, so the line height in Layout comes
    // to fontSize.
    const float scale = stbtt_ScaleForPixelHeight(&info, bakedPixels);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    std::vector<stbtt_bakedchar> chars(kCount);
    atlas_.assign(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    stbtt_BakeFontBitmap(data.data(), 0, bakedPixels, atlas_.data(), kAtlasSize, kAtlasSize, kFirst, kCount,
                         chars.data());
    baked_.clear();
    for (const stbtt_bakedchar& c : chars)
        baked_.push_back({static_cast<float>(c.x0), static_cast<float>(c.y0), static_cast<float>(c.x1),
                          static_cast<float>(c.y1), c.xoff, c.yoff, c.xadvance});
    return true;
}

const Font::Baked* Font::Find(unsigned code) const {
    // Codes outside the baked range borrow the glyph of '?'. baked_ must be filled, so this needs
    // a loaded font.
    if (code < kFirst || code >= static_cast<unsigned>(kFirst + kCount)) code = '?';
    return &baked_[code - kFirst];
}

float Font::Advance(unsigned code) const { return Find(code)->xadvance; }

void Font::Layout(const std::string& text, float fontSize, const Rect& rect, std::vector<Glyph>& out) const {
    if (!Loaded()) return;
    const float s = fontSize / bakedPixels_;
    const std::vector<unsigned> codes = Decode(text);
    // Greedy wrap: a word that does not fit starts a new line.
    std::vector<std::vector<unsigned>> lines(1);
    std::vector<float> widths(1, 0.0f);
    size_t i = 0;
    while (i < codes.size()) {
        if (codes[i] == '\n') {
            lines.emplace_back();
            widths.push_back(0.0f);
            ++i;
            continue;
        }
        size_t end = i;
        float word = 0.0f;
        while (end < codes.size() && codes[end] != ' ' && codes[end] != '\n') word += Advance(codes[end++]) * s;
        // Spaces only separate words: leading and trailing ones vanish and a run becomes one. A
        // word wider than the rectangle is not split but overflows on a line of its own.
        const float space = lines.back().empty() ? 0.0f : Advance(' ') * s;
        if (!lines.back().empty() && widths.back() + space + word > rect.width) {
            lines.emplace_back();
            widths.push_back(0.0f);
        } else if (!lines.back().empty()) {
            lines.back().push_back(' ');
            widths.back() += space;
        }
        lines.back().insert(lines.back().end(), codes.begin() + static_cast<long>(i), codes.begin() + static_cast<long>(end));
        widths.back() += word;
        i = end;
        while (i < codes.size() && codes[i] == ' ') ++i;
    }
    const float lineHeight = (ascent_ - descent_) * s;
    const float total = lineHeight * static_cast<float>(lines.size());
    // y points up and descent is negative. With ascent 8, descent -2, two lines and a rectangle
    // from 0 to 40, the block spans 30 down to 10 and the baselines are 22 and 12.
    float baseline = rect.y + rect.height * 0.5f + total * 0.5f - ascent_ * s;
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    for (size_t l = 0; l < lines.size(); ++l, baseline -= lineHeight) {
        float pen = rect.x + (rect.width - widths[l]) * 0.5f;
        for (unsigned code : lines[l]) {
            const Baked& b = *Find(code);
            if (b.x1 > b.x0) {
                Glyph g;
                // yoff runs downwards from the baseline to the glyph's top, hence the subtraction:
                // at baseline 22 and scale 1, yoff -7 and height 9 give 20 to 29.
                g.min = Vector2(pen + b.xoff * s, baseline - (b.yoff + (b.y1 - b.y0)) * s);
                g.max = Vector2(pen + (b.xoff + (b.x1 - b.x0)) * s, baseline - b.yoff * s);
                g.uvMin = Vector2(b.x0 * inv, b.y0 * inv);
                g.uvMax = Vector2(b.x1 * inv, b.y1 * inv);
                out.push_back(g);
            }
            pen += b.xadvance * s;
        }
    }
}

}  // namespace engine::detail
