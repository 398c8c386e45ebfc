/*
 * Builds hulls from meshes and cuts a hull by a plane into two, closing the cut with caps on
 * request. Split sorts triangles by their vertices' signed distance to the plane, side A lying
 * where the normal points and side B behind it, and cuts those that straddle. The edges A has in
 * the plane are welded, reduced to an outline and chained into loops, which give both the centre
 * of the cut and the caps of both sides. The source hull stays unchanged. The size limits that
 * Split obeys are shared by all hulls and return to their defaults on an engine reset.
 */
#include "engine/mesh/hull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/mesh/hull_mappers.h"
#include "engine/mesh/polygon.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

struct LimitsState {
    float length = HullLimits::kDefaultSmallestValidLength;
    float ratio = HullLimits::kDefaultSmallestValidRatio;
};

// The reset hook is registered once, on the first read or write of a limit, so a changed limit
// cannot outlast a reset.
LimitsState& Limits() {
    static LimitsState state;
    static const bool hooked = [] {
        Engine::AddResetHook([] { state = LimitsState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    Bounds b;
    if (points.empty()) return b;
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    b.SetMinMax(lo, hi);
    return b;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One side of a split as it is built: its vertex data, where each source
// vertex went, and which of its vertices lie on the plane.
struct Side {
    Hull::Data data;
    std::vector<int> remap;
    std::vector<char> onPlane;
};

// The vertex streams a split writes, and where surface values come from.
struct Streams {
    const Hull::Data& src;
    bool normals;
    bool uv;
    bool colors;

    // Every enabled stream and onPlane grow together, so one index fits them all.
    void Push(Side& side, const Vector3& p, const Vector3& n, const Vector2& t, const Color& c, bool onPlane) const {
        side.data.positions.push_back(p);
        if (normals) side.data.normals.push_back(n);
        if (uv) side.data.uv.push_back(t);
        if (colors) side.data.colors.push_back(c);
        side.onPlane.push_back(onPlane ? 1 : 0);
    }
    // These fallbacks let a vertex be copied or blended when the source lacks a stream, as when a
    // mapper alone turns uv or colors on.
    Vector3 NormalOf(int i) const { return src.normals.empty() ? Vector3(0.0f) : src.normals[size_t(i)]; }
    Vector2 UvOf(int i) const { return src.uv.empty() ? Vector2(0.0f) : src.uv[size_t(i)]; }
    Color ColorOf(int i) const { return src.colors.empty() ? Color::White : src.colors[size_t(i)]; }
};

// The key has a direction: (1, 2) and (2, 1) differ, which the outline search uses to match an
// edge with its reverse.
uint64_t EdgeKey(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

// Holds the raw bits of the coordinates, so points weld only when they are exactly equal, with no
// tolerance.
struct PositionKey {
    uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
        h ^= (k.y + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
        h ^= (k.z + 0x85157AF5ull + (h << 6) + (h >> 2));
        return size_t(h);
    }
};
PositionKey KeyOf(const Vector3& p) {
    // +0.0 and -0.0 weld together.
    const Vector3 q = p + Vector3(0.0f);
    PositionKey k;
    std::memcpy(&k.x, &q.x, 4);
    std::memcpy(&k.y, &q.y, 4);
    std::memcpy(&k.z, &q.z, 4);
    return k;
}

}  // namespace

float HullLimits::SmallestValidLength() { return Limits().length; }
void HullLimits::SetSmallestValidLength(float length) { Limits().length = length; }
float HullLimits::SmallestValidRatio() { return Limits().ratio; }
void HullLimits::SetSmallestValidRatio(float ratio) { Limits().ratio = ratio; }

// The bounds read data_, as the argument has been moved from; data_ must be declared before
// bounds_. They span all positions, even those no triangle uses.
Hull::Hull(HullKind kind, Data data) : kind_(kind), data_(std::move(data)), bounds_(BoundsOf(data_.positions)) {}

// An unknown kind gives null, while a mesh without triangles gives an empty hull.
std::shared_ptr<Hull> Hull::Build(const Mesh& mesh, int kind) {
    if (kind != static_cast<int>(HullKind::Fast) && kind != static_cast<int>(HullKind::Legacy)) return nullptr;
    const HullKind hullKind = static_cast<HullKind>(kind);
    Data data;
    std::vector<int> triangles = mesh.GetTriangles();
    if (triangles.empty()) return std::make_shared<Hull>(hullKind, std::move(data));
    const auto& vertices = mesh.GetVertices();
    const auto& normals = mesh.GetNormals();
    const auto& uv = mesh.GetUV();
    const auto& colors = mesh.GetColors();
    if (hullKind == HullKind::Fast) {
        data.positions = vertices;
        data.normals = normals;
        data.uv = uv;
        data.colors = colors;
        data.triangles = std::move(triangles);
    } else {
        // Every triangle keeps three vertices of its own.
        data.positions.reserve(triangles.size());
        // Triangles {0,1,2, 2,1,3} become six vertices with indices 0 to 5, vertices 1 and 2 being
        // stored twice.
        for (size_t k = 0; k < triangles.size(); ++k) {
            const size_t i = size_t(triangles[k]);
            data.positions.push_back(vertices[i]);
            if (!normals.empty()) data.normals.push_back(normals[i]);
            if (!uv.empty()) data.uv.push_back(uv[i]);
            if (!colors.empty()) data.colors.push_back(colors[i]);
            data.triangles.push_back(static_cast<int>(k));
        }
    }
    return std::make_shared<Hull>(hullKind, std::move(data));
}

Mesh* Hull::CreateMesh(std::string name) const {
    Mesh* mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(data_.positions);
    mesh->SetNormals(data_.normals);
    mesh->SetUV(data_.uv);
    mesh->SetColors(data_.colors);
    mesh->SetTriangles(data_.triangles);
    return mesh;
}

// Neither result is null. Both are empty when the plane is unusable or the hull is empty or too
// thin; one is a full copy when the other would get too small a share of the thickness.
HullSplit Hull::Split(const Vector3& point, const Vector3& normal, bool fill, const HullUvMapper* uvMapper,
                      const HullColorMapper* colorMapper) const {
    HullSplit out;
    out.a = std::make_shared<Hull>(kind_, Data{});
    out.b = std::make_shared<Hull>(kind_, Data{});
    out.cutCenter = bounds_.center;
    const float length = glm::length(normal);
    // The negated comparison also rejects a NaN length.
    if (!(length >= 1e-5f) || !Finite(normal) || !Finite(point)) return out;
    const Vector3 n = normal / length;
    const float offset = glm::dot(n, point);
    auto project = [&](const Vector3& p) { return p - n * (glm::dot(n, p) - offset); };
    // Stands as the centre whenever no closed outline is found: the middle of the bounds, moved
    // along the normal onto the plane.
    out.cutCenter = project(bounds_.center);
    if (IsEmpty()) return out;

    const std::vector<Vector3>& P = data_.positions;
    const std::vector<int>& T = data_.triangles;
    const size_t vertexCount = P.size();
    std::vector<float> dist(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) dist[i] = glm::dot(n, P[i]) - offset;
    float above = 0.0f, below = 0.0f;
    // Goes through the triangles, so vertices none of them uses do not count. Both maxima start at
    // 0, so a hull wholly on one side has 0 for the other.
    for (int i : T) {
        above = std::max(above, dist[size_t(i)]);
        below = std::max(below, -dist[size_t(i)]);
    }
    const float thickness = above + below;
    if (!(thickness >= HullLimits::SmallestValidLength())) return out;
    // With 0.01 above and 0.99 below, the share is 0.01; under a limit of 0.05 the whole hull
    // would go to b uncut.
    if (above / thickness < HullLimits::SmallestValidRatio()) {
        out.b = std::make_shared<Hull>(*this);
        return out;
    }
    if (below / thickness < HullLimits::SmallestValidRatio()) {
        out.a = std::make_shared<Hull>(*this);
        return out;
    }

    // Vertices this close to the plane count as on it and belong to both sides.
    const float eps = thickness * 1e-6f;
    std::vector<signed char> sign(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) sign[i] = dist[i] > eps ? 1 : (dist[i] < -eps ? -1 : 0);

    // A mapper turns its stream on even when the source has none; the old surface then gets zero
    // uv or white.
    const Streams streams{data_, !data_.normals.empty(), !data_.uv.empty() || uvMapper != nullptr,
                          !data_.colors.empty() || colorMapper != nullptr};
    Side sides[2];
    for (Side& s : sides) {
        s.remap.assign(vertexCount, -1);
        s.data.positions.reserve(vertexCount / 2 + 16);
        s.data.triangles.reserve(T.size() / 2 + 64);
    }
    Side& A = sides[0];
    Side& B = sides[1];

    // Copies a source vertex to a side on first use and then reuses it, so shared vertices stay
    // shared and unused ones are left out. A vertex on the plane can be copied to both sides.
    auto vertexIn = [&](Side& side, int i) {
        int& r = side.remap[size_t(i)];
        if (r < 0) {
            r = static_cast<int>(side.data.positions.size());
            streams.Push(side, P[size_t(i)], streams.NormalOf(i), streams.UvOf(i), streams.ColorOf(i), sign[size_t(i)] == 0);
        }
        return r;
    };
    // Each cut edge gets one new vertex per side, computed from its upper end
    // so that edges repeated along seams land on the same point.
    std::unordered_map<uint64_t, std::pair<int, int>> crossings;
    auto crossing = [&](int i, int j) {
        // Neighbouring triangles walk a shared edge in opposite directions; putting the upper end
        // first gives both the same key and the same new vertices.
        if (sign[size_t(i)] < 0) std::swap(i, j);
        const uint64_t key = EdgeKey(uint32_t(i), uint32_t(j));
        auto found = crossings.find(key);
        if (found != crossings.end()) return found->second;
        // Distances 3 and -1 give t = 3 / 4, three quarters of the way down. The ends have
        // opposite signs here, so the divisor is above zero.
        const float t = dist[size_t(i)] / (dist[size_t(i)] - dist[size_t(j)]);
        const Vector3 p = P[size_t(i)] + (P[size_t(j)] - P[size_t(i)]) * t;
        Vector3 nn(0.0f);
        if (streams.normals) {
            nn = streams.NormalOf(i) + (streams.NormalOf(j) - streams.NormalOf(i)) * t;
            const float l = glm::length(nn);
            // Opposed normals can blend to almost nothing; such a result is left as it is instead
            // of being divided by zero.
            if (l > 1e-12f) nn /= l;
        }
        const Vector2 uv = streams.UvOf(i) + (streams.UvOf(j) - streams.UvOf(i)) * t;
        const Color c = streams.ColorOf(i) + (streams.ColorOf(j) - streams.ColorOf(i)) * t;
        // Read before the pushes, while the sizes are still the indices of the new vertices.
        std::pair<int, int> made{static_cast<int>(A.data.positions.size()), static_cast<int>(B.data.positions.size())};
        streams.Push(A, p, nn, uv, c, true);
        streams.Push(B, p, nn, uv, c, true);
        crossings.emplace(key, made);
        return made;
    };

    // Edges of A lying in the plane, in winding order: what is left of them
    // once inner edges cancel is the outline of the cut.
    std::vector<std::pair<int, int>> planeEdges;
    auto emit = [&](Side& side, int x, int y, int z) {
        side.data.triangles.insert(side.data.triangles.end(), {x, y, z});
        // A's edges are enough, since both caps are built from the same outline.
        if (&side != &A) return;
        const std::array<int, 3> t{x, y, z};
        for (int k = 0; k < 3; ++k) {
            const int u = t[size_t(k)], v = t[size_t((k + 1) % 3)];
            if (A.onPlane[size_t(u)] && A.onPlane[size_t(v)]) planeEdges.emplace_back(u, v);
        }
    };

    for (size_t k = 0; k + 2 < T.size(); k += 3) {
        const int v[3] = {T[k], T[k + 1], T[k + 2]};
        const int s[3] = {sign[size_t(v[0])], sign[size_t(v[1])], sign[size_t(v[2])]};
        const bool anyUp = s[0] > 0 || s[1] > 0 || s[2] > 0;
        const bool anyDown = s[0] < 0 || s[1] < 0 || s[2] < 0;
        if (!anyUp && !anyDown) {
            // Lying in the plane: it closes the side it faces away from.
            const Vector3 face = glm::cross(P[size_t(v[1])] - P[size_t(v[0])], P[size_t(v[2])] - P[size_t(v[0])]);
            Side& side = glm::dot(face, n) > 0.0f ? B : A;
            // On side A, the edges of such a triangle cancel against the neighbours' reversed
            // ones, so no cap is laid over a part that is already closed.
            emit(side, vertexIn(side, v[0]), vertexIn(side, v[1]), vertexIn(side, v[2]));
            continue;
        }
        if (!anyDown || !anyUp) {
            Side& side = anyUp ? A : B;
            emit(side, vertexIn(side, v[0]), vertexIn(side, v[1]), vertexIn(side, v[2]));
            continue;
        }
        // Straddling: walk the corners, cutting the edges that cross.
        int polyA[4], polyB[4];
        // With signs +, -, -, A gets one corner and two cut points, B two corners and two cut
        // points. A corner on the plane goes to both, so neither side exceeds four.
        int countA = 0, countB = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = (c + 1) % 3;
            if (s[c] >= 0) polyA[countA++] = vertexIn(A, v[c]);
            if (s[c] <= 0) polyB[countB++] = vertexIn(B, v[c]);
            if (s[c] * s[d] < 0) {
                const auto [ia, ib] = crossing(v[c], v[d]);
                polyA[countA++] = ia;
                polyB[countB++] = ib;
            }
        }
        // A fan from the first corner keeps the winding; four corners give two triangles.
        for (int c = 1; c + 1 < countA; ++c) emit(A, polyA[0], polyA[c], polyA[c + 1]);
        for (int c = 1; c + 1 < countB; ++c) emit(B, polyB[0], polyB[c], polyB[c + 1]);
    }

    // Weld the outline by position: meshes split their vertices along seams.
    std::unordered_map<PositionKey, int, PositionHash> weld;
    std::vector<int> weldVertex;  // a vertex of A at each welded point
    auto weldOf = [&](int i) {
        auto [it, added] = weld.try_emplace(KeyOf(A.data.positions[size_t(i)]), static_cast<int>(weldVertex.size()));
        if (added) weldVertex.push_back(i);
        return it->second;
    };
    std::unordered_map<uint64_t, int> edgeCount;
    std::vector<std::pair<int, int>> welded;
    welded.reserve(planeEdges.size());
    for (auto [u, v] : planeEdges) {
        const int wu = weldOf(u), wv = weldOf(v);
        // An edge whose ends weld together has no length and would break the chaining.
        if (wu == wv) continue;
        welded.emplace_back(wu, wv);
        ++edgeCount[EdgeKey(uint32_t(wu), uint32_t(wv))];
    }
    const int weldCount = static_cast<int>(weldVertex.size());
    std::vector<int> head(size_t(weldCount), -1);
    std::vector<std::pair<int, int>> outline;  // boundary edges, linked by start
    std::vector<int> link;
    for (auto [u, v] : welded) {
        int& mine = edgeCount[EdgeKey(uint32_t(u), uint32_t(v))];
        const auto back = edgeCount.find(EdgeKey(uint32_t(v), uint32_t(u)));
        const int theirs = back == edgeCount.end() ? 0 : back->second;
        // An edge survives as often as it outnumbers its reverse. With u to v twice and v to u
        // once, the first is kept and its count drops to 1, so the other two are skipped.
        if (mine <= theirs) continue;
        --mine;
        // Chains the edges that start at the same point: head holds the latest, link the one
        // before it, and -1 ends the chain.
        link.push_back(head[size_t(u)]);
        head[size_t(u)] = static_cast<int>(outline.size());
        outline.emplace_back(u, v);
    }
    std::vector<char> used(outline.size(), 0);
    std::vector<std::vector<int>> loops;
    // Follows unused edges from end to start until the first point returns. Each edge is used
    // once, so the walk ends even where several outlines touch at a point.
    for (size_t e = 0; e < outline.size(); ++e) {
        if (used[e]) continue;
        used[e] = 1;
        std::vector<int> loop{outline[e].first};
        int cur = outline[e].second;
        bool closed = true;
        while (cur != outline[e].first) {
            int pick = -1;
            for (int x = head[size_t(cur)]; x >= 0; x = link[size_t(x)])
                if (!used[size_t(x)]) {
                    pick = x;
                    break;
                }
            // A chain that cannot close, as at a gap in the mesh, is dropped and gets no cap.
            if (pick < 0) {
                closed = false;
                break;
            }
            used[size_t(pick)] = 1;
            loop.push_back(cur);
            cur = outline[size_t(pick)].second;
        }
        if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }

    // Plane axes: t1, t2 span the plane.
    const Vector3 helper = std::fabs(n.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 t1 = glm::normalize(glm::cross(n, helper));
    const Vector3 t2 = glm::cross(n, t1);
    std::vector<std::vector<Vector2>> flat(loops.size());
    Vector2 capMin(0.0f), capMax(0.0f);
    bool anyPoint = false;
    double areaSum = 0.0, cx = 0.0, cy = 0.0, px = 0.0, py = 0.0;
    size_t pointCount = 0;
    for (size_t l = 0; l < loops.size(); ++l) {
        auto& pts = flat[l];
        pts.reserve(loops[l].size());
        for (int w : loops[l]) {
            const Vector3 d = A.data.positions[size_t(weldVertex[size_t(w)])] - point;
            const Vector2 q(glm::dot(d, t1), glm::dot(d, t2));
            pts.push_back(q);
            capMin = anyPoint ? glm::min(capMin, q) : q;
            capMax = anyPoint ? glm::max(capMax, q) : q;
            anyPoint = true;
            px += q.x;
            py += q.y;
            ++pointCount;
        }
        double area = 0.0, lx = 0.0, ly = 0.0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Vector2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
            // Sums twice the signed area, hence the 3 in the divisor below. For the unit square
            // from (0, 0), area is 2 and lx is 3, so the centre's x is 3 / 6 = 0.5.
            const double cr = double(a.x) * b.y - double(b.x) * a.y;
            area += cr;
            lx += (double(a.x) + b.x) * cr;
            ly += (double(a.y) + b.y) * cr;
        }
        if (std::fabs(area) > 0.0) {
            // Centroid of this outline, weighted by its size.
            const double weight = std::fabs(area) * 0.5;
            cx += lx / (3.0 * area) * weight;
            cy += ly / (3.0 * area) * weight;
            areaSum += weight;
        }
    }
    // An outline with practically no area falls back to the plain mean of its points.
    if (areaSum > 1e-20) {
        out.cutCenter = point + t1 * float(cx / areaSum) + t2 * float(cy / areaSum);
    } else if (pointCount > 0) {
        out.cutCenter = point + t1 * float(px / double(pointCount)) + t2 * float(py / double(pointCount));
    }

    if (fill) {
        const Vector2 capSize = capMax - capMin;
        const bool ccwFacesNormal = glm::dot(glm::cross(t1, t2), n) > 0.0f;
        for (size_t l = 0; l < loops.size(); ++l) {
            std::vector<Vector2> pts = flat[l];
            std::vector<int> order(pts.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
            // EarClip gets the reversed points when the area is negative, and order is reversed
            // alongside to lead back to loop positions: with four points, index 0 then means loop
            // point 3.
            if (SignedArea2(pts) < 0.0f) {
                std::reverse(pts.begin(), pts.end());
                std::reverse(order.begin(), order.end());
            }
            const auto tris = EarClip(pts);
            int firstA = static_cast<int>(A.data.positions.size());
            int firstB = static_cast<int>(B.data.positions.size());
            // The caps need vertices of their own, as their normals are those of the plane. They
            // are added in loop order, so firstA + i and firstB + i are loop point i.
            for (size_t i = 0; i < loops[l].size(); ++i) {
                const int w = weldVertex[size_t(loops[l][i])];
                // Must be a copy: the Push to A below can reallocate the very array it comes from.
                const Vector3 p = A.data.positions[size_t(w)];
                const Vector2 q = flat[l][i];
                Vector2 uv = q;
                if (uvMapper) {
                    // Scaled to 0..1 over the box around all outlines together: with x from -2 to
                    // 2, a point at 1 gives 0.75. Without a mapper, uv stays the plane coordinates
                    // measured from point.
                    const Vector2 place((capSize.x > 0.0f ? (q.x - capMin.x) / capSize.x : 0.0f),
                                        (capSize.y > 0.0f ? (q.y - capMin.y) / capSize.y : 0.0f));
                    uv = uvMapper->Map(place);
                }
                Color c = Color::White;
                if (colorMapper)
                    c = colorMapper->Map(p);
                else if (!A.data.colors.empty())
                    c = A.data.colors[size_t(w)];
                streams.Push(A, p, -n, uv, c, true);
                streams.Push(B, p, n, uv, c, true);
            }
            for (const auto& t : tris) {
                const int a = order[size_t(t[0])], b = order[size_t(t[1])], c = order[size_t(t[2])];
                // A's cap faces against the normal, B's along it.
                if (ccwFacesNormal) {
                    // Swapping two corners turns the triangle over, so the same triangles serve
                    // both caps.
                    A.data.triangles.insert(A.data.triangles.end(), {firstA + a, firstA + c, firstA + b});
                    B.data.triangles.insert(B.data.triangles.end(), {firstB + a, firstB + b, firstB + c});
                } else {
                    A.data.triangles.insert(A.data.triangles.end(), {firstA + a, firstA + b, firstA + c});
                    B.data.triangles.insert(B.data.triangles.end(), {firstB + a, firstB + c, firstB + b});
                }
            }
        }
    }

    for (int k = 0; k < 2; ++k) {
        Data& d = sides[k].data;
        // A side that got no triangles keeps the empty hull made at the start.
        if (d.triangles.empty()) continue;
        (k == 0 ? out.a : out.b) = std::make_shared<Hull>(kind_, std::move(d));
    }
    return out;
}

}  // namespace engine
