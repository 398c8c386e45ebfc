/*
 * Cuts real box ingredients and checks when an IngredientsOptimizer replaces their own renderers
 * with one combined mesh per type. The fixture hands a registered baker template to a fresh
 * optimizer, and the tests then follow one path: make, cut, settle, Optimize, and read the type's
 * combiner. Joining waits for an Optimize call, while RemoveIngredient takes effect when the frame
 * ends. The last test looks up entries in an IngredientMeshContainer and needs no optimizer.
 */
#include <gtest/gtest.h>

#include "stations/ingredients/optimization/ingredient_mesh_container.h"
#include "stations/ingredients/optimization/ingredients_optimizer.h"
#include "tests/stations/ingredients/cuttables/cuttable_fixture.h"

namespace kitchen {
namespace {

using engine::MeshShapes;
using engine::Vector3;

class IngredientsOptimizerTest : public testing::CuttableTest {
protected:
    void SetUp() override {
        CuttableTest::SetUp();
        engine::Assets::RegisterTemplate("test/ingredients_baker", [](engine::GameObject& root) {
            auto* baker = root.AddComponent<IngredientsBaker>();
            baker->meshCombiner = root.AddComponent<engine::MeshCombiner>();
        });
        optimizer = engine::GameObject::Create("Optimizer")->AddComponent<IngredientsOptimizer>();
        optimizer->ingredientsBakerTemplate = engine::Assets::Load<IngredientsBaker>("test/ingredients_baker");
    }

    Cuttable* Ingredient(IngredientType type, const Vector3& at) {
        Cuttable* c = MakeIngredient(MeshShapes::Box(Vector3(1.0f)), "Ingredient");
        c->ingredientType = type;
        c->GetTransform()->SetPosition(at);
        return c;
    }
    // Cuts at the given x with the plane's normal along +x, then runs two frames so that the cut
    // has taken effect before the caller looks. It uses EXPECT because gtest's ASSERT macros
    // cannot stand in a function that returns a value.
    std::vector<Cuttable*> CutAndSettle(Cuttable* c, float x) {
        std::vector<Cuttable*> pieces;
        EXPECT_TRUE(Cut(c, Vector3(x, 0.0f, 0.0f), Vector3(1, 0, 0), pieces));
        engine::Engine::Step(2);
        return pieces;
    }
    // Goes from the type's combined renderer to its parent object, where the combiner sits. Gives
    // null while TryGetRenderer has no renderer for the type, which the tests read as the type
    // having no baker yet.
    engine::MeshCombiner* Combiner(IngredientType type) {
        engine::Renderer* renderer = nullptr;
        if (!optimizer->TryGetRenderer(type, renderer)) return nullptr;
        return renderer->GetGameObject()->GetTransform()->GetParent()->GetComponent<engine::MeshCombiner>();
    }
    static bool Drawn(Cuttable* c) { return c->MeshRenderer()->IsEnabled(); }

