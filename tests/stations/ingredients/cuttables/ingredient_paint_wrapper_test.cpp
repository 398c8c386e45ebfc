/*
 * Checks how a paint wrapper prepares a cuttable piece: the mesh it draws, the mesh its painted
 * share is measured over, and what a second wrapper or a disable does to the components on the
 * same object. The fixture makes a fresh piece on a plain square for each test. A mesh table has
 * to be registered before the wrapper is constructed, because the tests read the chosen meshes
 * straight after construction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "stations/ingredients/cuttables/ingredient_paint_wrapper.h"
#include "stations/ingredients/optimization/ingredient_mesh_container.h"
#include "tests/stations/ingredients/cuttables/cuttable_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Vector3;

// A unit square facing up whose uvs span the given share of the texture's width.
engine::Mesh* Square(float uvWidth) {
    auto* mesh = engine::Mesh::Create("Square");
    mesh->SetVertices({{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}});
    mesh->SetUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {uvWidth, 1.0f}, {uvWidth, 0.0f}});
    // Both triangles share the diagonal from vertex 0 to vertex 2 and are wound the same way, so
    // the whole square faces one side.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

class IngredientPaintWrapperTest : public CuttableTest {
protected:
    void SetUp() override {
        CuttableTest::SetUp();
        paintMaterial = engine::Material::Create("Kitchen/Paint");
        drawn = Square(1.0f);
        piece = MakeIngredient(drawn);
        piece->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    // Tomatoes measure over a mesh covering half the texture and paint a whole one.
    void AddTomatoEntry() {
        auto table = std::make_unique<IngredientMeshContainer>();
        table->SetName(IngredientMeshContainer::FileName());
        defaultMesh = Square(0.5f);
        seamFixed = Square(1.0f);
        // The two meshes differ only in their uvs, so a mix-up shows in the texel count: about 128
        // * 256 = 32768 over the default mesh, about 65536 over the other.
        table->ingredientMeshInfos.push_back({IngredientType::Tomato, defaultMesh, seamFixed});
        // Ownership of the table moves to the registry here, so its name and entries have to be
        // filled in before this call.
        engine::Assets::RegisterAsset(IngredientMeshContainer::FileName(), std::move(table));
    }

    engine::Material* paintMaterial = nullptr;
    engine::Mesh* drawn = nullptr;
    engine::Mesh* defaultMesh = nullptr;
    engine::Mesh* seamFixed = nullptr;
    Cuttable* piece = nullptr;
};

TEST_F(IngredientPaintWrapperTest, ThePieceDrawsPaintsAndMeasuresByItsTypesEntry) {
    AddTomatoEntry();
    IngredientPaintWrapper wrapper(piece, paintMaterial);
    EXPECT_EQ(piece->MeshFilter()->GetSharedMesh(), seamFixed);
    EXPECT_EQ(piece->MeshRenderer()->GetSharedMaterial(), paintMaterial);
    EXPECT_FALSE(piece->MeshCollider()->IsConvex());
    ASSERT_NE(wrapper.Paintable(), nullptr);
    EXPECT_TRUE(wrapper.Paintable()->IsActivated());
    const engine::Texture2D* texture = wrapper.PaintableTexture()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 256);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(texture->GetPixel(10, 10), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(wrapper.PaintableTexture()->textureName, "_SplatMap");
    // Measured over the default mesh: half the texture.
    EXPECT_NEAR(wrapper.ChannelCounter()->CountedTexels(), 128 * 256, 256);
    EXPECT_EQ(wrapper.ChannelCounter()->PaintedTexels(), 0);
}

TEST_F(IngredientPaintWrapperTest, WithoutAnEntryThePieceKeepsItsMeshAndIsMeasuredOverIt) {
    // No table is registered in this test, so the piece's own square is measured, which covers all
    // 65536 texels.
    IngredientPaintWrapper wrapper(piece, paintMaterial);
    EXPECT_EQ(piece->MeshFilter()->GetSharedMesh(), drawn);
    EXPECT_NEAR(wrapper.ChannelCounter()->CountedTexels(), 256 * 256, 256);
}

TEST_F(IngredientPaintWrapperTest, ASecondWrapperReusesThePaintableAndStartsAFreshTextureAndCounter) {
    IngredientPaintWrapper first(piece, paintMaterial);
    // Filling before the second wrapper exists makes its painted count of 0 meaningful: it can't
    // have taken over the first one's count.
    first.Fill();
    IngredientPaintWrapper second(piece, paintMaterial);
    engine::GameObject* go = piece->GetGameObject();
    EXPECT_EQ(second.Paintable(), first.Paintable());
    EXPECT_EQ(go->GetComponents<engine::PaintTexture>().size(), 1u);
    EXPECT_EQ(go->GetComponents<engine::ChannelCounter>().size(), 1u);
    // The older wrapper is still alive but its counter has been replaced, so code holding such a
    // wrapper has to expect null here.
    EXPECT_EQ(first.ChannelCounter(), nullptr);
    EXPECT_EQ(second.ChannelCounter()->PaintedTexels(), 0);
}

TEST_F(IngredientPaintWrapperTest, FillCoatsEverythingAndDisableEndsTheMeasuring) {
    IngredientPaintWrapper wrapper(piece, paintMaterial);
    wrapper.Fill();
    engine::ChannelCounter* counter = wrapper.ChannelCounter();
    EXPECT_EQ(counter->PaintedTexels(), counter->CountedTexels());
    EXPECT_EQ(wrapper.PaintableTexture()->GetTexture()->GetPixel(200, 3), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    wrapper.Disable();
    // The repeated call checks that disabling twice does no harm.
    wrapper.Disable();
    EXPECT_EQ(wrapper.ChannelCounter(), nullptr);
    EXPECT_TRUE(piece->GetGameObject()->GetComponents<engine::ChannelCounter>().empty());
    // Disabling removes the counter but keeps the texture component, merely switched off.
    ASSERT_NE(wrapper.PaintableTexture(), nullptr);
    EXPECT_FALSE(wrapper.PaintableTexture()->IsEnabled());
    const uint64_t version = wrapper.PaintableTexture()->Version();
    // The square's corners lie about 0.71 from its centre, so at unit scale this sphere reaches
    // all of it; an unchanged version then means the paint was refused, not that it missed.
    wrapper.Paintable()->PaintSphere(piece->GetTransform()->GetPosition(), 1.0f, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(wrapper.PaintableTexture()->Version(), version) << "a switched-off texture took paint";
}

}  // namespace
}  // namespace kitchen::testing
