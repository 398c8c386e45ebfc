#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/runtime_assets.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Mesh;
using engine::MeshFilter;
using engine::Vector3;

// A unit quad in the xy plane, its front facing -z (towards a camera that
// looks along +z).
Mesh* MakeQuad(const char* name = "Quad") {
    Mesh* m = Mesh::Create(name);
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

class MeshTest : public kitchen::testing::EngineTest {};

TEST_F(MeshTest, BoundsAndNormalsFollowTheGeometry) {
    Mesh* m = MakeQuad();
    EXPECT_EQ(m->GetBounds().center, Vector3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(m->GetBounds().extents, Vector3(0.5f, 0.5f, 0.0f));

    m->RecalculateNormals();
    ASSERT_EQ(m->GetNormals().size(), 4u);
    for (const Vector3& n : m->GetNormals()) EXPECT_TRUE(engine::math::Approximately(n, Vector3(0, 0, -1)));

    m->Clear();
    EXPECT_EQ(m->GetVertexCount(), 0);
    EXPECT_EQ(m->GetSubMeshCount(), 0);
    EXPECT_EQ(m->GetBounds().extents, Vector3(0.0f));
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnTriangles) {
    Mesh* m = MakeQuad();
    m->SetSubMeshCount(2);
    m->SetTriangles({0, 1, 2}, 0);
    m->SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m->GetTriangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST_F(MeshTest, BadDataIsRefusedAndTheOldDataStays) {
    Mesh* m = MakeQuad();
    engine::LogCapture cap;

    m->SetTriangles({0, 1, 7}, 0);  // no vertex 7
    m->SetTriangles({0, 1}, 0);     // not whole triangles
    EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    m->SetUV({{0, 0}});  // one uv for four vertices
    EXPECT_TRUE(m->GetUV().empty());

    m->SetVertices({{0, 0, 0}});  // the triangles need four
    EXPECT_EQ(m->GetVertexCount(), 4);

    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 4);
}

TEST_F(MeshTest, EditingTheFilterMeshNeverTouchesTheTemplateMesh) {
    Mesh* shared = MakeQuad("Board");
    engine::Assets::RegisterTemplate("test/board", [shared](engine::GameObject& root) {
        root.AddComponent<MeshFilter>()->SetSharedMesh(shared);
        root.AddComponent<engine::MeshRenderer>();
    });
    auto* tpl = engine::Assets::Load<engine::GameObject>("test/board");
    auto* a = engine::Instantiate(tpl);
    auto* b = engine::Instantiate(tpl);

    MeshFilter* fa = a->GetComponent<MeshFilter>();
    Mesh* own = fa->GetMesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(fa->GetMesh(), own) << "the copy is made once";
    EXPECT_EQ(fa->GetSharedMesh(), own);
    own->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    own->RecalculateBounds();

    EXPECT_EQ(shared->GetVertices()[2], Vector3(1, 1, 0));
    EXPECT_EQ(b->GetComponent<MeshFilter>()->GetSharedMesh(), shared);
    EXPECT_EQ(tpl->GetComponent<MeshFilter>()->GetSharedMesh(), shared);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->GetBounds().extents, Vector3(1, 1, 0));
}

TEST_F(MeshTest, AFilterCopyLivesAndDiesWithItsFilter) {
    auto* go = engine::GameObject::Create("piece");
    Mesh* shared = MakeQuad();
    go->AddComponent<MeshFilter>()->SetSharedMesh(shared);
    engine::Ref<Mesh> own(go->GetComponent<MeshFilter>()->GetMesh());

    // A clone edits a copy of its own, so the original's copy is not shared.
    auto* clone = engine::Instantiate(go);
    Mesh* cloneMesh = clone->GetComponent<MeshFilter>()->GetSharedMesh();
    EXPECT_NE(cloneMesh, own.Get());
    EXPECT_EQ(clone->GetComponent<MeshFilter>()->GetMesh(), cloneMesh);

    engine::Destroy(go);
    engine::Engine::Step();
    EXPECT_FALSE(own);
    EXPECT_NE(clone->GetComponent<MeshFilter>()->GetSharedMesh(), nullptr);
    EXPECT_FALSE(shared->IsDestroyRequested());
}

TEST_F(MeshTest, AnAssignedMeshIsTheFiltersOwnWithoutACopy) {
    auto* go = engine::GameObject::Create("piece");
    auto* filter = go->AddComponent<MeshFilter>();
    Mesh* hull = MakeQuad("Hull");
    filter->SetMesh(hull);
    EXPECT_EQ(filter->GetMesh(), hull);

    engine::DestroyImmediate(go);
    engine::Engine::Step();
    EXPECT_FALSE(hull->LifeToken().expired()) << "the filter did not make it, so it does not end it";
}

TEST_F(MeshTest, DestroyedRuntimeMeshesAreFreed) {
    const size_t before = engine::RuntimeAssets::LiveCount();
    Mesh* m = MakeQuad();
    engine::Ref<Mesh> ref(m);
    EXPECT_EQ(engine::RuntimeAssets::LiveCount(), before + 1);
    engine::Destroy(m);
    EXPECT_TRUE(ref) << "destroy is deferred to the end of the frame";
    engine::Engine::Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::RuntimeAssets::LiveCount(), before);
}

}  // namespace