    IngredientsOptimizer* optimizer = nullptr;
};

TEST_F(IngredientsOptimizerTest, ATypeIsBatchedOnlyAfterItsFirstCut) {
    Cuttable* tomato = Ingredient(IngredientType::Tomato, Vector3(0.0f));
    Cuttable* carrot = Ingredient(IngredientType::Carrot, Vector3(5.0f, 0.0f, 0.0f));
    engine::Engine::Step(2);
    optimizer->Optimize();
    engine::Renderer* renderer = nullptr;
    EXPECT_FALSE(optimizer->TryGetRenderer(IngredientType::Tomato, renderer));
    EXPECT_TRUE(Drawn(tomato)) << "drawn one by one until the type's first cut";

    const auto halves = CutAndSettle(tomato, 0.0f);
    ASSERT_NE(Combiner(IngredientType::Tomato), nullptr);
    EXPECT_TRUE(Drawn(halves[0]) && Drawn(halves[1])) << "new pieces are drawn by themselves until Optimize";

    optimizer->Optimize();
    engine::MeshCombiner* tomatoes = Combiner(IngredientType::Tomato);
    EXPECT_FALSE(Drawn(halves[0]) || Drawn(halves[1]));
    EXPECT_EQ(tomatoes->Objects().size(), 2u);
    EXPECT_EQ(tomatoes->CombinedRenderer()->GetSharedMaterials(), std::vector<engine::Material*>{material});
    EXPECT_TRUE(Drawn(carrot)) << "another type is not touched";
    EXPECT_FALSE(optimizer->TryGetRenderer(IngredientType::Carrot, renderer));

    // A cut combined piece leaves the combined mesh; its pieces join at the
    // next Optimize.
    const auto quarters = CutAndSettle(halves[0], 0.25f);
    // halves[0] could be cut at x = 0.25 because it is the half on the positive side. Once cut, it
    // leaves the untouched half alone in the list.
    EXPECT_EQ(tomatoes->Objects(), std::vector<engine::GameObject*>{halves[1]->GetGameObject()});
    EXPECT_TRUE(Drawn(quarters[0]) && Drawn(quarters[1]));
    optimizer->Optimize();
    EXPECT_EQ(tomatoes->Objects().size(), 3u);
    // The object count does not show what the mesh is made of; the vertex sum shows that the old
    // half's geometry is gone and that the three current pieces are in.
    EXPECT_EQ(tomatoes->CombinedMesh()->GetVertexCount(),
              halves[1]->MeshFilter()->GetSharedMesh()->GetVertexCount() +
                  quarters[0]->MeshFilter()->GetSharedMesh()->GetVertexCount() +
                  quarters[1]->MeshFilter()->GetSharedMesh()->GetVertexCount());
}

TEST_F(IngredientsOptimizerTest, QueuedRemovalsLeaveTogetherAtTheEndOfTheFrame) {
    const auto halves = CutAndSettle(
        [&] {
            Cuttable* c = Ingredient(IngredientType::Fish, Vector3(0.0f));
            engine::Engine::Step(2);
            return c;
        }(),
        0.0f);
    optimizer->Optimize();
    engine::MeshCombiner* fish = Combiner(IngredientType::Fish);
    ASSERT_EQ(fish->Objects().size(), 2u);

    optimizer->RemoveIngredient(halves[0]);
    optimizer->RemoveIngredient(halves[1]);
    EXPECT_EQ(fish->Objects().size(), 2u) << "queued, not yet out";
    // A type without a baker just loses its queue.
    Cuttable* loner = Ingredient(IngredientType::Leek, Vector3(4.0f, 0.0f, 0.0f));
    optimizer->RemoveIngredient(loner);
    // One frame end settles both types: the two fish halves leave and get their own renderers
    // back, and the leek is handled without a baker being made for it.
    engine::Engine::Step();
    EXPECT_TRUE(fish->Objects().empty());
    EXPECT_TRUE(Drawn(halves[0]) && Drawn(halves[1]));
    engine::Renderer* renderer = nullptr;
    EXPECT_FALSE(optimizer->TryGetRenderer(IngredientType::Leek, renderer));
    EXPECT_TRUE(Drawn(loner));
}

TEST_F(IngredientsOptimizerTest, TheBakersDieWithTheOptimizer) {
    Cuttable* pear = Ingredient(IngredientType::Pear, Vector3(0.0f));
    engine::Engine::Step(2);
    const auto halves = CutAndSettle(pear, 0.0f);
    optimizer->Optimize();
    // An engine Ref turns false once its object is destroyed, so the holder can be tested after
    // the step, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> holder = Combiner(IngredientType::Pear)->Holder();
    ASSERT_TRUE(holder);
    engine::Destroy(optimizer->GetGameObject());
    engine::Engine::Step();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(Drawn(halves[0]) && Drawn(halves[1]));
    // Later removals reach no optimizer.
    engine::Destroy(halves[0]->GetGameObject());
    engine::Engine::Step();
}

TEST_F(IngredientsOptimizerTest, TheMeshContainerFindsTheFirstEntryOfAType) {
    IngredientMeshContainer container;
    engine::Mesh* round = MeshShapes::Ellipsoid(Vector3(1.0f), 8, 6);
    // Both entries are for Tomato and the second has null meshes, so a lookup that went on to the
    // later entry would fail the defaultMesh check.
    container.ingredientMeshInfos = {{IngredientType::Tomato, round, round},
                                     {IngredientType::Tomato, nullptr, nullptr}};
    ASSERT_NE(container.FindIngredientMeshInfo(IngredientType::Tomato), nullptr);
    EXPECT_EQ(container.FindIngredientMeshInfo(IngredientType::Tomato)->defaultMesh.Get(), round);
    EXPECT_EQ(container.FindIngredientMeshInfo(IngredientType::Carrot), nullptr);
}

}  // namespace
}  // namespace kitchen
