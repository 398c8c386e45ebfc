/*
 * Joins separate pieces into one mesh with a MeshCombiner and checks both that mesh and the
 * pieces' own renderers. AddObjects switches those renderers off at once, Apply builds the mesh on
 * a holder object, and from then on Engine::Step carries over moves and destroyed pieces without
 * another Apply. Taking a piece out, dropping the combined mesh or destroying the combiner
 * switches the renderers back on. Several checks rely on a box having 24 vertices and 36 triangle
 * indices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/mesh/mesh_combiner.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/runtime_assets.h"
#include "engine/util/math.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshCombiner;
using engine::MeshRenderer;
using engine::Vector3;

// Gives each test two materials and an empty combiner. The order of the material list fixes the
// submeshes: red is 0 and green is 1.
class MeshCombinerTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ownership goes to RuntimeAssets; the fixture keeps plain pointers and deletes nothing.
        red = engine::RuntimeAssets::Adopt(std::make_unique<Material>());
        green = engine::RuntimeAssets::Adopt(std::make_unique<Material>());
        combiner = GameObject::Create("Baker")->AddComponent<MeshCombiner>();
        combiner->SetMaterials({red, green});
    }

    // Makes a unit box with a filter and renderer of its own, centred on the given position, so it
    // reaches 0.5 to each side.
    GameObject* Piece(const Vector3& at, Material* material) {
        auto* go = GameObject::Create("Piece");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(1.0f)));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }
    // Reads the renderer's own switch and needs an object that has a MeshRenderer.
    static bool Drawn(GameObject* go) { return go->GetComponent<MeshRenderer>()->IsEnabled(); }

    Material* red = nullptr;
    Material* green = nullptr;
    MeshCombiner* combiner = nullptr;
};

TEST_F(MeshCombinerTest, ObjectsJoinByMaterialAndLeaveWithTheirRenderersBack) {
    GameObject* a = Piece(Vector3(0.0f), red);
    GameObject* b = Piece(Vector3(3.0f, 0.0f, 0.0f), green);
    GameObject* c = Piece(Vector3(-3.0f, 0.0f, 0.0f), red);
    auto* bare = GameObject::Create("NoMesh");
    // One object comes twice and another has no mesh, so five entries must give three objects, in
    // the order they were added.
    combiner->AddObjects({a, b, c, a, bare});
    EXPECT_FALSE(Drawn(a) || Drawn(b) || Drawn(c));
    EXPECT_EQ(combiner->Objects(), (std::vector<GameObject*>{a, b, c})) << "each once, meshless ones skipped";
    EXPECT_EQ(combiner->Holder(), nullptr) << "nothing is built before Apply";

    combiner->Apply();
    ASSERT_NE(combiner->Holder(), nullptr);
    ASSERT_NE(combiner->CombinedRenderer(), nullptr);
    EXPECT_EQ(combiner->CombinedRenderer()->GetSharedMaterials(), (std::vector<Material*>{red, green}));
    engine::Mesh* mesh = combiner->CombinedMesh();
    // Three boxes of 24 vertices. Their indices split by material: 2 x 36 for red and 36 for
    // green.
    EXPECT_EQ(mesh->GetVertexCount(), 72);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 72u) << "two red boxes";
    EXPECT_EQ(mesh->GetTriangles(1).size(), 36u) << "one green box";
    // The outer boxes are centred at -3 and 3 and reach half a unit further.
    EXPECT_NEAR(mesh->GetBounds().min().x, -3.5f, 1e-5f);
    EXPECT_NEAR(mesh->GetBounds().max().x, 3.5f, 1e-5f);

    // The second id belongs to none of the added objects and must not disturb the removal of the
    // first.
    combiner->DeleteObjects({b->GetInstanceID(), 987654321});
    EXPECT_TRUE(Drawn(b)) << "a live object taken out is drawn by itself again";
    EXPECT_EQ(combiner->Objects().size(), 2u);
    combiner->Apply();
    // The green submesh stays, with no triangles, so submesh numbers still match the material
    // list.
    EXPECT_EQ(combiner->CombinedMesh()->GetTriangles(1).size(), 0u);

    combiner->DestroyCombinedMesh();
    engine::Engine::Step();
    EXPECT_TRUE(Drawn(a) && Drawn(c));
    EXPECT_EQ(combiner->Holder(), nullptr);
    EXPECT_TRUE(combiner->Objects().empty());
}

TEST_F(MeshCombinerTest, TheCombinedMeshFollowsItsObjects) {
    GameObject* a = Piece(Vector3(0.0f), red);
    GameObject* b = Piece(Vector3(2.0f, 0.0f, 0.0f), red);
    combiner->AddObjects({a, b});
    combiner->Apply();
    engine::Engine::Step();
    const int vertices = combiner->CombinedMesh()->GetVertexCount();

    b->GetTransform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    engine::Engine::Step();
    // No Apply after the move: the step alone updates the mesh. A box centred at y = 5 ends at
    // 5.5.
    EXPECT_NEAR(combiner->CombinedMesh()->GetBounds().max().y, 5.5f, 1e-5f);

    engine::Destroy(b);
    // Two steps leave a frame for the destruction and one for the combiner to notice it.
    engine::Engine::Step(2);
    EXPECT_EQ(combiner->CombinedMesh()->GetVertexCount(), vertices / 2) << "a destroyed object drops out";
    EXPECT_EQ(combiner->Objects(), std::vector<GameObject*>{a});

    // The holder's own placement is undone, so the pieces stay where they are.
    combiner->Holder()->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    engine::Engine::Step();
    // The mesh is stored relative to the holder. With the holder at x = 10, the piece at the world
    // origin has to sit at -10 within the mesh.
    EXPECT_NEAR(combiner->CombinedMesh()->GetBounds().center.x, -10.0f, 1e-4f);
}

TEST_F(MeshCombinerTest, AfterMovesTheCombinedMeshIsWhatAFreshBuildMakes) {
    GameObject* a = Piece(Vector3(0.0f), red);
    GameObject* b = Piece(Vector3(2.0f, 0.0f, 0.0f), green);
    GameObject* c = Piece(Vector3(-2.0f, 0.0f, 0.0f), red);
    combiner->AddObjects({a, b, c});
    combiner->Apply();
    engine::Engine::Step();
    // Builds a reference from the same three objects with a new combiner on each call, so it
    // reflects where they stand at that moment.
    const auto fresh = [&] {
        auto* other = GameObject::Create("Fresh")->AddComponent<MeshCombiner>();
        other->SetMaterials({red, green});
        other->AddObjects({a, b, c});
        other->Apply();
        return other->CombinedMesh();
    };

    b->GetTransform()->SetPosition(Vector3(0.0f, 3.0f, 1.0f));
    // Turned as well as moved, so stale normals would show up and not just stale positions.
    b->GetTransform()->SetRotation(engine::math::Euler(Vector3(30.0f, 45.0f, 0.0f)));
    engine::Engine::Step();
    const engine::Mesh* expected = fresh();
    // Exact equality: updating a moved piece has to give the very same floats as building from
    // nothing.
    EXPECT_EQ(combiner->CombinedMesh()->GetVertices(), expected->GetVertices());
    EXPECT_EQ(combiner->CombinedMesh()->GetNormals(), expected->GetNormals());
    EXPECT_EQ(combiner->CombinedMesh()->GetBounds().max(), expected->GetBounds().max());

    // A moved object that also got another mesh brings the new one.
    c->GetComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Ellipsoid(Vector3(1.0f), 8, 4));
    c->GetTransform()->SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
    engine::Engine::Step();
    expected = fresh();
    EXPECT_EQ(combiner->CombinedMesh()->GetVertices(), expected->GetVertices());
    // Another mesh brings other triangles, so updating vertex positions alone would not be enough.
    EXPECT_EQ(combiner->CombinedMesh()->GetTriangles(), expected->GetTriangles());
}

// Normals are turned as surfaces turn: against a stretch, not along it, and
// of unit length again. The seven-vertex mesh goes through the normals four
// at a time and then one by one; a mesh without normals gets zero ones.
TEST_F(MeshCombinerTest, NormalsTurnAndStayUnitUnderAStretch) {
    const std::vector<Vector3> normals{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6f, 0.8f, 0},
                                       {0, -0.6f, 0.8f}, {-1, 0, 0}, {0.48f, 0.6f, 0.64f}};
    engine::Mesh* fan = engine::Mesh::Create("Fan");
    // The normals double as positions; the test needs seven vertices but does not care where they
    // are.
    fan->SetVertices(std::vector<Vector3>(normals.begin(), normals.end()));
    fan->SetNormals(normals);
    fan->SetTriangles({0, 1, 2, 3, 4, 5, 4, 5, 6});
    engine::Mesh* bare = engine::Mesh::Create("Bare");
    bare->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bare->SetTriangles({0, 1, 2});

    GameObject* stretched = Piece(Vector3(1.0f, 2.0f, 3.0f), red);
    stretched->GetComponent<engine::MeshFilter>()->SetSharedMesh(fan);
    stretched->GetTransform()->SetRotation(engine::math::Euler(Vector3(30.0f, 45.0f, 60.0f)));
    stretched->GetTransform()->SetLocalScale(Vector3(4.0f, 1.0f, 0.5f));
    GameObject* plain = Piece(Vector3(0.0f), red);
    plain->GetComponent<engine::MeshFilter>()->SetSharedMesh(bare);
    combiner->AddObjects({stretched, plain});
    combiner->Apply();

    const engine::Quaternion turn = engine::math::Euler(Vector3(30.0f, 45.0f, 60.0f));
    const std::vector<Vector3>& combined = combiner->CombinedMesh()->GetNormals();
    ASSERT_EQ(combined.size(), normals.size() + 3);
    for (size_t i = 0; i < normals.size(); ++i) {
        SCOPED_TRACE(i);
        // Dividing by the scale and then turning is the inverse transpose of the object's matrix.
        // Before the turn, (0.6, 0.8, 0) becomes (0.15, 0.8, 0), about (0.184, 0.983, 0) at unit
        // length; multiplying would have tipped it towards x instead.
        const Vector3 expected = glm::normalize(turn * (normals[i] / Vector3(4.0f, 1.0f, 0.5f)));
        EXPECT_NEAR(combined[i].x, expected.x, 1e-5f);
        EXPECT_NEAR(combined[i].y, expected.y, 1e-5f);
        EXPECT_NEAR(combined[i].z, expected.z, 1e-5f);
    }
    // The last three entries belong to the mesh without normals. A zero vector can't be brought to
    // unit length, so it has to stay zero and not turn into NaN.
    for (size_t i = normals.size(); i < combined.size(); ++i) EXPECT_EQ(combined[i], Vector3(0.0f));
}

TEST_F(MeshCombinerTest, DestroyingTheCombinerTakesItsMeshAlong) {
    GameObject* a = Piece(Vector3(0.0f), red);
    combiner->AddObjects({a});
    combiner->Apply();
    // The Ref tests false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<GameObject> holder = combiner->Holder();
    engine::Destroy(combiner->GetGameObject());
    engine::Engine::Step();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(Drawn(a));
}

}  // namespace
