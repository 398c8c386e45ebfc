#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/util/math.h"

namespace engine {

class Mesh;
class Hull;
class HullUvMapper;
class HullColorMapper;

// How a hull keeps its mesh: the fast kind indexed as the mesh is, the legacy
// kind as a loose list of triangles (three vertices of its own each).
enum class HullKind : int { Fast = 0, Legacy = 1 };

// The two process-wide limits below which a split gives no piece: a mesh
// whose thickness along the normal (both sides together) is under the
// length gives two empty sides; otherwise a side whose share of that
// thickness is under the ratio comes back empty and the other keeps it all.
// Back to the defaults on an engine reset.
struct HullLimits {
    HullLimits() = delete;
    static constexpr float kDefaultSmallestValidLength = 1e-5f;
    static constexpr float kDefaultSmallestValidRatio = 5e-5f;

    static float SmallestValidLength();
    static void SetSmallestValidLength(float length);
    static float SmallestValidRatio();
    static void SetSmallestValidRatio(float ratio);
};

// What a split gives back: side A lies where the normal points (vertices on
// the plane included), side B is the rest; either may be empty. The cut
// centre is a point on the plane: the centroid of the cut outlines, or,
// when nothing was cut, the centre of the hull's bounds projected onto it.
struct HullSplit {
    std::shared_ptr<Hull> a;
    std::shared_ptr<Hull> b;
    Vector3 cutCenter{0.0f};
};

// A closed mesh prepared for cutting by planes, in its object's local space.
// It keeps positions, triangles and the vertex streams the mesh had
// (normals, uvs, colours); splitting never changes it, and the pieces it
// gives can be split again.
//
// With fill on, each cut outline is welded by position into closed loops
// and closed by an ear-clipped cap: A's cap faces against the normal, B's
// along it. Cap uvs come from the uv mapper, else from the point's
// coordinates on the plane; cap colours from the colour mapper, else the
// colour interpolated along the cut (a mesh without colours gets none, and
// with a colour mapper its surface reads white). Known limit: an outline
// inside another (a ring-shaped cut) is capped as two separate discs.
class Hull {
public:
    // A hull of the mesh's triangles (all sub-meshes) of kind 0 (fast) or 1
    // (legacy); none for any other kind. A mesh without triangles gives an
    // empty hull. The mesh is only read.
    static std::shared_ptr<Hull> Build(const Mesh& mesh, int kind);

    HullKind Kind() const { return kind_; }
    bool IsEmpty() const { return data_.triangles.empty(); }
    // The positions the size check reads: only a fast hull exposes them;
    // none for a legacy one.
    const std::vector<Vector3>* VertexPositions() const {
        return kind_ == HullKind::Fast ? &data_.positions : nullptr;
    }
    int TriangleCount() const { return static_cast<int>(data_.triangles.size() / 3); }
    Bounds GetBounds() const { return bounds_; }

    // A new mesh of the hull, owned by the caller (destroy it when done),
    // with its bounds computed.
    Mesh* CreateMesh(std::string name = "Hull") const;

    // Cuts along the local plane through point with normal (any length; a
    // zero normal gives two empty sides).
    HullSplit Split(const Vector3& point, const Vector3& normal, bool fill,
                    const HullUvMapper* uvMapper = nullptr, const HullColorMapper* colorMapper = nullptr) const;

    // Vertex data as the split builds it.
    struct Data {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<int> triangles;
    };
    Hull(HullKind kind, Data data);

private:
    HullKind kind_;
    Data data_;
    Bounds bounds_;
};

}  // namespace engine
