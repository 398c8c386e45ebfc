/*
 * Stores a texture's size and its pixels as one row-major array, index y * width + x. Reads wrap
 * out-of-range coordinates while writes refuse them, and the array length stays width times height
 * because SetPixels rejects any other count. Create hands the texture to RuntimeAssets, which owns
 * it from then on.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/render/runtime_assets.h"
#include "engine/util/log.h"

namespace engine {
namespace {
int ValidSize(int v, const char* what) {
    if (v >= 1) return v;
    Log::Error(std::string("Texture ") + what + " " + std::to_string(v) + " is invalid; using 1");
    return 1;
}
}  // namespace

Texture::Texture(int width, int height) : width_(ValidSize(width, "width")), height_(ValidSize(height, "height")) {
    SetName("Texture");
}
Texture::~Texture() = default;

// The base constructor runs first, so the pixel array is sized from the corrected width_ and
// height_, not from the raw arguments.
Texture2D::Texture2D(int width, int height, bool mipChain)
    : Texture(width, height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Clear),
      mipChain_(mipChain) {
    SetName("Texture2D");
}

Texture2D* Texture2D::Create(int width, int height, std::string name, bool mipChain) {
    auto t = std::make_unique<Texture2D>(width, height, mipChain);
    t->SetName(std::move(name));
    return RuntimeAssets::Adopt(std::move(t));
}

int Texture2D::Wrap(int v, int size) const {
    if (v >= 0 && v < size) return v;
    switch (wrapMode) {
        case TextureWrapMode::Clamp: return v < 0 ? 0 : size - 1;
        case TextureWrapMode::Mirror: {
            // A period is the row forwards and then backwards. With size 4 the period is 8: 5
            // gives 7 - 5 = 2, and -1 becomes 7 and gives 0, so edge pixels appear twice in a row.
            const int period = 2 * size;
            int m = v % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            // The remainder keeps the sign of v, so it is shifted up when negative: -1 with size 4
            // gives 3.
            int m = v % size;
            return m < 0 ? m + size : m;
        }
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    const int wx = Wrap(x, width_), wy = Wrap(y, height_);
    return pixels_[static_cast<size_t>(wy) * static_cast<size_t>(width_) + static_cast<size_t>(wx)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning("Texture '" + GetName() + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") is outside the texture");
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void Texture2D::SetPixels(std::vector<Color> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture '" + GetName() + "': SetPixels needs " + std::to_string(pixels_.size()) +
                   " colours, got " + std::to_string(pixels.size()));
        return;
    }
    pixels_ = std::move(pixels);
}

// Counts the call, which GetApplyCount reports. Giving up readability is one-way: a later Apply
// with false does not restore it.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    if (makeNoLongerReadable) readable_ = false;
}

}  // namespace engine
