#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/math.h"

namespace engine {
class Mesh;
}

namespace engine::detail {

// Where a mesh's surface lies in its texture: every texel centre that falls
// inside a triangle's uvs, with the surface point there in the mesh's own
// units. A texel shared by triangles whose uvs overlap keeps one sample per
// triangle; a triangle too small to cover a centre keeps its centroid's
// texel, so no part of the surface is left without one.
class TexelMap {
public:
    struct Sample {
        int texel = 0;  // y * width + x
        Vector3 local{0.0f};
    };

    TexelMap(const Mesh& mesh, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Each covered texel once, in index order.
    const std::vector<int>& CoveredTexels() const { return covered_; }
    // The samples near a local point: calls f(sample) for every sample in
    // the grid cells the box (centre ± extents) touches.
    template <class F>
    void ForEachNear(const Vector3& centre, const Vector3& extents, F&& f) const {
        if (samples_.empty()) return;
        int lo[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            lo[k] = Cell(centre[k] - extents[k], k);
            hi[k] = Cell(centre[k] + extents[k], k);
        }
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x) {
                    const int c = (z * kCells + y) * kCells + x;
                    for (uint32_t i = cellStart_[size_t(c)]; i < cellStart_[size_t(c) + 1]; ++i) f(samples_[i]);
                }
    }
    const std::vector<Sample>& Samples() const { return samples_; }

    // Whether this map was built from the mesh as it is now at this size.
    bool Matches(const Mesh& mesh, int width, int height) const;

private:
    static constexpr int kCells = 16;
    int Cell(float v, int axis) const;

    int width_;
    int height_;
    const Mesh* mesh_;
    uint64_t version_;
    std::vector<Sample> samples_;  // sorted by grid cell
    std::vector<uint32_t> cellStart_;
    std::vector<int> covered_;
    Vector3 min_{0.0f};
    Vector3 cellSize_{1.0f};
};

// The map of a mesh at a size, shared by everyone asking for the same mesh
// as it is now; rebuilt when the mesh changed.
std::shared_ptr<const TexelMap> TexelMapOf(const Mesh& mesh, int width, int height);

}  // namespace engine::detail
