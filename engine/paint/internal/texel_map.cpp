/*
 * Lists which texels a mesh's triangles cover and where each lies on the surface, and shares these
 * lists through a cache. The constructor rasterises each triangle in texel space, sorts the
 * samples into a grid over their bounds, then makes the sorted list of distinct texels. Cell
 * serves both the build and later searches, so both place a point in the same cell. TexelMapOf
 * hands out a cached map while Matches accepts it and builds a new one otherwise.
 */
#include "engine/paint/internal/texel_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/render/mesh.h"

namespace engine::detail {

TexelMap::TexelMap(const Mesh& mesh, int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), mesh_(&mesh), version_(mesh.GetVersion()) {
    const auto& positions = mesh.GetVertices();
    const auto& uvs = mesh.GetUV();
    const std::vector<int> triangles = mesh.GetTriangles();
    std::vector<Sample> raw;
    // Without one uv per vertex nothing is sampled: the map stays empty and covers no texel.
    if (uvs.size() == positions.size()) {
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
            // Texel space: texel x covers [x, x + 1), its centre at x + 0.5.
            const Vector2 a = uvs[size_t(i0)] * Vector2(w, h), b = uvs[size_t(i1)] * Vector2(w, h),
                          c = uvs[size_t(i2)] * Vector2(w, h);
            const Vector3 pa = positions[size_t(i0)], pb = positions[size_t(i1)], pc = positions[size_t(i2)];
            // Twice the signed area in texels. The weights below divide by it, so its sign cancels
            // and mirrored uvs work too.
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            bool any = false;
            if (std::fabs(area) > 1e-9f) {
                // The box is cut to the texture, so the parts of a triangle with uvs outside 0..1
                // are left out, not wrapped.
                const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
                const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
                const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
                const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                        // Barycentric weights: the area opposite each corner over the whole. For a
                        // (0,0), b (4,0), c (0,4) and the centre (0.5,0.5) the area is 16, wa is
                        // 12 / 16 = 0.75, and wb and wc are 0.125.
                        const float wa = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                        const float wb = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                        const float wc = 1.0f - wa - wb;
                        // The slack lets both triangles claim a centre on their shared edge, so
                        // rounding leaves no gap there.
                        constexpr float e = -1e-5f;
                        if (wa < e || wb < e || wc < e) continue;
                        raw.push_back({y * width_ + x, pa * wa + pb * wb + pc * wc});
                        any = true;
                    }
            }
            // Reached by slivers, by triangles with no uv area and by those wholly off the
            // texture; the clamp puts the last on its border.
            if (!any) {
                const Vector2 m = (a + b + c) / 3.0f;
                const int x = std::clamp(static_cast<int>(std::floor(m.x)), 0, width_ - 1);
                const int y = std::clamp(static_cast<int>(std::floor(m.y)), 0, height_ - 1);
                raw.push_back({y * width_ + x, (pa + pb + pc) / 3.0f});
            }
        }
    }
    // A grid over the samples' bounds, so a brush visits only its neighbourhood.
    if (!raw.empty()) {
        Vector3 lo = raw.front().local, hi = lo;
        for (const Sample& s : raw) lo = glm::min(lo, s.local), hi = glm::max(hi, s.local);
        min_ = lo;
        // The floor keeps Cell from dividing by zero when the mesh is flat along an axis.
        cellSize_ = glm::max((hi - lo) / static_cast<float>(kCells), Vector3(1e-6f));
    }
    // A counting sort. Counts go one slot ahead, so the running sum turns them into start offsets,
    // and the extra slot closes the last cell. Counts of 2, 0, 3 are stored as 0, 2, 0, 3 and
    // become 0, 2, 2, 5.
    cellStart_.assign(size_t(kCells) * kCells * kCells + 1, 0);
    std::vector<int> cellOf(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const Vector3& p = raw[i].local;
        cellOf[i] = (Cell(p.z, 2) * kCells + Cell(p.y, 1)) * kCells + Cell(p.x, 0);
        ++cellStart_[size_t(cellOf[i]) + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    samples_.resize(raw.size());
    // Write positions are a copy, since the searches still need the starts unmoved.
    std::vector<uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < raw.size(); ++i) samples_[next[size_t(cellOf[i])]++] = raw[i];
    for (const Sample& s : raw) covered_.push_back(s.texel);
    std::sort(covered_.begin(), covered_.end());
    covered_.erase(std::unique(covered_.begin(), covered_.end()), covered_.end());
}

// The clamp puts the highest point, which works out as cell 16, into cell 15, and sends points
// outside the bounds to the border cells.
int TexelMap::Cell(float v, int axis) const {
    const int c = static_cast<int>(std::floor((v - min_[axis]) / cellSize_[axis]));
    return std::clamp(c, 0, kCells - 1);
}

bool TexelMap::Matches(const Mesh& mesh, int width, int height) const {
    return mesh_ == &mesh && version_ == mesh.GetVersion() && width_ == width && height_ == height;
}

std::shared_ptr<const TexelMap> TexelMapOf(const Mesh& mesh, int width, int height) {
    // Keyed by the mesh's identity; an entry whose mesh died is dropped when
    // the cache is next swept.
    static std::map<std::tuple<int64_t, int, int>, std::pair<Ref<Mesh>, std::shared_ptr<const TexelMap>>> cache;
    // The static initialiser registers the hook on the first call only, however often maps are
    // asked for.
    static const bool hooked = [] {
        Engine::AddResetHook([] { cache.clear(); });
        return true;
    }();
    (void)hooked;
    const auto key = std::tuple(mesh.GetInstanceID(), width, height);
    auto it = cache.find(key);
    if (it != cache.end() && it->second.first && it->second.second->Matches(mesh, width, height))
        return it->second.second;
    // Only entries whose mesh is gone are swept, so the cache may stay above 256 while the meshes
    // live.
    if (cache.size() > 256)
        for (auto e = cache.begin(); e != cache.end();) e = e->second.first ? std::next(e) : cache.erase(e);
    auto map = std::make_shared<const TexelMap>(mesh, width, height);
    // Replaces an outdated entry under the same key; holders of the old map keep it alive through
    // their shared pointer.
    cache[key] = {Ref<Mesh>(const_cast<Mesh*>(&mesh)), map};
    return map;
}

}  // namespace engine::detail
