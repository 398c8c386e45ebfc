#pragma once

#include <string>
#include <vector>

#include "engine/util/math.h"

namespace engine::detail {

// The labels' face, from Debian's fonts-dejavu-core.
inline constexpr const char* kUIFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The UI font: DejaVu Sans baked once into an alpha atlas, and labels laid
// out in it (words wrapped to the rectangle, lines centred both ways).
class Font {
public:
    struct Glyph {
        Vector2 min{0.0f}, max{0.0f};      // local space, y up
        Vector2 uvMin{0.0f}, uvMax{0.0f};  // atlas, y down
    };

    // False (with an error logged) when the font file cannot be read.
    bool Load(const std::string& path, float bakedPixels = 48.0f);
    bool Loaded() const { return !atlas_.empty(); }
    int AtlasSize() const { return kAtlasSize; }
    const std::vector<unsigned char>& Atlas() const { return atlas_; }

    // Glyph quads of text at fontSize local units, inside rect.
    void Layout(const std::string& text, float fontSize, const Rect& rect, std::vector<Glyph>& out) const;

private:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;  // printable ASCII and Latin-1

    struct Baked {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xadvance;
    };
    float Advance(unsigned code) const;
    const Baked* Find(unsigned code) const;

    std::vector<unsigned char> atlas_;
    std::vector<Baked> baked_;
    float bakedPixels_ = 48.0f;
    float ascent_ = 0.0f, descent_ = 0.0f;
};

}  // namespace engine::detail
