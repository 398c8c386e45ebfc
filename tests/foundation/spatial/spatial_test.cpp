/*
 * Checks the grid mesh builder, the shuffling grid layout and the octree against small cases
 * worked out by hand. The mesh tests go from cell counts to chunks, triangles and texture ranges,
 * partly through a component in a scene and partly through direct calls. The layout tests compare
 * positions by sibling index or as a set, because the shuffle decides which child lands in which
 * cell. The octree tests insert points until a node splits, then look at its children, the log and
 * the debug lines.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/debug/debug_lines.h"
#include "foundation/spatial/grid_generator.h"
#include "foundation/spatial/grid_group.h"
#include "foundation/spatial/octree.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class SpatialTest : public testing::EngineTest {};

TEST_F(SpatialTest, DefaultGridIsOneChunkOfFourByFourCells) {
    GameObject* go = GameObject::Create("Floor");
    go->GetTransform()->SetLocalScale(Vector3(2.0f));
    auto* grid = go->AddComponent<GridGenerator>();
    // Four cells a side need 5 x 5 = 25 vertices, and 16 cells of two triangles make 32, so the
    // index list below holds 32 x 3 = 96 entries.
    EXPECT_EQ(grid->VertexCount(), 25);
    EXPECT_EQ(grid->TrianglesCount(), 32);
    ASSERT_EQ(grid->Meshes().size(), 1u);
    engine::Transform* part = grid->Grid()->GetTransform()->GetChild(0);
    EXPECT_EQ(part->GetGameObject()->GetName(), "GridPart0");
    // The chunk's corner divided by the owner's scale.
    EXPECT_EQ(part->GetLocalPosition(), Vector3(-0.5f, 0.0f, -0.5f));
    EXPECT_FALSE(grid->Meshes()[0]->IsReadable());
    EXPECT_EQ(grid->Meshes()[0]->GetTriangles().size(), 96u);
    // A rebuild replaces the grid rather than adding a second one.
    grid->CreateGrid();
    engine::Engine::Step();
    // Counted after a full frame, so the replaced grid may leave the hierarchy as late as the end
    // of that frame.
    EXPECT_EQ(go->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(grid->Meshes().size(), 1u);
}

TEST_F(SpatialTest, ChunksSplitAtTheChunkSizeAndTogetherCoverTheTextureOnce) {
    GridGenerator grid;
    struct Case {
        int width, height;
        std::vector<int> chunkWidths;
    };
    // A chunk is at most 255 cells wide, so a side has 256 vertices and a full chunk 256 x 256 =
    // 65536, the number a 16-bit index can address. The cases take a split with a remainder, an
    // exact fit that must not add an empty chunk, and a remainder of one cell.
    for (const Case& c : {Case{300, 1, {255, 45}}, Case{255, 2, {255}}, Case{256, 1, {255, 1}}}) {
        const std::vector<GridGenerator::MeshData> chunks =
            grid.CreateGridMesh(c.width, c.height, Vector2(c.width * 0.5f, 1.0f));
        ASSERT_EQ(chunks.size(), c.chunkWidths.size()) << c.width;
        float textureX = 0.0f;
        for (size_t i = 0; i < chunks.size(); ++i) {
            const auto& chunk = chunks[i];
            EXPECT_EQ(chunk.vertices.size(), size_t((c.chunkWidths[i] + 1) * (c.height + 1)));
            EXPECT_LE(chunk.vertices.size(), 65536u);
            // For 300 cells the first chunk covers 255 / 300 = 0.85 of the texture and the second
            // must start at 0.85, so a gap or an overlap shows as a wrong running sum.
            EXPECT_NEAR(chunk.textureOffset.x, textureX, 1e-5f);
            EXPECT_NEAR(chunk.uvs.front().x, textureX, 1e-5f);
            textureX += chunk.textureSize.x;
            EXPECT_NEAR(chunk.uvs.back().x, textureX, 1e-4f);
            EXPECT_NEAR(chunk.uvs.back().y, 1.0f, 1e-5f);
        }
        EXPECT_NEAR(textureX, 1.0f, 1e-4f);
        // Cells are half a unit wide: 300 of them span 150 units, and the first chunk starts at
        // -75.
        EXPECT_NEAR(chunks.front().meshPosition.x, -c.width * 0.25f, 1e-4f);
    }
}

TEST_F(SpatialTest, ChunkTrianglesWindUpFromEachLowerLeftVertex) {
    const auto chunk = GridGenerator::CreateGridMesh(2, 1, Vector2(2.0f, 1.0f), Vector3(0.0f), Vector2(0.0f),
                                                     Vector2(2.0f, 1.0f));
    // Three vertices a row put the vertex above v at v + 3. Cell 0 becomes 0, 3, 1 and 1, 3, 4;
    // the edges from 0 to 3 and from 0 to 1 are +Z and +X, whose cross product is +Y, so the face
    // looks up. Swapping two indices would turn it over.
    EXPECT_EQ(chunk.indeces, (std::vector<int>{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}));
    EXPECT_EQ(chunk.vertices[4], Vector3(1.0f, 0.0f, 1.0f));
}

TEST_F(SpatialTest, SizeWritesKeepApproximatelyEqualValues) {
    GridGenerator grid;
    grid.SetGridWidth(2.0000001f);
    EXPECT_EQ(grid.GridWidth(), 2.0f);
    grid.SetGridWidth(2.01f);
    EXPECT_EQ(grid.GridWidth(), 2.01f);
}

TEST_F(SpatialTest, GridGroupPlacesShuffledChildrenInCentredCells) {
    GameObject* go = GameObject::Create("Shelf");
    auto* group = go->AddComponent<GridGroup>();
    group->cellSize = Vector2(1.0f, 1.0f);
    group->widthCellsCount = 2;
    group->heightCellsCount = 2;
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(GameObject::Create("Item" + std::to_string(i), go->GetTransform())->GetTransform());
        children.back()->SetLocalPosition(Vector3(9.0f));
    }
    engine::Random::InitState(7);
    engine::Engine::Step();
    const std::vector<Vector3> cells = {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}};
    // Placement follows the sibling order left by the shuffle, so child i must sit in cell i
    // whichever item it is.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(go->GetTransform()->GetChild(i)->GetLocalPosition(), cells[i]);
    // The fifth keeps its place.
    EXPECT_EQ(go->GetTransform()->GetChild(4)->GetLocalPosition(), Vector3(9.0f));
    std::set<engine::Transform*> all;
    for (int i = 0; i < 5; ++i) all.insert(go->GetTransform()->GetChild(i));
    // The shuffle may reorder the children but must not lose or repeat one.
    EXPECT_EQ(all, std::set<engine::Transform*>(children.begin(), children.end()));
}

TEST_F(SpatialTest, GridGroupWithSpacingAndNoCellsPlacesNothing) {
    GameObject* go = GameObject::Create("Shelf");
    auto* group = go->AddComponent<GridGroup>();
    group->cellSize = Vector2(2.0f, 1.0f);
    group->spacing = Vector2(1.0f, 0.5f);
    group->widthCellsCount = 2;
    group->heightCellsCount = 1;
    GameObject::Create("A", go->GetTransform());
    GameObject::Create("B", go->GetTransform());
    group->CalculateGrid();
    std::set<float> xs;
    for (int i = 0; i < 2; ++i) {
        xs.insert(go->GetTransform()->GetChild(i)->GetLocalPosition().x);
        EXPECT_FLOAT_EQ(go->GetTransform()->GetChild(i)->GetLocalPosition().z, 0.0f);
    }
    // Cell plus spacing gives a pitch of 2 + 1 = 3, so two centred columns sit at -1.5 and 1.5.
    EXPECT_EQ(xs, (std::set<float>{-1.5f, 1.5f}));
    group->heightCellsCount = 0;
    GameObject::Create("C", go->GetTransform())->GetTransform()->SetLocalPosition(Vector3(4.0f));
    group->CalculateGrid();
    bool cStays = false;
    // The shuffle may have moved C to another index, so all three children are searched.
    for (int i = 0; i < 3; ++i)
        cStays |= go->GetTransform()->GetChild(i)->GetLocalPosition() == Vector3(4.0f);
    EXPECT_TRUE(cStays);
}

TEST_F(SpatialTest, OctreeSplitsAFullNodeAndRefusesPointsOnItsPlanes) {
    engine::LogCapture log;
    // The capacity is 1, and sizes are half extents: this cube reaches from -1 to 1 on each axis.
    Octree tree(Cube(0, 0, 0, 1, 1, 1), 1);
    EXPECT_TRUE(tree.Insert(Point(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(tree.Divided());
    EXPECT_TRUE(tree.Insert(Point(0.25f, 0.25f, 0.25f)));
    ASSERT_TRUE(tree.Divided());
    ASSERT_EQ(tree.Child(0)->Points().size(), 1u);  // northEastBack
    EXPECT_FLOAT_EQ(tree.Child(0)->Points()[0].x, 0.25f);
    // The first point stays in the root after the split; the later one went down to a child.
    EXPECT_EQ(tree.Points().size(), 1u);
    EXPECT_EQ(log.Count(), 0);

    // x = 0 lies on the plane between the children and none of them accepts a point on its
    // boundary, so the point is refused, logged and marked with a line.
    EXPECT_FALSE(tree.Insert(Point(0.0f, 0.5f, 0.5f)));
    EXPECT_TRUE(log.Has("Cannot add point: 0,0.5,0.5"));
    const auto lines = DebugLines::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].to, Vector3(0.0f, 0.5f, 0.5f));

    log.Clear();
    EXPECT_FALSE(tree.Insert(Point(1.0f, 0.0f, 0.0f)));  // on the root's face: outside
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(SpatialTest, OctreeChildrenLieInTheirFixedOrder) {
    Octree tree(Cube(1, 2, 3, 2, 2, 2), 4);
    tree.Subdivide();
    // The x side changes fastest, then y, then z, plus before minus. Index 5 is minus x, plus y,
    // minus z: (1 - 1, 2 + 1, 3 - 1) = (0, 3, 2).
    const float expected[8][3] = {{2, 3, 4}, {0, 3, 4}, {2, 1, 4}, {0, 1, 4},
                                  {2, 3, 2}, {0, 3, 2}, {2, 1, 2}, {0, 1, 2}};
    for (int i = 0; i < 8; ++i) {
        const Cube& c = tree.Child(i)->Boundary();
        EXPECT_EQ(Vector3(c.centerX, c.centerY, c.centerZ), Vector3(expected[i][0], expected[i][1], expected[i][2]))
            << i;
        EXPECT_EQ(c.width, 1.0f);
    }
}

TEST_F(SpatialTest, OctreeDebugDrawingDrawsEveryBoxThenItsPointRays) {
    Octree tree(Cube(0, 0, 0, 1, 1, 1), 1);
    tree.Insert(Point(0.5f, 0.5f, 0.5f));
    // This point exceeds the capacity and splits the root, which leaves the root and eight
    // children to draw.
    tree.Insert(Point(-0.5f, -0.5f, -0.5f));
    std::vector<engine::Color> colors;
    tree.DrawDebug([&colors](const Vector3&, const Vector3&, const engine::Color& c) { colors.push_back(c); });
    // Nine boxes of twelve green edges, two points of six white rays.
    int green = 0, white = 0;
    for (const auto& c : colors) (c.r == 0.0f ? green : white)++;
    EXPECT_EQ(green, 9 * 12);
    EXPECT_EQ(white, 2 * 6);
}

}  // namespace
}  // namespace kitchen
