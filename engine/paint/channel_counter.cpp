/*
 * Counts the texels a mesh covers in a paint texture and how many of them are painted, keeping the
 * result until it goes stale. Both getters go through Recount, which compares the stored texture
 * and mesh versions with the current ones and walks the mesh's texel map only when one differs.
 * The sums call the getters and so refresh each counter as they go.
 */
#include "engine/paint/channel_counter.h"

#include "engine/paint/internal/texel_map.h"
#include "engine/paint/paint_texture.h"
#include "engine/render/mesh.h"

namespace engine {

// Dropping the flag forces a count even when the new pair happens to carry the same version
// numbers as the old one.
void ChannelCounter::Monitor(PaintTexture* texture, Mesh* mesh) {
    texture_ = texture;
    mesh_ = mesh;
    counted_ = false;
}

void ChannelCounter::Recount() {
    PaintTexture* texture = texture_.Get();
    Mesh* mesh = mesh_.Get();
    const Texture2D* pixels = texture ? texture->GetTexture() : nullptr;
    if (!pixels || !mesh) {
        painted_ = total_ = 0;
        counted_ = false;
        return;
    }
    if (counted_ && countedVersion_ == texture->Version() && meshVersion_ == mesh->GetVersion()) return;
    const auto map = detail::TexelMapOf(*mesh, pixels->GetWidth(), pixels->GetHeight());
    const auto& colors = pixels->GetPixels();
    painted_ = 0;
    for (int texel : map->CoveredTexels())
        if (colors[size_t(texel)].a >= threshold) ++painted_;
    total_ = static_cast<int>(map->CoveredTexels().size());
    countedVersion_ = texture->Version();
    meshVersion_ = mesh->GetVersion();
    counted_ = true;
}

int ChannelCounter::PaintedTexels() {
    Recount();
    return painted_;
}

int ChannelCounter::CountedTexels() {
    Recount();
    return total_;
}

int64_t ChannelCounter::SumPainted(std::span<ChannelCounter* const> counters) {
    int64_t sum = 0;
    for (ChannelCounter* c : counters)
        if (c) sum += c->PaintedTexels();
    return sum;
}

int64_t ChannelCounter::SumCounted(std::span<ChannelCounter* const> counters) {
    int64_t sum = 0;
    for (ChannelCounter* c : counters)
        if (c) sum += c->CountedTexels();
    return sum;
}

}  // namespace engine
