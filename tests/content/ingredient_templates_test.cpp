/*
 * Checks the ingredient templates from three sides: the resource manager must create instances of
 * them, the types used by the recipe book must resolve to closed bodies ready for cutting, and
 * sizes and colours must tell them apart. Most checks read the shared templates directly, while
 * the cutting test works on an instance. The last test loads the helpers that work with
 * ingredients, namely the scales, the hand and the baker, and checks the parts they refer to.
 * Content registration in the fixture has to come before any of these loads.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/ingredient_templates.h"
#include "content/register_all.h"
#include "core/assets/resource_manager.h"
#include "core/recipes/recipe_book.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/mesh/mesh_combiner.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/hands/hand.h"
#include "stations/ingredients/optimization/ingredient_mesh_container.h"
#include "stations/ingredients/optimization/ingredients_baker.h"
#include "stations/ingredients/scales/kitchen_scales_container.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/mesh_checks.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;

class IngredientTemplatesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
    // Returns the shared template, not a copy, so a test that moves or cuts it must instantiate it
    // first.
    static Cuttable* Template(IngredientType type) {
        return engine::Assets::Load<Cuttable>(content::IngredientTemplatePath(type));
    }
    // The full width, height and depth of the mesh in its own space, without the object's scale.
    // Template and mesh are followed unchecked, so call it just for a type that has both.
    static Vector3 Size(IngredientType type) {
        return Template(type)->MeshFilter()->GetSharedMesh()->GetBounds().size();
    }
};

TEST_F(IngredientTemplatesTest, TheResourceManagerCreatesEveryAuthoredIngredientFromItsTemplate) {
    ResourceManager* resources = ResourceManager::Instance();
    // This compares counts; the loop below checks the types one by one.
    ASSERT_EQ(resources->Ingredients<Cuttable>().size(), content::AuthoredIngredientTypes().size())
        << "every authored link loads";
    GameObject* parent = GameObject::Create("Fridge");
    for (IngredientType type : content::AuthoredIngredientTypes()) {
        SCOPED_TRACE(EnumToString(type));
        Cuttable* created = resources->CreateIngredient<Cuttable>(type, parent->GetTransform());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->IngredientType(), type);
        engine::Sprite* sprite = nullptr;
        EXPECT_TRUE(resources->TryGetIngredientSprite(type, sprite));
    }
}

TEST_F(IngredientTemplatesTest, EveryTypeOfTheRecipeBookIsAClosedCuttableBody) {
    // A set, because an ingredient may belong to several categories and needs testing once.
    std::set<IngredientType> used;
    for (const auto& category : RecipeBook::Instance()->ingredientTypesByCategories)
        used.insert(category.ingredients.begin(), category.ingredients.end());
    // Guards the loop below: with an unread book it would have nothing to check. The bound is
    // strict, so exactly 50 types would fail.
    ASSERT_GT(used.size(), 50u) << "the authored recipe book is read";
    // Looked up by name, so the test follows the layer table instead of repeating an index.
    const int layer = engine::LayerMask::NameToLayer("CuttableForward");
    for (IngredientType type : used) {
        SCOPED_TRACE(EnumToString(type));
        Cuttable* c = Template(type);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->IngredientType(), type);
        EXPECT_EQ(c->GetGameObject()->GetLayer(), layer) << "the fridge ray and the board see it";
        // From here to minMass the cutting settings are pinned to one set of values for all these
        // types; a template tuned on its own fails here.
        EXPECT_EQ(c->maxCuts, 2);
        EXPECT_TRUE(c->fillCut);
        EXPECT_EQ(c->internalHullType, 0);
        EXPECT_FLOAT_EQ(c->minSize, 0.1f);
        EXPECT_FLOAT_EQ(c->minMass, 1.0f);
        EXPECT_TRUE(c->cutEffect);
        engine::Mesh* mesh = c->MeshFilter()->GetSharedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(testing::ClosedAndOriented(*mesh));
        // A mesh whose triangles face inwards encloses a negative signed volume, so this catches a
        // body that is closed but inside out.
        EXPECT_GT(testing::SignedVolume(*mesh), 0.0);
        ASSERT_NE(c->MeshCollider(), nullptr);
        EXPECT_TRUE(c->MeshCollider()->IsConvex());
        // Compares the number of vertices, not their positions, to show that the collider was made
        // from the mesh that is drawn.
        EXPECT_EQ(c->MeshCollider()->GetMesh()->vertices.size(), mesh->GetVertices().size());
        EXPECT_NE(c->GetComponent<engine::Rigidbody>(), nullptr);
        const auto* info = IngredientMeshContainer::Instance()->FindIngredientMeshInfo(type);
        ASSERT_NE(info, nullptr);
        // Both meshes must be filled in; a record holding just one of them fails.
        EXPECT_TRUE(info->defaultMesh && info->seamFixedMesh);
    }
}

TEST_F(IngredientTemplatesTest, ShapesAndColoursTellIngredientsApart) {
    const Vector3 tomato = Size(IngredientType::Tomato), carrot = Size(IngredientType::Carrot),
                  fish = Size(IngredientType::Fish);
    // Equal width and depth make the tomato round when seen from above. The next line bounds its
    // height: one that is 1 wide must be less than 1.2 tall.
    EXPECT_NEAR(tomato.x, tomato.z, 1e-3f) << "a round tomato";
    EXPECT_LT(tomato.y, tomato.x * 1.2f);
    EXPECT_GT(carrot.y, carrot.x * 3.0f) << "a long carrot";
    EXPECT_LT(fish.z, fish.x * 0.3f) << "a flat fish fillet";

    // A look is the size plus the colour, six numbers compared exactly. Two ingredients may share
    // a shape if their colours differ, or a colour if their sizes differ.
    std::set<std::tuple<float, float, float, float, float, float>> looks;
    for (IngredientType type : content::AuthoredIngredientTypes()) {
        const Vector3 s = Size(type);
        const engine::Color c = Template(type)->MeshRenderer()->GetSharedMaterial()->GetColor();
        EXPECT_TRUE(looks.insert({s.x, s.y, s.z, c.r, c.g, c.b}).second) << EnumToString(type) << " looks like another";
    }
}

TEST_F(IngredientTemplatesTest, AnAuthoredIngredientCutsIntoTwo) {
    // An instance is cut so that the shared template keeps its whole mesh for later loads.
    auto* tomato = engine::Instantiate(Template(IngredientType::Tomato));
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    // The plane goes through the origin and faces along x, the same point and normal that are
    // handed to TryCut separately. It parts the tomato into a left and a right piece.
    const engine::Plane plane(Vector3(1, 0, 0), Vector3(0.0f));
    ASSERT_TRUE(tomato->TryCut(Vector3(0.0f), Vector3(1, 0, 0), engine::Quaternion(1, 0, 0, 0), plane, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    for (Cuttable* piece : pieces) {
        // A piece stays closed only if the cut face is filled in, which is what the fillCut
        // setting checked above is about.
        EXPECT_TRUE(testing::ClosedAndOriented(*piece->MeshFilter()->GetSharedMesh()));
        // Whatever finds the whole ingredient by its layer must find the pieces too.
        EXPECT_EQ(piece->GetGameObject()->GetLayer(), tomato->GetGameObject()->GetLayer());
    }
}

TEST_F(IngredientTemplatesTest, ScalesHandAndBakerComeWithWhatTheyNeed) {
    auto* scales = engine::Assets::Load<KitchenScalesContainer>(content::kKitchenScalesPath);
    ASSERT_NE(scales, nullptr);
    EXPECT_GT(scales->ingredientsTargetAreaBounds.extents.x, 0.0f);
    // Passing true matters here: the relay is expected to be inactive, and a search among active
    // children would miss it.
    auto* relay = scales->GetComponentInChildren<TriggerHandler>(true);
    ASSERT_NE(relay, nullptr);
    EXPECT_FALSE(relay->GetGameObject()->ActiveSelf()) << "the relay waits for the fridge";
    auto* zone = relay->GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    // A trigger reports what enters it without pushing it away; a solid box here would block the
    // ingredients.
    EXPECT_TRUE(zone->IsTrigger());

    auto* hand = engine::Assets::Load<Hand>(content::kHandPath);
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->_handPoses.size(), 1u);
    EXPECT_EQ(hand->_handPoses[0].poseType, Hand::PoseType::Default);

    auto* baker = engine::Assets::Load<IngredientsBaker>(content::kIngredientsBakerPath);
    ASSERT_NE(baker, nullptr);
    // Compares identity: the reference has to point at the combiner on the baker's own object, not
    // at one elsewhere.
    EXPECT_EQ(baker->meshCombiner.Get(), baker->GetComponent<engine::MeshCombiner>());
}

}  // namespace
}  // namespace kitchen
