#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

namespace engine {

// The texture a Paintable paints into, shown by the object's renderer under
// a material texture name (through the renderer's property block, so a
// shared material stays untouched). The texture is made when the component
// wakes, from the fields as they are then, and dies with the component.
// While the component is off it takes no paint from hits (a fill still
// applies); what is painted stays shown.
class PaintTexture : public Component {
public:
    // Authored; read when the texture is made.
    int width = 256;
    int height = 256;
    Color clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool mipChain = false;
    FilterMode filterMode = FilterMode::Point;
    std::string textureName = "_SplatMap";

    // The texture, or none before the component woke.
    Texture2D* GetTexture() const { return texture_.Get(); }
    // Grows with every change of the pixels.
    uint64_t Version() const { return version_; }
    bool TakesPaint() const;

    // Blends the colour over every texel with alpha blending at the opacity
    // (0..1): the colour's alpha times the opacity is its weight.
    void Fill(const Color& color, float opacity);
    // The same blend on the texels listed (y * width + x).
    void PaintTexels(const int* texels, int count, const Color& color, float opacity);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Changed();
    void Bind(Texture2D* texture);

    Ref<Texture2D> texture_;
    uint64_t version_ = 0;
};

}  // namespace engine
