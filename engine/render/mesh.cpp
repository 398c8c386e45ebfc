/*
 * Keeps a mesh's vertices, optional per-vertex streams and triangle lists consistent with each
 * other by checking input in the setters. Vertices come first: the other streams and the triangles
 * are checked against the current vertex count, and SetVertices in turn checks the stored
 * triangles. RecalculateNormals relies on that and indexes without checks of its own. Refused
 * input is logged and the setter returns. The stream and triangle setters raise version_ before
 * checking, so a higher version does not prove that data changed.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/runtime_assets.h"
#include "engine/util/log.h"

namespace engine {

Mesh::Mesh() { SetName("Mesh"); }

// The version, upload count and readable flag are not copied, so the copy starts at 0, 0 and
// readable even when the source was marked unreadable.
Mesh::Mesh(const Mesh& other)
    : Object(other),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

Mesh* Mesh::Create(std::string name) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::move(name));
    // Ownership moves to RuntimeAssets; the returned pointer does not own the mesh.
    return RuntimeAssets::Adopt(std::move(mesh));
}

Mesh* Mesh::CreateCopy(const Mesh& source) { return RuntimeAssets::Adopt(std::make_unique<Mesh>(source)); }

namespace {
template <class T>
bool StreamFits(const std::vector<T>& stream, size_t vertexCount, const char* what, const std::string& mesh) {
    // An empty stream passes, which is how a caller removes one; with 4 vertices, 0 or 4 values
    // pass and 3 are refused.
    if (stream.empty() || stream.size() == vertexCount) return true;
    Log::Error(std::string("Mesh.") + what + " of '" + mesh + "' is out of bounds: " + std::to_string(stream.size()) +
               " values for " + std::to_string(vertexCount) + " vertices");
    return false;
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    ++version_;
    // Checked before anything is stored, so a refusal leaves the old vertices and streams in
    // place. A list naming index 3 needs at least 4 vertices. Bounds are not updated by this
    // method.
    for (const auto& tris : subMeshes_)
        for (int i : tris)
            if (static_cast<size_t>(i) >= vertices.size()) {
                Log::Error("Mesh.vertices of '" + GetName() +
                           "' is too small: the triangles reference more vertices than supplied");
                return;
            }
    vertices_ = std::move(vertices);
    // Streams that no longer match the vertices are dropped, as on a resize.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    ++version_;
    if (StreamFits(normals, vertices_.size(), "normals", GetName())) normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    ++version_;
    if (StreamFits(uv, vertices_.size(), "uv", GetName())) uv_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Color> colors) {
    ++version_;
    if (StreamFits(colors, vertices_.size(), "colors", GetName())) colors_ = std::move(colors);
}

std::vector<int> Mesh::GetTriangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= GetSubMeshCount()) {
        Log::Error("Mesh '" + GetName() + "' has no sub-mesh " + std::to_string(subMesh));
        return {};
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    // Leaves exactly one empty sub-mesh, so index 0 passes the range check in the call below even
    // after Clear.
    subMeshes_.assign(1, {});
    SetTriangles(std::move(triangles), 0, true);
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
    ++version_;
    if (subMesh < 0 || subMesh >= GetSubMeshCount()) {
        Log::Error("Mesh '" + GetName() + "' has no sub-mesh " + std::to_string(subMesh) + " to set triangles on");
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Failed setting triangles of '" + GetName() + "': the index count is not a multiple of 3");
        return;
    }
    // The whole list is checked before any of it is stored; with 4 vertices the valid indices are
    // 0 to 3.
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
            Log::Error("Failed setting triangles of '" + GetName() +
                       "': some indices are referencing out of bounds vertices");
            return;
        }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    if (calculateBounds) RecalculateBounds();
}

void Mesh::SetSubMeshCount(int count) {
    ++version_;
    subMeshes_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out: x values 2 and 5 give 2
    // to 5, not 0 to 5.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    ++version_;
    std::vector<Vector3> sum(vertices_.size(), Vector3(0.0f));
    for (const auto& tris : subMeshes_)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3& a = vertices_[static_cast<size_t>(tris[i])];
            const Vector3& b = vertices_[static_cast<size_t>(tris[i + 1])];
            const Vector3& c = vertices_[static_cast<size_t>(tris[i + 2])];
            // Clockwise a, b, c seen from the front face the viewer in a
            // left-handed frame with this cross product.
            const Vector3 n = math::Cross(b - a, c - a);
            // n is added at its full length, twice the triangle's area, so larger faces pull a
            // shared vertex's normal further their way.
            for (size_t k = 0; k < 3; ++k) sum[static_cast<size_t>(tris[i + k])] += n;
        }
    for (Vector3& n : sum) n = math::Normalize(n);
    normals_ = std::move(sum);
}

void Mesh::Clear() {
    ++version_;
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds{};
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // Only the counter and the flag change; nothing in the class sets readable_ back to true, not
    // even Clear.
    ++uploadCount_;
    if (markNoLongerReadable) readable_ = false;
}

}  // namespace engine
