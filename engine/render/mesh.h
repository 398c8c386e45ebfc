#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/util/math.h"

namespace engine {

// Geometry asset: vertex streams, triangle lists per sub-mesh and bounds.
// Meshes made by code live in RuntimeAssets (Create, CreateCopy) and end
// with Destroy; a template's shared mesh is never edited through a filter
// (MeshFilter::GetMesh edits a copy).
class Mesh : public Object {
public:
    Mesh();
    // A copy is a new asset with the same data.
    Mesh(const Mesh& other);

    static Mesh* Create(std::string name = "Mesh");
    static Mesh* CreateCopy(const Mesh& source);

    // Vertex streams. Normals, uvs and colours must be empty or match the
    // vertex count; a mismatched stream is refused with an error and the old
    // one is kept. New vertices are refused while the triangles reference
    // more of them (Clear first); streams of another length are dropped.
    const std::vector<Vector3>& GetVertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& GetNormals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& GetUV() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& GetColors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }

    // Triangles: three vertex indices each, clockwise seen from the front.
    // GetTriangles() is every sub-mesh in order.
    std::vector<int> GetTriangles() const;
    std::vector<int> GetTriangles(int subMesh) const;
    // One sub-mesh holding these triangles (the others are dropped).
    void SetTriangles(std::vector<int> triangles);
    // Refused with an error when the list is not whole triangles or names a
    // vertex that does not exist. Bounds are recalculated when asked.
    void SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
    int GetSubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);

    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of the face normals
    // of its triangles (faces clockwise from the front, left-handed frame).
    void RecalculateNormals();
    // Empties every stream and sub-mesh.
    void Clear();

    // Hands the data to the drawing side; afterwards the mesh reports that its
    // CPU copy is not readable (the data stays for the headless record).
    void UploadMeshData(bool markNoLongerReadable);
    bool IsReadable() const { return readable_; }
    int GetUploadCount() const { return uploadCount_; }
    // Grows with every change of the streams or triangles, so a drawing
    // side knows when its copy is stale.
    uint64_t GetVersion() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    bool readable_ = true;
    int uploadCount_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine
