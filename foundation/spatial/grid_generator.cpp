/*
 * Builds a flat grid of cells as a set of child objects, one mesh per chunk. CreateGrid clears the
 * earlier result, turns size and density into cell counts, and has the first CreateGridMesh
 * overload cut them into chunks, whose vertices, texture coordinates and triangles the static
 * overload fills in. The meshes are also kept in a list, through which ClearMeshes destroys them
 * on a rebuild or when the component goes.
 */
#include "foundation/spatial/grid_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utilities/common_utility.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

namespace {

// The engine's float tolerance.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: near 2.0 it is about 0.000002. The tiny
    // second term keeps it above zero when both values are zero, so equal zeros still pass the
    // strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

void StoreIfDifferent(float& field, float value) {
    if (!Approximately(field, value)) field = value;
}

}  // namespace

void GridGenerator::SetVertexDensityPerUnit(float value) { StoreIfDifferent(vertexDensityPerUnit, value); }
void GridGenerator::SetGridWidth(float value) { StoreIfDifferent(gridWidth, value); }
void GridGenerator::SetGridHeight(float value) { StoreIfDifferent(gridHeight, value); }

void GridGenerator::ClearMeshes() {
    for (const auto& mesh : meshes)
        if (mesh) engine::Destroy(mesh.Get());
    meshes.clear();
}

void GridGenerator::CreateGrid() {
    // Takes every child of this transform, not just the grid built earlier.
    CommonUtility::DestroyAllChildren(GetTransform());
    ClearMeshes();
    // Rounding up keeps at least the requested density: width 2.25 at density 2 gives 4.5, so 5
    // cells, each 0.45 wide.
    const int widthCount = static_cast<int>(std::ceil(gridWidth * vertexDensityPerUnit));
    const int heightCount = static_cast<int>(std::ceil(gridHeight * vertexDensityPerUnit));
    const std::vector<MeshData> chunks =
        CreateGridMesh(widthCount, heightCount, engine::Vector2(gridWidth, gridHeight));
    // The counters are totals over all chunks, so each rebuild starts them from zero.
    vertexCount = 0;
    trianglesCount = 0;
    engine::GameObject* root = engine::GameObject::Create("Grid", GetTransform());
    TransfromExtension::ResetTransform(root->GetTransform());
    grid = root;
    const engine::Vector3 scale = GetTransform()->GetLocalScale();
    for (size_t i = 0; i < chunks.size(); ++i) {
        const MeshData& chunk = chunks[i];
        vertexCount += static_cast<int>(chunk.vertices.size());
        trianglesCount += static_cast<int>(chunk.indeces.size() / 3);
        engine::GameObject* part = engine::GameObject::Create("GridPart" + std::to_string(i), root->GetTransform());
        engine::Mesh* mesh = engine::Mesh::Create("GridPart" + std::to_string(i));
        mesh->SetVertices(chunk.vertices);
        mesh->SetUV(chunk.uvs);
        mesh->SetTriangles(chunk.indeces);
        mesh->RecalculateBounds();
        mesh->RecalculateNormals();
        // Comes after the bounds and normals have been computed, so that the mesh is complete when
        // uploaded.
        mesh->UploadMeshData(true);
        meshes.emplace_back(mesh);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(gridMaterial.Get());
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        part->GetTransform()->SetLocalPosition(chunk.meshPosition / scale);
        part->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    }
}

std::vector<GridGenerator::MeshData> GridGenerator::CreateGridMesh(int widthCount, int heightCount,
                                                                   const engine::Vector2& size) const {
    std::vector<MeshData> chunks;
    // Zero cell counts would divide by zero further down, and a chunk size of zero would leave the
    // loops without progress. An empty result still leaves CreateGrid with an empty root object.
    if (widthCount <= 0 || heightCount <= 0 || maxChunkSize <= 0) return chunks;
    float z = -size.y / 2.0f;
    for (int rowStart = 0; rowStart < heightCount;) {
        // The last chunk takes what remains: 300 cells with a limit of 255 make chunks of 255 and
        // 45.
        const int hC = std::min(maxChunkSize, heightCount - rowStart);
        const float depth = size.y / heightCount * hC;
        float x = -size.x / 2.0f;
        for (int columnStart = 0; columnStart < widthCount;) {
            const int wC = std::min(maxChunkSize, widthCount - columnStart);
            const float width = size.x / widthCount * wC;
            // Positions are centred on the origin while texture offsets start at zero, hence the
            // added half size: with a width of 2, x = -1 becomes offset 0.
            chunks.push_back(CreateGridMesh(wC, hC, engine::Vector2(width, depth), engine::Vector3(x, 0.0f, z),
                                            engine::Vector2(x + size.x / 2.0f, z + size.y / 2.0f), size));
            x += width;
            columnStart += wC;
        }
        z += depth;
        rowStart += hC;
    }
    return chunks;
}

GridGenerator::MeshData GridGenerator::CreateGridMesh(int widthCount, int heightCount, const engine::Vector2& size,
                                                      const engine::Vector3& position, const engine::Vector2& offset,
                                                      const engine::Vector2& totalSize) {
    MeshData data;
    // Both loops include the far edge, so 2 x 1 cells need 3 x 2 vertices. Neighbouring chunks
    // each hold their own copy of the border vertices.
    for (int i = 0; i <= heightCount; ++i)
        for (int j = 0; j <= widthCount; ++j) {
            const float u = static_cast<float>(j) / widthCount;
            const float v = static_cast<float>(i) / heightCount;
            data.vertices.emplace_back(size.x * u, 0.0f, size.y * v);
            // Maps the chunk to its share of the whole texture: offset 1 and width 1 in a total of
            // 2 run from 0.5 to 1.
            data.uvs.emplace_back(offset.x / totalSize.x + size.x / totalSize.x * u,
                                  offset.y / totalSize.y + size.y / totalSize.y * v);
        }
    for (int r = 0; r < heightCount; ++r)
        for (int c = 0; c < widthCount; ++c) {
            // The near left corner of the cell, with b directly beyond it in the next row. With 2
            // cells across, row 0 and column 1 give a = 1 and b = 4, so the triangles are 1, 4, 2
            // and 2, 4, 5. Both wind the same way, which keeps their normals on one side.
            const int a = r * (widthCount + 1) + c;
            const int b = a + widthCount + 1;
            data.indeces.insert(data.indeces.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    data.meshPosition = position;
    data.meshSize = size;
    data.textureOffset = offset / totalSize;
    data.textureSize = size / totalSize;
    return data;
}

}  // namespace kitchen
