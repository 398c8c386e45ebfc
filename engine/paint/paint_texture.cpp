/*
 * Owns the texture that paint goes into: creates it on waking, shows it through the renderer's
 * property block, blends colours into it and destroys it at the end. Fill and PaintTexels both
 * blend with Over and finish in Changed, which raises the version that counters compare.
 */
#include "engine/paint/paint_texture.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// The weight already includes the source alpha, so src.a is not read here. A weight of 0.5 over
// alpha 0.5 gives 0.5 + 0.25 = 0.75.
Color Over(const Color& dst, const Color& src, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    return Color(src.r * w + dst.r * (1.0f - w), src.g * w + dst.g * (1.0f - w), src.b * w + dst.b * (1.0f - w),
                 w + dst.a * (1.0f - w));
}

}  // namespace

void PaintTexture::Awake() {
    Texture2D* texture = Texture2D::Create(width, height, "PaintTexture", mipChain);
    texture->filterMode = filterMode;
    texture->wrapMode = TextureWrapMode::Clamp;
    // The size is asked of the texture, not taken from the fields, so the pixel count fits what
    // was really created.
    texture->SetPixels(std::vector<Color>(size_t(texture->GetWidth()) * size_t(texture->GetHeight()), clearColor));
    texture_ = texture;
    Changed();
    Bind(texture);
}

// The comparison needs texture_, so the unbinding comes before the texture is destroyed and the
// reference cleared.
void PaintTexture::OnDestroy() {
    // Only the texture this component put there is taken off the renderer.
    if (auto* renderer = GetComponent<Renderer>()) {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        if (block.GetTexture(textureName) == texture_.Get()) {
            block.SetTexture(textureName, nullptr);
            renderer->SetPropertyBlock(block);
        }
    }
    if (texture_) Destroy(texture_.Get());
    texture_ = nullptr;
}

void PaintTexture::Bind(Texture2D* texture) {
    auto* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    MaterialPropertyBlock block;
    // The current block is read first so that the renderer's other properties survive the write
    // back.
    renderer->GetPropertyBlock(block);
    block.SetTexture(textureName, texture);
    renderer->SetPropertyBlock(block);
}

bool PaintTexture::TakesPaint() const {
    return texture_ && IsEnabled();
}

void PaintTexture::Changed() {
    ++version_;
    if (texture_) texture_->Apply(false);
}

void PaintTexture::Fill(const Color& color, float opacity) {
    Texture2D* texture = texture_.Get();
    if (!texture) return;
    std::vector<Color> pixels = texture->GetPixels();
    for (Color& p : pixels) p = Over(p, color, color.a * opacity);
    texture->SetPixels(std::move(pixels));
    Changed();
}

void PaintTexture::PaintTexels(const int* texels, int count, const Color& color, float opacity) {
    Texture2D* texture = texture_.Get();
    if (!texture || !IsEnabled() || count <= 0) return;
    const int w = texture->GetWidth(), size = w * texture->GetHeight();
    for (int i = 0; i < count; ++i) {
        const int t = texels[i];
        // A bad index is skipped by itself and the rest still paint. In a texture 4 wide, texel 6
        // is x 2, y 1.
        if (t < 0 || t >= size) continue;
        texture->SetPixel(t % w, t / w, Over(texture->GetPixel(t % w, t / w), color, color.a * opacity));
    }
    // One version step covers the whole batch.
    Changed();
}

}  // namespace engine
