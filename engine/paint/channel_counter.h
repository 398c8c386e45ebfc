#pragma once

#include <cstdint>
#include <span>

#include "engine/core/component.h"

namespace engine {

class Mesh;
class PaintTexture;

// Measures how much of a paint texture is painted over a mesh: the texels
// the mesh's uvs cover are counted, and of them those whose alpha is at
// least the threshold are painted. Counts are taken again only after the
// texture changed.
class ChannelCounter : public Component {
public:
    float threshold = 0.5f;

    void Monitor(PaintTexture* texture, Mesh* mesh);

    // Covered texels with alpha at or above the threshold.
    int PaintedTexels();
    // Every texel the mesh covers; 0 without a texture or a mesh.
    int CountedTexels();

    static int64_t SumPainted(std::span<ChannelCounter* const> counters);
    static int64_t SumCounted(std::span<ChannelCounter* const> counters);

private:
    void Recount();

    Ref<PaintTexture> texture_;
    Ref<Mesh> mesh_;
    uint64_t countedVersion_ = 0;
    uint64_t meshVersion_ = 0;
    bool counted_ = false;
    int painted_ = 0;
    int total_ = 0;
};

}  // namespace engine
