#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kitchen {

// Builds a flat textured grid along local x and z when it wakes, split into
// chunk meshes of at most maxChunkSize cells a side so each stays within
// 16-bit vertex indices.
class GridGenerator : public engine::Component {
public:
    // One chunk of the grid.
    struct MeshData {
        std::vector<engine::Vector3> vertices;
        std::vector<engine::Vector2> uvs;
        std::vector<int> indeces;
        engine::Vector3 meshPosition{0.0f};
        engine::Vector2 meshSize{0.0f};
        engine::Vector2 textureOffset{0.0f};
        engine::Vector2 textureSize{0.0f};
    };

    // Authored.
    float vertexDensityPerUnit = 2.0f;
    float gridWidth = 2.0f;
    float gridHeight = 2.0f;
    // 255, not 256: a 256-cell side would need 257 vertices.
    int maxChunkSize = 255;
    engine::Ref<engine::Material> gridMaterial;

    int MaxChunkSize() const { return maxChunkSize; }
    void SetMaxChunkSize(int value) { maxChunkSize = value; }
    int VertexCount() const { return vertexCount; }
    int TrianglesCount() const { return trianglesCount; }
    float VertexDensityPerUnit() const { return vertexDensityPerUnit; }
    float GridWidth() const { return gridWidth; }
    float GridHeight() const { return gridHeight; }
    // A write that is approximately the stored value keeps it; none rebuilds the grid.
    void SetVertexDensityPerUnit(float value);
    void SetGridWidth(float value);
    void SetGridHeight(float value);

    void CreateGrid();
    // The chunks of a grid of widthCount x heightCount cells over size,
    // row by row from -z, left to right from -x.
    std::vector<MeshData> CreateGridMesh(int widthCount, int heightCount, const engine::Vector2& size) const;
    // One chunk at position, covering its part (offset within totalSize) of the texture.
    static MeshData CreateGridMesh(int widthCount, int heightCount, const engine::Vector2& size,
                                   const engine::Vector3& position, const engine::Vector2& offset,
                                   const engine::Vector2& totalSize);
    void ClearMeshes();

    engine::GameObject* Grid() const { return grid.Get(); }
    const std::vector<engine::Ref<engine::Mesh>>& Meshes() const { return meshes; }

protected:
    void Awake() override { CreateGrid(); }
    void OnDestroy() override { ClearMeshes(); }

private:
    int vertexCount = 0;
    int trianglesCount = 0;
    engine::Ref<engine::GameObject> grid;
    std::vector<engine::Ref<engine::Mesh>> meshes;
};

}  // namespace kitchen
