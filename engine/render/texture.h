#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/util/math.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

// Base of every texture: a size and how it is sampled.
class Texture : public Object {
public:
    Texture(int width, int height);
    Texture(const Texture&) = default;
    ~Texture() override;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    int width_;
    int height_;
};

// A texture with CPU pixels, row by row from the bottom (y = 0). Pixels
// start fully transparent black. Changes reach the drawing side on Apply.
class Texture2D : public Texture {
public:
    // Sizes below 1 are refused with an error and taken as 1.
    Texture2D(int width, int height, bool mipChain = false);
    Texture2D(const Texture2D&) = default;

    static Texture2D* Create(int width, int height, std::string name = "Texture2D", bool mipChain = false);

    bool HasMipChain() const { return mipChain_; }

    // Coordinates outside the texture follow wrapMode (repeat, clamp, mirror).
    Color GetPixel(int x, int y) const;
    // Outside the texture: ignored with a warning.
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // Needs exactly width × height colours; otherwise refused with an error.
    void SetPixels(std::vector<Color> pixels);

    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int GetApplyCount() const { return applyCount_; }
    bool IsReadable() const { return readable_; }

private:
    int Wrap(int v, int size) const;

    std::vector<Color> pixels_;
    bool mipChain_;
    bool readable_ = true;
    int applyCount_ = 0;
};

}  // namespace engine
